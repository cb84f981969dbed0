/*
 * Tests the language choice. LanguesDisponibles lists the Textes-xx.txt files of a directory.
 * ChoisirLangue asks the responder for a language, loads the chosen file and records it.
 * RendreDefautPermanent writes the default language's file as the active Textes.txt, in the
 * installation or else in the user's directory. FicheChoixLangue is the window itself. Each test
 * builds a complete installation in a temporary directory, points RepRessources and RepUtilisateur
 * at it, and lets the scripted responder answer the language window and record what it was shown.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>

#include "app/ChoixLangue.h"
#include "app/Codec.h"
#include "app/FicheChoixLangue.h"
#include "reglages/FichierTextes.h"
#include "app/Fichiers.h"
#include "reglages/Textes.h"
#include "core/Objets.h"
#include "tests/app/ApplicationTest.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/app/RepondeurScripte.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using test::Donnee;
using test::InstallationTemporaire;
using test::RepondeurScripte;

// Joins the proposals as "code=nom" separated by "|", so order and names are checked in one
// string.
std::string Codes(const std::vector<LangueProposee>& langues) {
    std::string r;
    for (const LangueProposee& l : langues) r += (r.empty() ? "" : "|") + l.code + "=" + l.nom;
    return r;
}

class ChoixLangue : public testing::Test {
protected:
    // The directories are set after EtatDeDepart and point at this test's own temporary
    // installation; ModePoste starts at 'M', and one test switches it to 'S'.
    void SetUp() override {
        test::ApplicationQt();
        test::NoyauPret();
        test::EtatDeDepart();
        installation.Complete();
        RepRessources = installation.Chemin("Ressources");
        RepUtilisateur = installation.Chemin("utilisateur");
        ModePoste = 'M';
    }

    // Loads the installed Textes.txt, which is the French file as shipped, so the window then
    // checks fr.
    bool ChargerTextesFr() const { return ChargerTextes(installation.Chemin("Ressources/Textes.txt")); }

    // The active file's bytes, compared with the shipped files to tell which language was written.
    std::string Actifs() const { return installation.Lire("Ressources/Textes.txt"); }

    InstallationTemporaire installation;
    RepondeurScripte repondeur;
};

TEST_F(ChoixLangue, LanguesDeLInstallation) {
    EXPECT_EQ(Codes(LanguesDisponibles(RepRessources)),
              "en=English|fr=Fran\xE7"
              "ais");
}

// Each written file shows a rule. The code keeps the file name's case (IT). The name prefers
// #langue_loc to #langue_en. A file without the header is still listed, with an empty name (es). A
// longer code is left out (long). A name is cut to 255 characters (nl). A directory is left out
// (pt). Sorting ignores case: de, en, es, fr, IT, nl.
TEST_F(ChoixLangue, NomsEtFichiersRetenus) {
    const std::string entete = "#textes_quorvin=\r\n";
    installation.Ecrire("Ressources/textes-de.txt", entete + "#langue_en=German\r\n#langue_loc=Deutsch\r\n");
    installation.Ecrire("Ressources/TEXTES-IT.TXT", entete + "#langue_en=Italian\r\n");
    installation.Ecrire("Ressources/Textes-es.txt", "pas un fichier de textes\r\n");
    installation.Ecrire("Ressources/Textes-long.txt", entete + "#langue_en=Long\r\n");
    installation.Ecrire("Ressources/Textes-nl.txt", entete + "#langue_en=" + std::string(300, 'n') + "\r\n");
    installation.CreerRepertoire("Ressources/Textes-pt.txt");
    const std::vector<LangueProposee> langues = LanguesDisponibles(RepRessources);
    EXPECT_EQ(Codes({langues.begin(), langues.begin() + 4}),
              "de=Deutsch|en=English|es=|fr=Fran\xE7"
              "ais");
    EXPECT_EQ(langues[4].code, "IT");
    EXPECT_EQ(langues[4].nom, "Italian");
    EXPECT_EQ(langues[5].code, "nl");
    EXPECT_EQ(langues[5].nom.size(), 255u);
    EXPECT_EQ(langues.size(), 6u);
}

// Writes 110 two-letter codes, aa to ef; with en and fr also installed, the list still stops at
// 99.
TEST_F(ChoixLangue, AuPlus99Langues) {
    for (int i = 0; i < 110; ++i) {
        const std::string code{static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
        installation.Ecrire("Ressources/Textes-" + code + ".txt", "#textes_quorvin=\r\n");
    }
    EXPECT_EQ(LanguesDisponibles(RepRessources).size(), 99u);
}

// The responder answers Appliquer with en. The test first checks what the window was given: its
// title, fr checked from the loaded texts, and both languages. It then checks that English is
// loaded and becomes both the user and the default language. The English file must replace
// Textes.txt and en must be stored under Langue in the settings object. The retranslation callback
// must run once, with no message shown.
TEST_F(ChoixLangue, FenetreDeLUtilisateurChargeEnregistreEtRendPermanent) {
    ASSERT_TRUE(ChargerTextesFr());
    objet* reglages = NouvelObjet();
    int retraductions = 0;
    repondeur.langues.Ajouter({true, "en"});
    ASSERT_TRUE(ChoisirLangue("MenuLangueUtilisateur", {reglages, [&retraductions] { ++retraductions; }}));

    const DemandeLangue& demande = repondeur.langues.Vues()[0];
    EXPECT_EQ(demande.titre, "Langue de l'interface");
    EXPECT_EQ(demande.cochee, "fr");
    EXPECT_EQ(Codes(demande.langues),
              "en=English|fr=Fran\xE7"
              "ais");
    EXPECT_EQ(CodeLangue(), "en");
    EXPECT_EQ(TexteDeCle("annuler"), "Cancel");
    EXPECT_EQ(LangueUtilisateur, "en");
    EXPECT_EQ(LangueDefaut, "en");
    EXPECT_EQ(Actifs(), Donnee("Ressources/Textes-en.txt"));
    EXPECT_EQ(Texte(get_prop(reglages, Symbole("Langue"))), "en");
    EXPECT_EQ(retraductions, 1);
    EXPECT_TRUE(repondeur.messages.Vues().empty());
}

// In mode 'S' the session's language changes, but LangueDefaut and the installed Textes.txt stay
// as they were.
TEST_F(ChoixLangue, PosteEnReseauNeChangePasLaLangueParDefaut) {
    ASSERT_TRUE(ChargerTextesFr());
    ModePoste = 'S';
    LangueDefaut = "fr";
    repondeur.langues.Ajouter({true, "en"});
    ASSERT_TRUE(ChoisirLangue("MenuLangueUtilisateur"));
    EXPECT_EQ(CodeLangue(), "en");
    EXPECT_EQ(LangueDefaut, "fr");
    EXPECT_EQ(Actifs(), Donnee("Ressources/Textes.txt"));
}

// An answer with applique false returns false and changes neither the language, the user language,
// the file nor the callback count.
TEST_F(ChoixLangue, AnnulerNeChangeRien) {
    ASSERT_TRUE(ChargerTextesFr());
    int retraductions = 0;
    repondeur.langues.Ajouter({false, "en"});
    EXPECT_FALSE(ChoisirLangue("MenuLangueUtilisateur", {nullptr, [&retraductions] { ++retraductions; }}));
    EXPECT_EQ(CodeLangue(), "fr");
    EXPECT_EQ(LangueUtilisateur, "");
    EXPECT_EQ(retraductions, 0);
    EXPECT_EQ(Actifs(), Donnee("Ressources/Textes.txt"));
}

// An empty code with Appliquer reloads the current Textes.txt, here overwritten with the English
// file, so the language becomes en.
TEST_F(ChoixLangue, AppliquerSansChoixRechargeTextesTxt) {
    installation.Copier("Ressources/Textes-en.txt");
    installation.Ecrire("Ressources/Textes.txt", Donnee("Ressources/Textes-en.txt"));
    repondeur.langues.Ajouter({true, ""});
    ASSERT_TRUE(ChoisirLangue("MenuLangueUtilisateur"));
    EXPECT_EQ(CodeLangue(), "en");
}

// From MenuLangueDefaut the window checks the current default, and the choice changes LangueDefaut
// and the installed file but not the user language.
TEST_F(ChoixLangue, FenetreDeLaLangueParDefaut) {
    LangueDefaut = "fr";
    repondeur.langues.Ajouter({true, "en"});
    ASSERT_TRUE(ChoisirLangue("MenuLangueDefaut"));
    EXPECT_EQ(repondeur.langues.Vues()[0].cochee, "fr");
    EXPECT_EQ(LangueDefaut, "en");
    EXPECT_EQ(LangueUtilisateur, "");
    EXPECT_EQ(Actifs(), Donnee("Ressources/Textes-en.txt"));
}

// Without Textes.txt, and called as at start-up, nothing is checked; the choice becomes both the
// user and the default language and is written as Textes.txt.
TEST_F(ChoixLangue, AuDemarrageLaLangueChoisieDevientLaLangueParDefaut) {
    QFile::remove(VersQString(installation.Chemin("Ressources/Textes.txt")));
    repondeur.langues.Ajouter({true, "en"});
    ASSERT_TRUE(ChoisirLangue("Quorvin"));
    EXPECT_EQ(repondeur.langues.Vues()[0].cochee, "");
    EXPECT_EQ(CodeLangue(), "en");
    EXPECT_EQ(LangueUtilisateur, "en");
    EXPECT_EQ(LangueDefaut, "en");
    EXPECT_EQ(Actifs(), Donnee("Ressources/Textes-en.txt"));
}

// The code matches the file name whatever the case; an unknown code gives an empty path.
TEST_F(ChoixLangue, FichierDeLangueQuelleQueSoitLaCasse) {
    installation.Ecrire("Ressources/textes-de.txt", "#textes_quorvin=\r\n#CodeLangue=de\r\n");
    EXPECT_EQ(FichierDeLangue("DE"), installation.Chemin("Ressources/textes-de.txt"));
    EXPECT_EQ(FichierDeLangue("xx"), "");
}

// Where the installation's "Textes.txt" cannot be replaced (here a
// directory stands in its place), the user's copy takes the choice and is
// the one read from then on.
TEST_F(ChoixLangue, CopieDeLUtilisateurQuandLInstallationRefuse) {
    QFile::remove(VersQString(installation.Chemin("Ressources/Textes.txt")));
    // Writing a file under Textes.txt turns that path into a directory, which a file cannot
    // replace.
    installation.Ecrire("Ressources/Textes.txt/bloque", "x");
    LangueDefaut = "en";
    EXPECT_TRUE(RendreDefautPermanent());
    EXPECT_EQ(installation.Lire("utilisateur/Textes.txt"), Donnee("Ressources/Textes-en.txt"));
    EXPECT_EQ(CheminTextesActifs(), installation.Chemin("utilisateur/Textes.txt"));
    EXPECT_TRUE(repondeur.messages.Vues().empty());
}

// A user copy present beforehand is the active file; once the installation's file is written, the
// copy is removed and Lire reports "<absent>".
TEST_F(ChoixLangue, LaCopieDeLUtilisateurDisparaitQuandLInstallationAccepte) {
    installation.Ecrire("utilisateur/Textes.txt", Donnee("Ressources/Textes-en.txt"));
    EXPECT_EQ(CheminTextesActifs(), installation.Chemin("utilisateur/Textes.txt"));
    LangueDefaut = "fr";
    EXPECT_TRUE(RendreDefautPermanent());
    EXPECT_EQ(installation.Lire("utilisateur/Textes.txt"), "<absent>");
    EXPECT_EQ(CheminTextesActifs(), installation.Chemin("Ressources/Textes.txt"));
}

TEST_F(ChoixLangue, EchecDesDeuxCopiesAvertitEtGardeLAncienFichier) {
    // The message uses ^1 so the test can check the path put in its place.
    DefinirTexte(Symbole("langue_non_enregistree"), "^1 n'a pas pu \xEAtre remplac\xE9.");
    QFile::remove(VersQString(installation.Chemin("Ressources/Textes.txt")));
    installation.Ecrire("Ressources/Textes.txt/bloque", "x");
    // A file named utilisateur keeps the user directory from being made, so both writes fail.
    installation.Ecrire("utilisateur", "un fichier, pas un r\xE9pertoire");
    LangueDefaut = "en";
    EXPECT_FALSE(RendreDefautPermanent());
    ASSERT_EQ(repondeur.messages.Vues().size(), 1u);
    EXPECT_EQ(repondeur.messages.Vues()[0].texte,
              installation.Chemin("Ressources/Textes.txt") + " n'a pas pu \xEAtre remplac\xE9.");
    // The blocking directory and its content are left as they were.
    EXPECT_EQ(installation.Lire("Ressources/Textes.txt/bloque"), "x");
}

TEST_F(ChoixLangue, SansFichierDeLaLangueRienNeChange) {
    // A default language with no file counts as success and leaves Textes.txt as shipped.
    LangueDefaut = "xx";
    EXPECT_TRUE(RendreDefautPermanent());
    EXPECT_EQ(Actifs(), Donnee("Ressources/Textes.txt"));
}

// Radio buttons are named rb_ plus the code and stacked 20 pixels apart in the given order; the
// initially checked one follows cochee.
TEST_F(ChoixLangue, LaFenetreMontreUnBoutonParLangue) {
    DefinirTexte(Symbole("Appliquer"), "Appliquer");
    FicheChoixLangue fiche({.titre = "Choisir",
                            .langues = {{"en", "English"},
                                        {"fr",
                                         "Fran\xE7"
                                         "ais"},
                                        {"de", "Deutsch"}},
                            .cochee = "fr"});
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Choisir"));
    const auto* en = fiche.findChild<QRadioButton*>(QStringLiteral("rb_en"));
    auto* fr = fiche.findChild<QRadioButton*>(QStringLiteral("rb_fr"));
    auto* de = fiche.findChild<QRadioButton*>(QStringLiteral("rb_de"));
    ASSERT_TRUE(en && fr && de);
    EXPECT_EQ(fr->text(), QStringLiteral("Français"));
    EXPECT_TRUE(fr->isChecked());
    EXPECT_FALSE(en->isChecked());
    EXPECT_EQ(fr->y() - en->y(), 20);
    EXPECT_EQ(de->y() - fr->y(), 20);
    EXPECT_EQ(fiche.findChild<QPushButton*>(QStringLiteral("BtnAppliquer"))->text(), QStringLiteral("Appliquer"));

    // Clicking de and then Appliquer gives an applied response carrying de.
    de->click();
    fiche.findChild<QPushButton*>(QStringLiteral("BtnAppliquer"))->click();
    const ReponseLangue r = fiche.Reponse();
    EXPECT_TRUE(r.applique);
    EXPECT_EQ(r.code, "de");
}

// At start-up nothing is checked: Appliquer waits for a choice, so that no
// language file is missing after it.
TEST_F(ChoixLangue, AppliquerAttendQuUneLangueSoitChoisie) {
    FicheChoixLangue fiche({.titre = "Quorvin", .langues = {{"en", "English"}, {"fr", "Fran\xE7" "ais"}}});
    auto* appliquer = fiche.findChild<QPushButton*>(QStringLiteral("BtnAppliquer"));
    EXPECT_FALSE(appliquer->isEnabled());
    fiche.findChild<QRadioButton*>(QStringLiteral("rb_fr"))->click();
    EXPECT_TRUE(appliquer->isEnabled());
    appliquer->click();
    EXPECT_TRUE(fiche.Reponse().applique);
    EXPECT_EQ(fiche.Reponse().code, "fr");
}

// The frame draws the caption: the start-up caption, in two languages, must show whole.
TEST_F(ChoixLangue, LaFenetreEstAssezLargePourSonTitre) {
    const std::string longTitre = "Quorvin : choisissez votre langue \x96 choose your language";
    FicheChoixLangue courte({.titre = "Choisir", .langues = {{"en", "English"}}});
    FicheChoixLangue longue({.titre = longTitre, .langues = {{"en", "English"}}});
    // A short title keeps the window at 280 pixels; a long one widens it past the title's width in
    // the window's font and moves Annuler to the right.
    EXPECT_EQ(courte.width(), 280);
    EXPECT_GT(longue.width(), QFontMetrics(longue.font()).horizontalAdvance(VersQString(longTitre)));
    EXPECT_GT(longue.findChild<QPushButton*>(QStringLiteral("BtnAnnuler"))->x(),
              courte.findChild<QPushButton*>(QStringLiteral("BtnAnnuler"))->x());
}

// Annuler answers applique false even after a language was clicked.
TEST_F(ChoixLangue, LaFenetreAnnulee) {
    FicheChoixLangue fiche({.titre = "Choisir", .langues = {{"en", "English"}}});
    fiche.findChild<QRadioButton*>(QStringLiteral("rb_en"))->click();
    fiche.findChild<QPushButton*>(QStringLiteral("BtnAnnuler"))->click();
    EXPECT_FALSE(fiche.Reponse().applique);
}

}  // namespace
}  // namespace quorvin
