/*
 * Tests the program's dialog windows. FicheDialogues builds message boxes whose widgets sit
 * exactly where the MiseEnPage computed for a given surface puts them. FicheSaisie asks for one
 * line of text, FicheChercher offers a sorted pick list, FiltreQt turns pipe-separated filters
 * into Qt's form, and FicheEnregistrer prepares a save dialog. Each test builds a window directly
 * and drives it by clicking buttons, emitting signals or calling reject, with no event loop. It
 * then reads result() and the window's own accessors. SetUp runs ApplicationQt, NoyauPret and
 * EtatDeDepart before each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/Codec.h"
#include "app/FicheChercher.h"
#include "app/FicheDialogues.h"
#include "app/FicheEnregistrer.h"
#include "app/FicheSaisie.h"
#include "reglages/Textes.h"
#include "core/atomes.h"
#include "tests/app/ApplicationTest.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

// The surface the message window must fit. With a width of 600, wrapped lines and the entry field
// are held to 600 − 20 = 580 pixels.
const QSize kSurface(600, 400);

class Fiches : public testing::Test {
protected:
    void SetUp() override {
        test::ApplicationQt();
        test::NoyauPret();
        test::EtatDeDepart();
    }

    // Builds a Message holding only text and buttons; tests set the other fields, such as titre,
    // saisie or choix, themselves.
    static Message UnMessage(std::vector<BoutonMessage> boutons, std::string texte = "Un message") {
        return {.texte = std::move(texte), .boutons = std::move(boutons)};
    }

    // Returns nullptr when no push button has that objectName, which lets tests check that a
    // button is absent.
    static QPushButton* Bouton(QWidget& fiche, const char* nom) { return fiche.findChild<QPushButton*>(nom); }
};

// Each button pairs its kind and caption with the code that result() gives after a click on it.
const BoutonMessage kOk{Bouton::ok, "OK", kResultatOk};
const BoutonMessage kOui{Bouton::oui, "Oui", kResultatOui};
const BoutonMessage kNon{Bouton::non, "Non", kResultatNon};
const BoutonMessage kAnnuler{Bouton::annuler, "Annuler", kResultatAnnuler};

TEST_F(Fiches, FenetreDeMessagePlaceSesBoutonsCommeLaMiseEnPage) {
    Message m = UnMessage({kOui, kNon, kAnnuler}, "Voulez-vous enregistrer la liste ?");
    m.titre = "Question";
    // The default result picks the default button: Non becomes the default and also takes the
    // focus.
    m.resultatDefaut = kResultatNon;
    // The window caption comes from the NomProgramme text set here.
    TextesLangue().Definir("NomProgramme", "Quorvin Editeur");
    FicheDialogues fiche(m, kSurface);
    const MiseEnPage& p = fiche.Disposition();
    EXPECT_EQ(fiche.size(), QSize(p.largeurClient, p.hauteurClient));
    // "Question" is drawn in the window, not repeated in its caption.
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Quorvin Editeur"));
    // Listed in the same order as the message's buttons, so noms[i] matches p.boutons[i].
    const char* noms[] = {"BoutonOui", "BoutonNon", "BoutonAnnuler"};
    ASSERT_EQ(p.boutons.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const QPushButton* b = Bouton(fiche, noms[i]);
        ASSERT_NE(b, nullptr) << noms[i];
        EXPECT_EQ(b->pos(), QPoint(p.boutons[i].x, p.boutons[i].y)) << noms[i];
        EXPECT_EQ(b->width(), p.boutons[i].largeur);
    }
    EXPECT_EQ(Bouton(fiche, "BoutonOk"), nullptr);
    EXPECT_EQ(Bouton(fiche, "BoutonNon")->text(), QStringLiteral("Non"));
    EXPECT_TRUE(Bouton(fiche, "BoutonNon")->isDefault());
    EXPECT_EQ(fiche.focusWidget(), Bouton(fiche, "BoutonNon"));
    EXPECT_EQ(p.lignes.size(), 1u);
    EXPECT_GT(p.lignes[0].y, p.titre.y);
    // The buttons are spread evenly: equal gaps at both ends and between.
    const int s = p.boutons[0].x;
    EXPECT_EQ(p.boutons[1].x, s + s + p.boutons[0].largeur);
}

TEST_F(Fiches, ChaqueBoutonFermeAvecSonResultat) {
    for (const auto& [nom, resultat] : {std::pair{"BoutonOk", kResultatOk},
                                        {"BoutonOui", kResultatOui},
                                        {"BoutonNon", kResultatNon},
                                        {"BoutonAnnuler", kResultatAnnuler}}) {
        FicheDialogues fiche(UnMessage({kOk, kOui, kNon, kAnnuler}), kSurface);
        Bouton(fiche, nom)->click();
        EXPECT_EQ(fiche.result(), resultat) << nom;
    }
    FicheDialogues fiche(UnMessage({kOk}), kSurface);
    // reject() yields kResultatAnnuler even when the message offers only OK.
    fiche.reject();  // Escape
    EXPECT_EQ(fiche.result(), kResultatAnnuler);
}

TEST_F(Fiches, ChampDeSaisieEtListeDeChoix) {
    Message m = UnMessage({kOk, kAnnuler}, "Nom du fichier :");
    // Single-byte text. It shows as "départ" in the field and comes back as bytes from TexteSaisi.
    m.saisie = "d\xE9part";
    m.choix = {"un", "deux"};
    FicheDialogues fiche(m, kSurface);
    auto* champ = fiche.findChild<QLineEdit*>(QStringLiteral("EditSaisie"));
    auto* liste = fiche.findChild<QListWidget*>(QStringLiteral("ListeChoix"));
    ASSERT_NE(champ, nullptr);
    ASSERT_NE(liste, nullptr);
    const MiseEnPage& p = fiche.Disposition();
    EXPECT_EQ(champ->geometry().topLeft(), QPoint(p.saisie.x, p.saisie.y));
    // The field spans the surface minus 20: 600 − 20 = 580.
    EXPECT_EQ(champ->width(), kSurface.width() - 20);
    EXPECT_EQ(champ->text(), QStringLiteral("départ"));
    // The program's own monospaced family, not whichever one the machine
    // would take for a generic fixed font.
    EXPECT_TRUE(QFontInfo(champ->font()).fixedPitch());
    EXPECT_EQ(QFontInfo(champ->font()).family(), QStringLiteral("Liberation Mono"));
    // The entry field takes the focus rather than a button.
    EXPECT_EQ(fiche.focusWidget(), champ);
    EXPECT_EQ(liste->geometry().topLeft(), QPoint(p.liste.x, p.liste.y));
    EXPECT_GE(liste->width(), kSurface.width() / 3);
    EXPECT_EQ(liste->count(), 2);
    champ->setText(QStringLiteral("arrivée"));
    liste->setCurrentRow(1);
    EXPECT_EQ(fiche.TexteSaisi(),
              "arriv\xE9"
              "e");
    // ChoixFait gives the selected row of the list.
    EXPECT_EQ(fiche.ChoixFait(), 1);
}

TEST_F(Fiches, LongMessageRepliePourTenirDansLaSurface) {
    std::string texte;
    // Sixty copies of "mot " make 240 characters, too wide for one line at this surface, so the
    // text must wrap.
    for (int i = 0; i < 60; ++i) texte += "mot ";
    FicheDialogues fiche(UnMessage({kOk}, texte), kSurface);
    const MiseEnPage& p = fiche.Disposition();
    EXPECT_GT(p.lignes.size(), 1u);
    for (const LignePlacee& l : p.lignes) EXPECT_LE(l.largeur, kSurface.width() - 20);
    EXPECT_LE(fiche.width(), kSurface.width() + 43);
}

TEST_F(Fiches, FenetreDeSaisie) {
    // FicheSaisie takes its button captions from the texts of the symbols ok and annuler.
    DefinirTexte(Symbole("ok"), "OK");
    DefinirTexte(Symbole("annuler"), "Annuler");
    FicheSaisie fiche({.titre = "Titre", .texte = "initial"});
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Titre"));
    EXPECT_EQ(fiche.Texte(), "initial");
    QPushButton* ok = Bouton(fiche, "BtnOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(Bouton(fiche, "BtnAnnuler")->text(), QStringLiteral("Annuler"));
    // The window is tall enough to contain the OK button.
    EXPECT_GE(fiche.height(), ok->geometry().bottom());
    fiche.findChild<QLineEdit*>()->setText(QStringLiteral("fini"));
    ok->click();
    EXPECT_EQ(fiche.result(), QDialog::Accepted);
    EXPECT_EQ(fiche.Texte(), "fini");
}

TEST_F(Fiches, FenetreDeSaisieSimpleSansBoutons) {
    FicheSaisie fiche({.titre = "Simple", .simple = true});
    EXPECT_EQ(fiche.Texte(), "");
    EXPECT_EQ(Bouton(fiche, "BtnOk"), nullptr);
    const QLineEdit* champ = fiche.findChild<QLineEdit*>();
    // Without buttons, the window ends less than 20 pixels below the field.
    EXPECT_LT(fiche.height(), champ->geometry().bottom() + 20);
}

TEST_F(Fiches, FenetreChercherTrieEtRendLIndiceDOrigine) {
    FicheChercher fiche({.titre = "Chercher", .elements = {"poire", "abricot", "melon"}});
    QListWidget* liste = fiche.Liste();
    ASSERT_EQ(liste->count(), 3);
    // The list is sorted for display, but Choix answers with the index in the original elements:
    // poire is row 2 on screen and index 0 in the input.
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("abricot"));
    EXPECT_EQ(liste->item(2)->text(), QStringLiteral("poire"));
    // The signal is emitted directly, standing in for a real double-click.
    emit liste->itemDoubleClicked(liste->item(2));
    EXPECT_EQ(fiche.result(), QDialog::Accepted);
    EXPECT_EQ(fiche.Choix(), std::optional<std::size_t>(0));
}

TEST_F(Fiches, FenetreChercherFermeeSansChoix) {
    FicheChercher fiche({.titre = "Chercher", .elements = {"a"}});
    fiche.reject();
    // Closing without a choice gives nullopt rather than an index.
    EXPECT_EQ(fiche.Choix(), std::nullopt);
}

struct CasFiltre {
    const char* nom;
    std::string_view filtre;
    const char* attendu;
};

class Filtres : public testing::TestWithParam<CasFiltre> {};

// FiltreQt renders each "label|patterns" pair as "label (patterns)". "; " between patterns becomes
// a space, pairs are joined with ";;", and an empty filter gives an empty string. Accented label
// bytes come out as proper characters.
TEST_P(Filtres, EnFormeQt) { EXPECT_EQ(FiltreQt(GetParam().filtre), QString::fromUtf8(GetParam().attendu)); }

INSTANTIATE_TEST_SUITE_P(Cas, Filtres,
                         testing::Values(CasFiltre{"un", "Listes d'exercices|*.exo", "Listes d'exercices (*.exo)"},
                                         CasFiltre{"plusieurs", "Images|*.bmp; *.jpg|Tout|*.*",
                                                   "Images (*.bmp *.jpg);;Tout (*.*)"},
                                         CasFiltre{"accents", "Fichiers \xE9l\xE8ves|*.txt", "Fichiers élèves (*.txt)"},
                                         CasFiltre{"vide", "", ""}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The returned dialog saves, adds exo as the default suffix, takes its filter in Qt form, starts
// in the given folder and does not ask before overwriting.
TEST_F(Fiches, DialogueEnregistrerPrepare) {
    const auto dialogue = FicheEnregistrer({.titre = "Enregistrer sous",
                                            .repertoire = "/tmp",
                                            .filtre = "Listes|*.exo",
                                            .nom = "liste1",
                                            .extension = "exo"});
    EXPECT_EQ(dialogue->windowTitle(), QStringLiteral("Enregistrer sous"));
    EXPECT_EQ(dialogue->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialogue->defaultSuffix(), QStringLiteral("exo"));
    EXPECT_EQ(dialogue->nameFilters(), QStringList{QStringLiteral("Listes (*.exo)")});
    EXPECT_TRUE(dialogue->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialogue->directory().absolutePath(), QStringLiteral("/tmp"));
}

}  // namespace
}  // namespace quorvin
