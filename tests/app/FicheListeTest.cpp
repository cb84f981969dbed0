/*
 * Each test gets a problem-list window built in a fixed order: the Qt application, the expression
 * layer and reset globals come first. Next come a scratch installation whose paths go into the
 * settings, then the French texts, and only then the window. The accessors read the grid named
 * sgListePb through its model.
 */
#include "tests/app/FicheListeTest.h"

#include <QAction>
#include <QTableView>

#include "app/Codec.h"
#include "reglages/FichierTextes.h"
#include "app/MenusListePb.h"
#include "app/Police.h"
#include "reglages/Reglages.h"
#include "reglages/Textes.h"
#include "tests/app/ApplicationTest.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin::test {

void FicheListeTest::SetUp() {
    ApplicationQt();
    ExpressionsPretes();
    EtatDeDepart();
    // niveaux_ sets NiveauxCreation to kNiveauxComptes while the test runs; TearDown resets it
    // only after the window is gone.
    niveaux_.emplace(niveauxCreation, kNiveauxComptes);
    installation.Complete();
    RepRessources = installation.Chemin("Ressources");
    RepAlgebre = installation.Chemin("algebre");
    RepExercices = installation.Chemin("exercices");
    ChargerLangue("Ressources/Textes-fr.txt");
    // The window is built last, after texts, file names, fonts and paths are in place.
    fiche = std::make_unique<FicheListePb>();
}

void FicheListeTest::TearDown() {
    // The window is destroyed before the creation levels are put back, the reverse of SetUp.
    fiche.reset();
    niveaux_.reset();
}

void FicheListeTest::ChargerLangue(std::string_view fichier) {
    // On failure, ASSERT_TRUE leaves ChargerLangue at once, so the texts are not refreshed and
    // fonts are not set up.
    ASSERT_TRUE(LireTextes(Donnee(fichier), TextesLangue()));
    TextesLangue().ActualiserLangue();
    LireNomsDeFichiers();
    InitialiserPolices();
}

QAction* FicheListeTest::Commande(std::string_view nom) const { return CommandeListePb(fiche.get(), nom); }

// The grid is looked up by name on every call; if it is not found the result is null.
QTableView* FicheListeTest::Grille() const { return fiche->findChild<QTableView*>(QStringLiteral("sgListePb")); }

std::string FicheListeTest::Entete(int colonne) const {
    return DepuisQString(Grille()->model()->headerData(colonne, Qt::Horizontal).toString());
}

int FicheListeTest::NombreDeLignes() const { return Grille()->model()->rowCount(); }

std::string FicheListeTest::Cellule(int ligne, int colonne) const {
    return DepuisQString(Grille()->model()->index(ligne, colonne).data().toString());
}

QRect FicheListeTest::ZoneCellule(int ligne, int colonne) const {
    return Grille()->visualRect(Grille()->model()->index(ligne, colonne));
}

}  // namespace quorvin::test
