// The grid's table model over the list document, checked by Qt's model
// tester through every command, and updated row by row.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "app/Codec.h"
#include "app/ModeleListePb.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "tests/app/FicheListeTest.h"

namespace quorvin {
namespace {

// Builds a fresh list document, a model over it and a Qt model tester in fatal mode before each
// test, and tears them down in reverse.
class ModeleListe : public test::FicheListeTest {
protected:
    // Order matters: the model wraps the started document, and the tester attaches last so it
    // checks the model after each later change.
    void SetUp() override {
        FicheListeTest::SetUp();
        document.emplace();
        document->Commencer("SansNom1.exo");
        modele.emplace(*document);
        modele->Legender();
        testeur.emplace(&*modele, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // Reset in reverse order: the tester watches the model and the model was built over the
    // document, so neither should outlive what it uses.
    void TearDown() override {
        testeur.reset();
        modele.reset();
        document.reset();
        FicheListeTest::TearDown();
    }

    // Writes a list file with its header line and the given items, then opens it; the open must
    // report ouverte.
    void Ouvrir(const std::string& items) {
        installation.Ecrire("exercices/liste.exo",
                            ";ListeExercices;3;mixte;\r\n{[Type ListeExercices] [Exercices (" + items + ")]}\r\n");
        ASSERT_EQ(document->Ouvrir(installation.Chemin("exercices/liste.exo"), "").issue, IssueOuverture::ouverte);
    }

    // The rows as "1:a|2x+1 2:B| ".
    std::string Lignes() const {
        std::string texte;
        for (int r = 0; r < modele->rowCount(); ++r) {
            if (!texte.empty()) texte += ' ';
            // Cells are read through data(), as a view would, and turned back into std::string.
            const auto cellule = [&](int c) { return DepuisQString(modele->index(r, c).data().toString()); };
            texte += cellule(0) + ':' + cellule(1) + '|' + cellule(2);
        }
        return texte;
    }

    std::optional<DocumentListe> document;
    std::optional<ModeleListePb> modele;
    std::optional<QAbstractItemModelTester> testeur;
};

// A new document shows one empty row. After opening, a problem's section gets its own row numbered
// 2.1, and kRoleSorte tells the three row kinds apart.
TEST_F(ModeleListe, LesCellulesEtLesEntetes) {
    EXPECT_EQ(modele->columnCount(), 3);
    EXPECT_EQ(Lignes(), ":|");
    EXPECT_EQ(DepuisQString(modele->headerData(1, Qt::Horizontal).toString()), "Consigne ou titre");
    EXPECT_EQ(DepuisQString(modele->headerData(2, Qt::Horizontal).toString()), "Expression");
    Ouvrir("{[Type exercice] [consigne \"a\"] [expression <<2x+1>>]}"
           "{[Type Probleme] [titre \"B\"] [Sections ({[Type Section] [TitreSection \"B1\"] [ExprProf <<x=1>>]})]}");
    EXPECT_EQ(Lignes(), "1:a|2x+1 2:B|  2.1:B1|  x=1");
    const auto sorte = [&](int r) { return modele->index(r, 0).data(ModeleListePb::kRoleSorte).toInt(); };
    EXPECT_EQ(sorte(0), static_cast<int>(SorteLigne::exercice));
    EXPECT_EQ(sorte(1), static_cast<int>(SorteLigne::probleme));
    EXPECT_EQ(sorte(2), static_cast<int>(SorteLigne::section));
}

// Every command keeps the model consistent (the tester stops the test
// otherwise) and the model shows the document's rows after it.
TEST_F(ModeleListe, ChaqueCommandeGardeLeModeleCoherent) {
    // Numbers follow moves: cutting row 2 turns the former row 4 into 3, and pasting at 3 puts the
    // problem back after it with its section.
    Ouvrir("{[Type exercice] [consigne \"a\"]}{[Type exercice] [consigne \"c\"]}");
    document->AjouterProbleme(1);
    document->AjouterExercice(3);
    EXPECT_EQ(Lignes(), "1:a| 2:|  2.1:|   3: | 4:c|");
    const std::string coupe = document->Couper({2});
    EXPECT_EQ(Lignes(), "1:a| 2: | 3:c|");
    document->Coller(coupe, 3);
    EXPECT_EQ(Lignes(), "1:a| 2: | 3:c| 4:|  4.1:|  ");
    // Deleting all five rows leaves the single empty row, as does Recommencer.
    document->Supprimer({1, 2, 3, 4, 5});
    EXPECT_EQ(Lignes(), ":|");
    document->Recommencer("SansNom2.exo");
    EXPECT_EQ(Lignes(), ":|");
}

// An edited item changes its own row; a new item inserts its row and
// renumbers those below, without resetting the model.
TEST_F(ModeleListe, UneLigneModifieeNeChangeQueSaLigne) {
    Ouvrir("{[Type exercice] [consigne \"a\"]}{[Type exercice] [consigne \"b\"]}{[Type exercice] [consigne \"c\"]}");
    QSignalSpy changees(&*modele, &QAbstractItemModel::dataChanged);
    QSignalSpy inserees(&*modele, &QAbstractItemModel::rowsInserted);
    QSignalSpy remises(&*modele, &QAbstractItemModel::modelReset);

    // Enregistrement and RafraichirLigne take a 1-based row while model rows start at 0, so
    // refreshing row 2 signals model row 1 only.
    Alo* b = document->Lignes().Enregistrement(2);
    put_prop(b, Chaine("bb"), sym::consigne);
    document->RafraichirLigne(b, 2);
    ASSERT_EQ(changees.size(), 1);
    EXPECT_EQ(changees[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changees[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(Lignes(), "1:a| 2:bb| 3:c|");

    changees.clear();
    // Adding after row 1 inserts model row 1 alone, then one dataChanged spans rows 2 to 3 to
    // renumber the old b and c, with no reset.
    document->AjouterExercice(1);
    ASSERT_EQ(inserees.size(), 1);
    EXPECT_EQ(inserees[0][1].toInt(), 1);
    EXPECT_EQ(inserees[0][2].toInt(), 1);
    ASSERT_EQ(changees.size(), 1);
    EXPECT_EQ(changees[0][0].toModelIndex().row(), 2);
    EXPECT_EQ(changees[0][1].toModelIndex().row(), 3);
    EXPECT_EQ(Lignes(), "1:a| 2: | 3:bb| 4:c|");
    EXPECT_EQ(remises.size(), 0);
}

}  // namespace
}  // namespace quorvin
