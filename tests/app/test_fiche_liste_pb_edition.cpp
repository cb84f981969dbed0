// The problem list window over real lists: opening, saving, the questions
// before a list is dropped, the edit commands on the grid, the CSV export.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "document/CellulesListePb.h"
#include "app/Codec.h"
#include "document/PressePapiersListePb.h"
#include "reglages/Reglages.h"
#include "app/Repondeur.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "tests/app/FicheListeTest.h"
#include "tests/document/TextesListes.h"

namespace quorvin {
namespace {

using test::Exercice;
using test::FichierListe;
using test::Probleme;

// a, the problem B with its sections B1 and B2, c.
std::string ABC() { return Exercice("a") + Probleme("B", 2, true) + Exercice("c"); }

// Starts the window before every test, so each test begins on an empty untitled list and may open
// a real list on top of it.
class EditionListe : public test::FicheListeTest {
protected:
    void SetUp() override {
        FicheListeTest::SetUp();
        fiche->Commencer();
    }

    // Opens a list written in the scratch installation.
    void OuvrirListe(const std::string& items, const std::string& nom = "liste.exo") {
        // FichierListe wraps the items in a whole list file. An ASSERT failing inside this void
        // helper only returns from the helper, so the calling test goes on.
        installation.Ecrire("exercices/" + nom, FichierListe(items));
        ASSERT_TRUE(fiche->Ouvrir(installation.Chemin("exercices/" + nom)));
    }

    // The rows as "1:a 2:B 2.1:B1", "-" for an empty row.
    std::string Lignes() const {
        // The rows run through in order; for ABC this gives "1:a 2:B 2.1:B1 2.2:B2 3:c", so
        // section rows show their nesting.
        std::string texte;
        for (int r = 0; r < NombreDeLignes(); ++r) {
            const std::string numero = Cellule(r, 0);
            if (!texte.empty()) texte += ' ';
            // Column 0 is empty only on the blank row, which is written as "-".
            texte += numero.empty() ? "-" : numero + ':' + Cellule(r, 1);
        }
        return texte;
    }

    // Selects rows first to last (from 1) with the grid focused.
    void Choisir(int premiere, int derniere) {
        // Focus goes to the grid first, then the current index moves with NoUpdate so the
        // selection is left alone. After that the selection spans all three columns of rows
        // premiere to derniere. Both arguments count from 1, hence the -1.
        Grille()->setFocus();
        QAbstractItemModel* modele = Grille()->model();
        Grille()->selectionModel()->setCurrentIndex(modele->index(premiere - 1, 1), QItemSelectionModel::NoUpdate);
        Grille()->selectionModel()->select(
            QItemSelection(modele->index(premiere - 1, 0), modele->index(derniere - 1, 2)),
            QItemSelectionModel::ClearAndSelect);
    }
    void Choisir(int ligne) { Choisir(ligne, ligne); }

    // Clicks row r (from 1) as the user does.
    void Cliquer(int r) {
        // Unlike Choisir, this goes through the view's own mouse handling, clicking the centre of
        // column 1 in row r-1.
        const QRect cellule = ZoneCellule(r - 1, 1);
        QTest::mouseClick(Grille()->viewport(), Qt::LeftButton, {}, cellule.center());
    }

    // selectedRows lists the rows whose every column is selected; they are turned into 1-based
    // numbers and sorted, since the model gives them in selection order.
    std::vector<int> LignesChoisies() const {
        std::vector<int> lignes;
        for (const QModelIndex& index : Grille()->selectionModel()->selectedRows()) lignes.push_back(index.row() + 1);
        std::sort(lignes.begin(), lignes.end());
        return lignes;
    }

    // Answers the next message box with `resultat`.
    void Repondre(int resultat) { repondeur.messages.Ajouter({.resultat = resultat}); }

    // The texts of every message box shown so far, in the order they were shown.
    std::vector<std::string> TextesMontres() const {
        std::vector<std::string> textes;
        for (const Message& m : repondeur.messages.Vues()) textes.push_back(m.texte);
        return textes;
    }
};

TEST_F(EditionListe, OuvrirMontreLesLignesEtLesChamps) {
    OuvrirListe(ABC());
    EXPECT_EQ(Lignes(), "1:a 2:B 2.1:B1 2.2:B2 3:c");
    // Column 2 holds the expression; row 2 is section B1.
    EXPECT_EQ(Cellule(0, 2), "2x+1");
    EXPECT_EQ(Cellule(2, 2), "  x=1");
    EXPECT_EQ(DepuisQString(fiche->windowTitle()), "liste.exo");
    // The author field is filled from the list file written by FichierListe.
    EXPECT_EQ(DepuisQString(fiche->findChild<QLineEdit*>(QStringLiteral("EditAuteur"))->text()), "Mme Durand");
    // Opening a valid list leaves it unmodified and shows no message.
    EXPECT_FALSE(fiche->Modifiee());
    EXPECT_TRUE(TextesMontres().empty());
}

TEST_F(EditionListe, UnExerciceSansConsigneMontreSonType) {
    // With no consigne the row shows the problem type, and with neither field the second exercise
    // shows blank. The pieces of the section text around KTV:CR come out as "Lire  puis".
    OuvrirListe("{[Type exercice] [TypeProbleme TpbFactoriser] [expression <<x^2-9>>]} {[Type exercice]}"
                "{[Type Probleme] [titre \"Deux\"] [Sections ({[Type Section] [texte (\"Lire\" KTV:CR \"puis\")]})]}");
    EXPECT_EQ(Lignes(), "1:Factoriser 2:  3:Deux 3.1:Lire  puis");
}

// A huge instruction reaches the grid cut to what a row can show: drawing
// it costs no more than drawing a short one.
TEST_F(EditionListe, UnTexteEnormeArriveCoupeDansLaGrille) {
    // Two million characters, of which only kLongueurVisible reach the model's display data.
    const std::string enorme(2'000'000, 'x');
    OuvrirListe(Exercice(enorme) + Exercice("court"));
    EXPECT_EQ(Grille()->model()->index(0, 1).data().toString().size(), static_cast<qsizetype>(kLongueurVisible));
    EXPECT_EQ(Cellule(1, 1), "court");
    // The list keeps the whole text.
    EXPECT_EQ(TexteAtome(get_prop(fiche->Lignes().Enregistrement(1), sym::consigne)).size(), enorme.size());
}

TEST_F(EditionListe, SupprimerLaSeuleSectionRetireLeProbleme) {
    OuvrirListe(Exercice("a") + Probleme("B", 1, true) + Exercice("c"));
    // Row 3 is the only section, B1; without it the problem has nothing left, so it goes too and c
    // becomes item 2.
    Choisir(3);
    Repondre(kResultatOui);
    Commande("MenuSupprimer")->trigger();
    EXPECT_EQ(Lignes(), "1:a 2:c");
    EXPECT_TRUE(fiche->Modifiee());
}

TEST_F(EditionListe, LaToucheSupprSupprimeDepuisLaGrille) {
    OuvrirListe(ABC());
    fiche->activateWindow();
    // The Delete key reaches the grid only in an active window, hence the wait before the key is
    // sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fiche.get()));
    Choisir(1);
    Repondre(kResultatOui);
    QTest::keyClick(Grille(), Qt::Key_Delete);
    // After a is deleted with Oui, B and c move up and are renumbered 1 and 2.
    EXPECT_EQ(Lignes(), "1:B 1.1:B1 1.2:B2 2:c");
}

// Cut an exercise, paste it on a section row, delete: the pasted exercise
// alone goes, driven by clicks and keys as the user does.
TEST_F(EditionListe, ApresUnCollageSeulesLesLignesColleesSontChoisies) {
    OuvrirListe(ABC() + Exercice("d"));
    fiche->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fiche.get()));
    // Ctrl+X on row 1 cuts a. Row 3 is then section B1, and pasting an exercise on a section puts
    // it after the whole problem, as item 2.
    Cliquer(1);
    QTest::keyClick(Grille(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Lignes(), "1:B 1.1:B1 1.2:B2 2:c 3:d");
    Cliquer(3);
    QTest::keyClick(Grille(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Lignes(), "1:B 1.1:B1 1.2:B2 2:a 3:c 4:d");
    // Only the pasted row stays selected, so the Delete below takes away a alone.
    EXPECT_EQ(LignesChoisies(), std::vector<int>{4});
    Repondre(kResultatOui);
    QTest::keyClick(Grille(), Qt::Key_Delete);
    EXPECT_EQ(Lignes(), "1:B 1.1:B1 1.2:B2 2:c 3:d");
}

TEST_F(EditionListe, UnProblemeCollePrendSesSectionsDansLaSelection) {
    OuvrirListe(ABC());
    Choisir(2);
    Commande("MenuCopier")->trigger();
    Choisir(5);
    // Problem B, copied from row 2, is pasted after c, filling rows 6 to 8. All three rows end up
    // selected, and the current row is the last section: 0-based 7, 1-based 8.
    Commande("MenuColler")->trigger();
    EXPECT_EQ(LignesChoisies(), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(Grille()->currentIndex().row(), 7);
}

TEST_F(EditionListe, SupprimerSansConfirmerNeRetireRien) {
    OuvrirListe(ABC());
    Choisir(1);
    Repondre(kResultatAnnuler);
    // Annuler on the confirmation leaves every row in place.
    Commande("MenuSupprimer")->trigger();
    EXPECT_EQ(Lignes(), "1:a 2:B 2.1:B1 2.2:B2 3:c");
}

TEST_F(EditionListe, CollerUnExerciceSurUneSectionLeMetApresLeProbleme) {
    OuvrirListe(ABC());
    Choisir(1);
    Commande("MenuCopier")->trigger();
    Choisir(3);
    Commande("MenuColler")->trigger();
    EXPECT_EQ(Lignes(), "1:a 2:B 2.1:B1 2.2:B2 3:a 4:c");
    // Pasting on section B1 inserts after the problem's last section; the pasted a is item 3, at
    // 0-based row 4, which becomes the current row.
    EXPECT_EQ(Grille()->currentIndex().row(), 4);
    // After a copy the same text pastes again.
    Commande("MenuColler")->trigger();
    EXPECT_EQ(Lignes(), "1:a 2:B 2.1:B1 2.2:B2 3:a 4:a 5:c");
}

TEST_F(EditionListe, CollerUneSectionSansProblemeNeChangeRien) {
    OuvrirListe(ABC());
    // A copied section with no problem around it has nowhere to go, so pasting it on an exercise
    // inserts nothing, yet the list is still marked modified.
    Choisir(3);
    Commande("MenuCopier")->trigger();
    Choisir(1);
    Commande("MenuColler")->trigger();
    EXPECT_EQ(Lignes(), "1:a 2:B 2.1:B1 2.2:B2 3:c");
    EXPECT_TRUE(fiche->Modifiee());
}

TEST_F(EditionListe, CopierUnProblemeSeulCopieSesSectionsPlusieursLignesCeQuiEstChoisi) {
    OuvrirListe(ABC());
    // Choosing only the problem row copies its sections with it.
    Choisir(2);
    Commande("MenuCopier")->trigger();
    Choisir(5);
    Commande("MenuColler")->trigger();
    EXPECT_EQ(Lignes(), "1:a 2:B 2.1:B1 2.2:B2 3:c 4:B 4.1:B1 4.2:B2");

    // Rows 1 and 2 copy two records, exercise a and then problem B; the clipboard text parses back
    // into a list of exactly two.
    Choisir(1, 2);
    Commande("MenuCopier")->trigger();
    const liste* copie = EnregistrementsDuTexte(DepuisQString(QGuiApplication::clipboard()->text()));
    ASSERT_EQ(Longueur(copie), 2);
    EXPECT_EQ(get_prop(Second(copie), sym::Type), sym::Probleme);
}

TEST_F(EditionListe, CouperUnBlocEtLExerciceEnDessousPuisRecoller) {
    OuvrirListe(ABC() + Exercice("d"));
    // Rows 2 to 5 are B, its two sections and c, so the cut leaves a and d.
    Choisir(2, 5);
    Commande("MenuCouper")->trigger();
    EXPECT_EQ(Lignes(), "1:a 2:d");
    Choisir(2);
    // Pasting on d puts B with its sections, then c, after d.
    Commande("MenuColler")->trigger();
    EXPECT_EQ(Lignes(), "1:a 2:d 3:B 3.1:B1 3.2:B2 4:c");
    // A cut pastes once.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(EditionListe, CouperLaSeuleLigneDuProblemeCoupeToutLeBloc) {
    OuvrirListe(ABC());
    // Choosing only the problem row cuts its sections too, leaving a and c.
    Choisir(2);
    Commande("MenuCouper")->trigger();
    EXPECT_EQ(Lignes(), "1:a 2:c");
}

TEST_F(EditionListe, UnTexteQuelconqueNeCollePasRien) {
    OuvrirListe(ABC());
    // Plain words, a list of numbers, 5000 unclosed parentheses, a record cut short and one very
    // long atom: none of these reads as a list of records, so nothing is pasted.
    for (const std::string& texte :
         {std::string("bonjour"), std::string("(1 2 3)"), std::string(5000, '('), std::string("{[Type"),
          "(" + std::string(200000, 'x') + ")"}) {
        QGuiApplication::clipboard()->setText(VersQString(texte));
        Choisir(1);
        Commande("MenuColler")->trigger();
        // Only the first 20 characters go into the failure message, since one of the texts is over
        // 200000 characters long.
        EXPECT_EQ(Lignes(), "1:a 2:B 2.1:B1 2.2:B2 3:c") << texte.substr(0, 20);
    }
}

TEST_F(EditionListe, LesCommandesDEditionSuiventLaLigneCourante) {
    // On the empty starting list there is no item to cut, so Cut starts disabled.
    EXPECT_FALSE(Commande("MenuCouper")->isEnabled());
    OuvrirListe(ABC());
    Choisir(1);
    EXPECT_TRUE(Commande("MenuCouper")->isEnabled());
    EXPECT_TRUE(Commande("MenuCopier")->isEnabled());
    EXPECT_TRUE(Commande("MenuSupprimer")->isEnabled());
    // The popup menu has its own delete action, bound to the platform's standard Delete sequence.
    EXPECT_TRUE(fiche->findChild<QAction*>(QStringLiteral("MenuppSupprimer"))->isEnabled());
    EXPECT_EQ(fiche->findChild<QAction*>(QStringLiteral("MenuppSupprimer"))->shortcut(),
              QKeySequence(QKeySequence::Delete));
}

TEST_F(EditionListe, NouvelExerciceEtNouveauProblemeVontApresLItemCourant) {
    OuvrirListe(ABC());
    // A new exercise asked for on section B1 goes after the whole problem, as item 3 with a blank
    // instruction.
    Choisir(3);
    Commande("MenuNouvelExercice")->trigger();
    EXPECT_EQ(Lignes(), "1:a 2:B 2.1:B1 2.2:B2 3:  4:c");
    Choisir(1);
    Commande("MenuNouveauProbleme")->trigger();
    // A new problem after a adds two rows, making 8: the problem, numbered 2, and its single
    // section 2.1.
    EXPECT_EQ(NombreDeLignes(), 8);
    EXPECT_EQ(Cellule(1, 0), "2");
    EXPECT_EQ(Cellule(2, 0), "2.1");
    EXPECT_TRUE(fiche->Modifiee());
}

TEST_F(EditionListe, DoubleCliquerLaLigneVideCreeUnExercice) {
    // The grid must be on screen before cell rectangles and mouse events mean anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fiche.get()));
    const QRect cellule = ZoneCellule(0, 1);
    // The view takes a double click on the cell last pressed.
    QTest::mousePress(Grille()->viewport(), Qt::LeftButton, {}, cellule.center());
    QTest::mouseDClick(Grille()->viewport(), Qt::LeftButton, {}, cellule.center());
    // Double-clicking the blank row turns it into exercise 1 without adding a row, and the list is
    // marked modified.
    ASSERT_EQ(NombreDeLignes(), 1);
    EXPECT_EQ(Cellule(0, 0), "1");
    EXPECT_TRUE(fiche->Modifiee());
}

TEST_F(EditionListe, LeModeTestAvecUneDureeNulleMontreTrente) {
    auto* mode = fiche->findChild<QComboBox*>(QStringLiteral("ModeExecution"));
    auto* duree = fiche->findChild<QSpinBox*>(QStringLiteral("DureeDuTest"));
    // There are three execution modes, and index 0 leaves the duration box disabled.
    ASSERT_EQ(mode->count(), 3);
    EXPECT_EQ(mode->currentIndex(), 0);
    EXPECT_FALSE(duree->isEnabled());
    mode->setCurrentIndex(1);
    EXPECT_TRUE(duree->isEnabled());
    // Choosing index 1 enables the duration box, which shows 30 for a zero duration; its minimum
    // of 1 keeps zero out of the box.
    EXPECT_EQ(duree->value(), 30);
    EXPECT_EQ(duree->minimum(), 1);
    EXPECT_TRUE(fiche->Modifiee());
}

TEST_F(EditionListe, EnregistrerRouvrirEnregistrerDonneLesMemesOctets) {
    OuvrirListe(ABC());
    const std::string fichier = installation.Chemin("exercices/copie.exo");
    // The queued path is what the save dialog will answer.
    repondeur.enregistrements.Ajouter(fichier);
    Commande("MenuEnregistrerSous")->trigger();
    EXPECT_EQ(DepuisQString(fiche->windowTitle()), "copie.exo");
    EXPECT_FALSE(fiche->Modifiee());
    const std::string premier = installation.Lire("exercices/copie.exo");
    ASSERT_TRUE(fiche->Ouvrir(fichier));
    EXPECT_EQ(Lignes(), "1:a 2:B 2.1:B1 2.2:B2 3:c");
    Commande("MenuEnregistrer")->trigger();
    // Reopening and saving again gives the very same bytes, so reading and writing do not drift.
    EXPECT_EQ(installation.Lire("exercices/copie.exo"), premier);
    // The file opens with a header line of semicolon-separated fields, ended by CRLF.
    EXPECT_TRUE(premier.starts_with(";ListeExercices;3;mixte;\r\n"));
}

// File names outside Windows-1252 open and save where they are; the title
// shows what Windows-1252 can show of them.
TEST_F(EditionListe, UneListeDansUnDossierEnCyrilliqueSOuvreEtSEnregistre) {
    // The folder name is Cyrillic and the file name carries accents.
    OuvrirListe(ABC(), "Папка/élèves.exo");
    // The title shows the file name alone, without the folder.
    EXPECT_EQ(DepuisQString(fiche->windowTitle()), "\xE9l\xE8ves.exo");
    Choisir(1);
    Commande("MenuCopier")->trigger();
    Commande("MenuColler")->trigger();
    Commande("MenuEnregistrer")->trigger();
    EXPECT_TRUE(TextesMontres().empty());
    const std::string ecrit = installation.Lire("exercices/Папка/élèves.exo");
    const std::size_t premier = ecrit.find("[consigne \"a\"]");
    ASSERT_NE(premier, std::string::npos) << ecrit;
    // The copy and paste doubled a, so the saved file must hold its consigne twice.
    EXPECT_NE(ecrit.find("[consigne \"a\"]", premier + 1), std::string::npos) << ecrit;
    // RepExercices follows the folder of the list that was opened.
    EXPECT_EQ(RepExercices, installation.Chemin("exercices/Папка"));
}

TEST_F(EditionListe, EnregistrerSousRefuseDEcraserGardeLeTitre) {
    OuvrirListe(ABC());
    installation.Ecrire("exercices/deja.exo", "ancien");
    repondeur.enregistrements.Ajouter(installation.Chemin("exercices/deja.exo"));
    // Non to the question about overwriting leaves the old file as it was and keeps the title.
    Repondre(kResultatNon);
    Commande("MenuEnregistrerSous")->trigger();
    EXPECT_EQ(installation.Lire("exercices/deja.exo"), "ancien");
    EXPECT_EQ(DepuisQString(fiche->windowTitle()), "liste.exo");
    ASSERT_EQ(TextesMontres().size(), 1u);
    // The question names the file that would be replaced.
    EXPECT_NE(TextesMontres()[0].find("deja.exo"), std::string::npos);
}

TEST_F(EditionListe, QuitterUneListeModifieeEtAnnulerGardeLeProgramme) {
    OuvrirListe(ABC());
    Choisir(1);
    Commande("MenuCopier")->trigger();
    // Copying and then pasting marks the list modified, so Quit asks first.
    Commande("MenuColler")->trigger();
    // Annuler on the save question stops the program from quitting.
    Repondre(kResultatAnnuler);
    Commande("MenuQuitter")->trigger();
    EXPECT_TRUE(fiche->isVisible());
    EXPECT_NE(fiche->Liste(), nullptr);
    ASSERT_EQ(TextesMontres().size(), 1u);
    EXPECT_EQ(TextesMontres()[0], "La liste en cours a \xE9t\xE9 modifi\xE9"
                                  "e. Voulez-vous l'enregistrer ?");
}

// The answer "Oui" to the question before a list is dropped, when the list
// is not saved after all: the command stops.
struct CasEnregistrementManque {
    const char* nom;
    const char* fichier;  // the list's file, in the notation; "" for an untitled list
    const char* choisi;   // what the save dialog answers; "" for Annuler
};

// Each case runs in the EditionListe fixture, so the window is already started.
class EnregistrementManque : public EditionListe, public testing::WithParamInterface<CasEnregistrementManque> {};

TEST_P(EnregistrementManque, AnnuleLaCommande) {
    const CasEnregistrementManque& cas = GetParam();
    // An empty fichier keeps the untitled list from Commencer.
    if (*cas.fichier != '\0') {
        installation.Ecrire("exercices/a.exo", cas.fichier);
        ASSERT_TRUE(fiche->Ouvrir(installation.Chemin("exercices/a.exo")));
    }
    // The clipboard is filled by hand with a parenthesized list holding one exercise, the form
    // that paste accepts.
    QGuiApplication::clipboard()->setText(VersQString("(" + Exercice("x") + ")"));
    Choisir(1);
    // The paste marks the list modified, so both commands below ask before dropping it.
    Commande("MenuColler")->trigger();
    // With no queued path, the save dialog answers Annuler.
    if (*cas.choisi != '\0') repondeur.enregistrements.Ajouter(installation.Chemin(cas.choisi));
    const std::string avant = Lignes();
    Repondre(kResultatOui);
    Commande("MenuNouvelleListe")->trigger();
    // Oui asks for a save; because the save does not happen, no new list is made, and both the
    // rows and the modified state stay.
    EXPECT_EQ(Lignes(), avant);
    EXPECT_TRUE(fiche->Modifiee());
    Repondre(kResultatOui);
    Commande("MenuQuitter")->trigger();
    // Quit stops the same way, and the window stays visible.
    EXPECT_TRUE(fiche->isVisible());
}

// Three ways the save can fall through: the dialog is cancelled, the chosen path lies in folders
// that do not exist, or the list is in test mode with a zero duration.
const CasEnregistrementManque kManques[] = {
    {"DialogueAnnule", "", ""},
    {"EcritureImpossible", "", "manquant/sous/x.exo"},
    {"DureeDeTestNulle",
     ";ListeExercices;3;exercice;\r\n{[Type ListeExercices] [ModeExecution test] [DureeDuTest 0]}\r\n", ""},
};

// The case name becomes the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Cas, EnregistrementManque, testing::ValuesIn(kManques),
                         [](const auto& essai) { return std::string(essai.param.nom); });

TEST_F(EditionListe, UnFichierIllisibleLaisseLaListeEnPlace) {
    OuvrirListe(ABC());
    Choisir(1);
    Commande("MenuCopier")->trigger();
    Commande("MenuColler")->trigger();
    const std::string avant = Lignes();
    // A list cut off in the middle of its exercise list.
    installation.Ecrire("exercices/casse.exo", ";ListeExercices;3;mixte;\r\n{[Type ListeExercices] [Exercices (\r\n");
    // A well-formed file of another kind.
    installation.Ecrire("exercices/autre.exo", ";Preferences;3;\r\n{}\r\n");
    // absent.exo is never written.
    for (const char* nom : {"casse.exo", "autre.exo", "absent.exo"}) {
        repondeur.ouvertures.Ajouter(installation.Chemin(std::string("exercices/") + nom));
        Repondre(kResultatNon);  // not saved before opening
        Commande("MenuOuvrirListe")->trigger();
        EXPECT_EQ(Lignes(), avant) << nom;
        EXPECT_TRUE(fiche->Modifiee()) << nom;
        EXPECT_EQ(DepuisQString(fiche->windowTitle()), "liste.exo") << nom;
    }
    const std::vector<std::string> textes = TextesMontres();
    // Each file gives two messages, the save question and then the error, so texts[1] belongs to
    // casse.exo and texts[3] to autre.exo.
    ASSERT_EQ(textes.size(), 6u);
    EXPECT_NE(textes[1].find("casse.exo"), std::string::npos);
    EXPECT_EQ(textes[3], "Ce fichier n'est pas une liste d'exercices.");
}

TEST_F(EditionListe, UneAncienneListeEstConvertieEtLeDitUneFois) {
    // A header of version 1 with an ExerciceFormel exercise.
    installation.Ecrire("exercices/v1.exo",
                        ";ListeExercices;1;exercice;\r\n{[Type ListeExercices] [Exercices ({[Type ExerciceFormel] "
                        "[consigne \"Calculer\"]})]}\r\n");
    ASSERT_TRUE(fiche->Ouvrir(installation.Chemin("exercices/v1.exo")));
    EXPECT_EQ(Lignes(), "1:Calculer");
    // The conversion counts as a change, so the list opens as modified.
    EXPECT_TRUE(fiche->Modifiee());
    ASSERT_EQ(TextesMontres().size(), 1u);
    // One notice only, compared on its first 17 bytes.
    EXPECT_EQ(TextesMontres()[0].substr(0, 17), "Cette liste a \xE9t\xE9");
}

TEST_F(EditionListe, LExportCSVCiteLesCellulesQuiLeDemandent) {
    OuvrirListe(Exercice("a;b \"\"c\"\"") + Probleme("B", 1, true));
    const std::string fichier = installation.Chemin("exercices/grille.csv");
    repondeur.enregistrements.Ajouter(fichier);
    Commande("MenuEnregistrerFmtCSV")->trigger();
    // The cell holding ';' and quotes is written inside quotes. The number column is left out, so
    // each row is instruction, then expression, then ';' and CRLF.
    EXPECT_EQ(installation.Lire("exercices/grille.csv"), "\"a;b \"\"c\"\"\";2x+1;\r\nB; ;\r\nB1;  x=1;\r\n");
}

TEST_F(EditionListe, LExportCSVProposeUnNomCSVEtNEcraseJamaisLaListe) {
    OuvrirListe(ABC(), "ma-liste.exo");
    const std::string liste = installation.Lire("exercices/ma-liste.exo");
    // The dialog answering the list's own file: refused, whatever it says.
    repondeur.enregistrements.Ajouter(installation.Chemin("exercices/ma-liste.exo"));
    // The dialog offers the list's name with .csv; when it answers with the list's own file, the
    // export refuses with a message and writes nothing.
    Commande("MenuEnregistrerFmtCSV")->trigger();
    ASSERT_EQ(repondeur.enregistrements.Vues().size(), 1u);
    EXPECT_EQ(repondeur.enregistrements.Vues()[0].nom, "ma-liste.csv");
    EXPECT_EQ(installation.Lire("exercices/ma-liste.exo"), liste);
    ASSERT_EQ(TextesMontres().size(), 1u);
    EXPECT_EQ(TextesMontres()[0],
              "Le fichier ma-liste.exo est la liste ouverte : l'export au format CSV ne peut pas le remplacer.");
    // The refusal leaves the list unmodified.
    EXPECT_FALSE(fiche->Modifiee());

    // Another file that exists: replaced only when the user says so.
    installation.Ecrire("exercices/grille.csv", "avant");
    repondeur.enregistrements.Ajouter(installation.Chemin("exercices/grille.csv"));
    Repondre(kResultatNon);
    Commande("MenuEnregistrerFmtCSV")->trigger();
    // Non to the question about replacing keeps "avant".
    EXPECT_EQ(installation.Lire("exercices/grille.csv"), "avant");
    repondeur.enregistrements.Ajouter(installation.Chemin("exercices/grille.csv"));
    Repondre(kResultatOui);
    Commande("MenuEnregistrerFmtCSV")->trigger();
    // After Oui the export replaces the file; its first row is a with 2x+1.
    EXPECT_TRUE(installation.Lire("exercices/grille.csv").starts_with("a;2x+1;\r\n"));
}

TEST_F(EditionListe, UnEnregistrementImpossibleDitPourquoiEtGardeLeDossier) {
    OuvrirListe(ABC());
    const std::string dossier = RepExercices;
    // The manquant folder does not exist, so the write fails.
    repondeur.enregistrements.Ajouter(installation.Chemin("manquant/x.exo"));
    Commande("MenuEnregistrerSous")->trigger();
    // RepExercices is kept because nothing was saved.
    EXPECT_EQ(RepExercices, dossier);
    ASSERT_EQ(TextesMontres().size(), 1u);
    // The message carries the system's error text after a carriage return.
    EXPECT_NE(TextesMontres()[0].find("\rNo such file or directory"), std::string::npos) << TextesMontres()[0];
    EXPECT_EQ(DepuisQString(fiche->windowTitle()), "liste.exo");
}

TEST_F(EditionListe, RouvrirVingtFoisNeGardeQueLaDerniereListe) {
    std::string items;
    // 500 exercises plus 500 problems of two sections each make 2000 rows.
    for (int k = 0; k < 500; ++k) items += Exercice("e" + std::to_string(k)) + Probleme("P" + std::to_string(k), 2, true);
    installation.Ecrire("exercices/grande.exo", FichierListe(items));
    const std::string fichier = installation.Chemin("exercices/grande.exo");
    // The second opening replaces a grid as large: from there on the
    // process's memory stays level too.
    ASSERT_TRUE(fiche->Ouvrir(fichier));
    // The baselines are read only after the second opening, once a grid just as large has been
    // replaced.
    ASSERT_TRUE(fiche->Ouvrir(fichier));
    const Magasin& magasin = LeMagasin();
    const int64_t chaines = magasin.chaines.EnService();
    const int64_t objets = magasin.objets.EnService();
    const int64_t proprietes = magasin.proprietes.EnService();
    const int64_t octets = OctetsAlloues();
    // Twenty more openings must bring every pool count back to its baseline, so each opening frees
    // the list it replaces.
    for (int fois = 0; fois < 20; ++fois) ASSERT_TRUE(fiche->Ouvrir(fichier));
    EXPECT_EQ(magasin.chaines.EnService(), chaines);
    EXPECT_EQ(magasin.objets.EnService(), objets);
    EXPECT_EQ(magasin.proprietes.EnService(), proprietes);
    // A list kept by mistake would hold megabytes; a few bytes come and go
    // with the toolkit.
    EXPECT_LT(OctetsAlloues() - octets, 64 * 1024);
    EXPECT_EQ(NombreDeLignes(), 2000);
}

TEST_F(EditionListe, LEditeurRafraichitSesLignes) {
    OuvrirListe(ABC());
    // Row 2 is problem B.
    Alo* probleme = fiche->Lignes().Enregistrement(2);
    put_prop(probleme, Chaine("Aire"), sym::titre);
    // Second of the section records is B2, whose section title is changed here.
    put_prop(Second(EnListe(get_prop(probleme, sym::Sections), "test")), Chaine("Deux"), sym::TitreSection);
    // The edits above are made on the records directly; the grid shows them only after this
    // refresh.
    fiche->RafraichirProbleme(probleme, 2, 2);
    EXPECT_EQ(Lignes(), "1:a 2:Aire 2.1:B1 2.2:Deux 3:c");
    put_prop(fiche->Lignes().Enregistrement(5), Chaine("C"), sym::consigne);
    // Row 5 is c; its new consigne shows only after its line is refreshed.
    fiche->RafraichirLigne(fiche->Lignes().Enregistrement(5), 5);
    EXPECT_EQ(Lignes(), "1:a 2:Aire 2.1:B1 2.2:Deux 3:C");
    // The refreshes leave the list marked modified.
    EXPECT_TRUE(fiche->Modifiee());
    // Row 4, section B2, belongs to the problem on row 2.
    EXPECT_EQ(fiche->LigneDuProbleme(4), 2);
}

}  // namespace
}  // namespace quorvin
