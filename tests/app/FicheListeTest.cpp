#include "tests/app/FicheListeTest.h"

#include <QAction>
#include <QTableWidget>

#include "app/Codec.h"
#include "app/FichierTextes.h"
#include "app/MenusListePb.h"
#include "app/Police.h"
#include "app/Reglages.h"
#include "app/Textes.h"
#include "tests/app/ApplicationTest.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin::test {

void FicheListeTest::SetUp() {
    ApplicationQt();
    ExpressionsPretes();
    EtatDeDepart();
    niveaux_.emplace(niveauxCreation, kNiveauxComptes);
    installation.Complete();
    RepRessources = installation.Chemin("Ressources");
    RepAlgebre = installation.Chemin("algebre");
    RepExercices = installation.Chemin("exercices");
    ChargerLangue("Ressources/Textes-fr.txt");
    fiche = std::make_unique<FicheListePb>();
}

void FicheListeTest::TearDown() {
    fiche.reset();
    niveaux_.reset();
}

void FicheListeTest::ChargerLangue(std::string_view fichier) {
    ASSERT_TRUE(LireTextes(Donnee(fichier), TextesLangue()));
    TextesLangue().ActualiserLangue();
    LireNomsDeFichiers();
    InitialiserPolices();
}

QAction* FicheListeTest::Commande(std::string_view nom) const { return CommandeListePb(fiche.get(), nom); }

QTableWidget* FicheListeTest::Grille() const {
    return fiche->findChild<QTableWidget*>(QStringLiteral("sgListePb"));
}

std::string FicheListeTest::Entete(int colonne) const {
    const QTableWidgetItem* entete = Grille()->horizontalHeaderItem(colonne);
    return entete == nullptr ? std::string() : DepuisQString(entete->text());
}

}  // namespace quorvin::test
