// The list document without any window: opening and saving, its name and
// modified flag, the edit commands on its rows, and what it tells whoever
// shows the rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "document/CellulesListePb.h"
#include "document/DocumentListe.h"
#include "tests/document/ListesPretes.h"
#include "tests/document/TextesListes.h"

namespace quorvin {
namespace {

using test::Exercice;
using test::FichierListe;
using test::Probleme;

// a, the problem B with its sections B1 and B2, c.
std::string ABC() { return Exercice("a") + Probleme("B", 2) + Exercice("c"); }

// The rows as "1:a 2:B 2.1:B1", "-" for an empty row.
std::string Rangees(const DocumentListe& document) {
    const LignesListePb& lignes = document.Lignes();
    const std::vector<std::string> numeros = lignes.Numeros();
    std::string texte;
    for (int r = 1; r <= lignes.Nombre(); ++r) {
        if (!texte.empty()) texte += ' ';
        const std::string& numero = numeros[static_cast<std::size_t>(r - 1)];
        texte += numero.empty() ? "-" : numero + ':' + CellulesDe(lignes.Enregistrement(r)).titre;
    }
    return texte;
}

// What the document told, one word per notice.
class Journal final : public ObservateurLignes {
public:
    void LignesChangees(int premiere, int derniere) override {
        Noter("changees " + std::to_string(premiere) + "-" + std::to_string(derniere));
    }
    void AvantInsertion(int r, int nombre) override {
        Noter("insertion " + std::to_string(r) + "+" + std::to_string(nombre));
    }
    void ApresInsertion() override { Noter("/insertion"); }
    void AvantRemaniement() override { Noter("remaniement"); }
    void ApresRemaniement() override { Noter("/remaniement"); }

    std::string Lire() {
        std::string lu;
        lu.swap(texte_);
        return lu;
    }

private:
    void Noter(const std::string& mot) { texte_ += (texte_.empty() ? "" : ", ") + mot; }
    std::string texte_;
};

class Document : public test::TestListes {
protected:
    void SetUp() override { document.Commencer("SansNom1.exo"); }
    void TearDown() override { document.Lacher(); }

    // Opens the list of `items` written as `nom` in the scratch directory.
    void Ouvrir(const std::string& items, const std::string& nom = "liste.exo") {
        Ecrire(nom, FichierListe(items));
        ASSERT_EQ(document.Ouvrir(Chemin(nom), "SansNom2.exo").issue, IssueOuverture::ouverte);
    }

    DocumentListe document;
};

TEST_F(Document, UneListeNeuveEstVideSansFichierNiModification) {
    EXPECT_EQ(Rangees(document), "-");
    EXPECT_EQ(document.Titre(), "SansNom1.exo");
    EXPECT_TRUE(document.Fichier().empty());
    EXPECT_TRUE(document.VideSansFichier());
    EXPECT_FALSE(document.Modifiee());
}

TEST_F(Document, OuvrirPuisEnregistrerSousUnAutreNom) {
    Ouvrir(ABC());
    EXPECT_EQ(Rangees(document), "1:a 2:B 2.1:B1 2.2:B2 3:c");
    EXPECT_EQ(document.Titre(), "liste.exo");
    EXPECT_EQ(document.Fichier(), Chemin("liste.exo"));
    EXPECT_EQ(document.Champs().auteur, "Mme Durand");
    EXPECT_FALSE(document.Modifiee());

    document.Supprimer({1});
    EXPECT_TRUE(document.Modifiee());
    ChampsListe champs = document.Champs();
    champs.auteur = "M. Martin";
    const ListeEnregistree ecrite = document.Enregistrer(Chemin("autre.exo"), champs);
    ASSERT_EQ(ecrite.issue, IssueEnregistrement::enregistree) << ecrite.message;
    EXPECT_EQ(document.Titre(), "autre.exo");
    EXPECT_FALSE(document.Modifiee());

    // Saving again to the list's own file, named by the document itself.
    ASSERT_EQ(document.Enregistrer(document.Fichier(), champs).issue, IssueEnregistrement::enregistree);
    EXPECT_EQ(document.Titre(), "autre.exo");

    // Opening purges every list made since start-up: the first one goes first.
    document.Lacher();
    DocumentListe relu;
    ASSERT_EQ(relu.Ouvrir(Chemin("autre.exo"), "").issue, IssueOuverture::ouverte);
    EXPECT_EQ(Rangees(relu), "1:B 1.1:B1 1.2:B2 2:c");
    EXPECT_EQ(relu.Champs().auteur, "M. Martin");
}

// A file that cannot be opened leaves the list as it was.
TEST_F(Document, UnFichierQuiNeSOuvrePasGardeLaListe) {
    Ouvrir(ABC());
    document.Supprimer({5});
    Ecrire("scenario.sce", ";Scenario;3;\r\n{}\r\n");
    Ecrire("casse.exo", ";ListeExercices;3;mixte;\r\n{[Type ListeExercices] [Exercices (\r\n");
    const struct {
        std::string fichier;
        IssueOuverture issue;
    } cas[] = {{Chemin("absent.exo"), IssueOuverture::illisible},
               {Chemin("scenario.sce"), IssueOuverture::autreSorte},
               {Chemin("casse.exo"), IssueOuverture::illisible}};
    for (const auto& c : cas) {
        const ListeOuverte lue = document.Ouvrir(c.fichier, "SansNom2.exo");
        EXPECT_EQ(lue.issue, c.issue) << c.fichier;
        EXPECT_FALSE(lue.message.empty()) << c.fichier;
        EXPECT_EQ(Rangees(document), "1:a 2:B 2.1:B1 2.2:B2") << c.fichier;
        EXPECT_EQ(document.Titre(), "liste.exo") << c.fichier;
        EXPECT_TRUE(document.Modifiee()) << c.fichier;
    }
}

TEST_F(Document, UneAncienneListeSOuvreConvertieEtModifiee) {
    const ListeOuverte lue = document.Ouvrir(test::CheminListe("ancienne.exo"), "");
    ASSERT_EQ(lue.issue, IssueOuverture::ouverte) << lue.message;
    EXPECT_TRUE(lue.convertie);
    EXPECT_TRUE(document.Modifiee());
    EXPECT_EQ(SorteDe(document.Lignes().Enregistrement(3)), SorteLigne::section);
}

TEST_F(Document, UneNouvelleListeGardeLesChampsEtOublieLeFichier) {
    Ouvrir(ABC());
    document.Recommencer("SansNom3.exo");
    EXPECT_EQ(Rangees(document), "-");
    EXPECT_EQ(document.Titre(), "SansNom3.exo");
    EXPECT_TRUE(document.Fichier().empty());
    EXPECT_FALSE(document.Modifiee());
    EXPECT_EQ(document.Champs().auteur, "Mme Durand");
    EXPECT_EQ(get_prop(document.Liste(), sym::Exercices), nullptr);
}

// A cut is pasted once: the clipboard is emptied after it; a copy can be
// pasted again.
TEST_F(Document, CouperCopierColler) {
    Ouvrir(ABC());
    const std::string coupe = document.Couper({2});
    EXPECT_EQ(Rangees(document), "1:a 2:c");
    EXPECT_TRUE(document.Modifiee());

    ListeCollee collee = document.Coller(coupe, 2);
    EXPECT_EQ(Rangees(document), "1:a 2:c 3:B 3.1:B1 3.2:B2");
    EXPECT_TRUE(collee.viderPressePapiers);
    EXPECT_EQ(collee.collage.premiere, 3);
    EXPECT_EQ(collee.collage.derniere, 5);

    const std::string copie = document.Copier({1});
    collee = document.Coller(copie, 1);
    EXPECT_FALSE(collee.viderPressePapiers);
    EXPECT_EQ(Rangees(document), "1:a 2:a 3:c 4:B 4.1:B1 4.2:B2");

    // Text that holds no records pastes nothing, and still marks the list.
    ASSERT_EQ(document.Enregistrer(Chemin("l.exo"), document.Champs()).issue, IssueEnregistrement::enregistree);
    document.Coller("pas une liste (", 1);
    EXPECT_EQ(Rangees(document), "1:a 2:a 3:c 4:B 4.1:B1 4.2:B2");
    EXPECT_TRUE(document.Modifiee());
}

TEST_F(Document, SupprimerLaDerniereSectionRetireLeProbleme) {
    Ouvrir(Exercice("a") + Probleme("B", 1) + Exercice("c"));
    document.Supprimer({3});
    EXPECT_EQ(Rangees(document), "1:a 2:c");
    document.Supprimer({1, 2});
    EXPECT_EQ(Rangees(document), "-");
}

TEST_F(Document, ExporterEnCSV) {
    Ouvrir(Exercice("a") + Exercice("b"));
    EXPECT_TRUE(document.EstSonFichier(Chemin("liste.exo")));
    EXPECT_FALSE(document.EstSonFichier(Chemin("liste.csv")));
    EXPECT_EQ(document.ExporterCSV(Chemin("liste.csv")), "");
    EXPECT_EQ(Lire("liste.csv"), "a;2x+1;\r\nb;2x+1;\r\n");
    EXPECT_NE(document.ExporterCSV(Chemin("absent/liste.csv")), "");
}

// What the rows' view is told: a row alone for an edited item, the rows
// inserted and the numbers below them for a new item, everything for the
// commands that move rows.
TEST_F(Document, LeVoisinEstPrevenuLigneParLigne) {
    Journal journal;
    document.Observer(&journal);

    EXPECT_EQ(document.AjouterExercice(1), 1);
    EXPECT_EQ(journal.Lire(), "changees 1-1");
    EXPECT_EQ(document.AjouterProbleme(1), 2);
    EXPECT_EQ(journal.Lire(), "insertion 2+1, /insertion, insertion 3+1, /insertion");
    EXPECT_EQ(document.AjouterExercice(1), 2);
    EXPECT_EQ(journal.Lire(), "insertion 2+1, /insertion, changees 3-4");
    EXPECT_EQ(Rangees(document), "1:  2:  3: 3.1:");

    Alo* exercice = document.Lignes().Enregistrement(2);
    put_prop(exercice, Chaine("nouvelle"), sym::consigne);
    document.RafraichirLigne(exercice, 2);
    EXPECT_EQ(journal.Lire(), "changees 2-2");
    EXPECT_EQ(Rangees(document), "1:  2:nouvelle 3: 3.1:");

    Alo* probleme = document.Lignes().Enregistrement(3);
    document.RafraichirProbleme(probleme, 3, 1);
    EXPECT_EQ(journal.Lire(), "changees 3-3, changees 4-4");

    document.Supprimer({2});
    EXPECT_EQ(journal.Lire(), "remaniement, /remaniement");
    document.Observer(nullptr);
    document.Supprimer({1});
    EXPECT_EQ(journal.Lire(), "");
}

}  // namespace
}  // namespace quorvin
