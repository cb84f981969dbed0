/*
 * Checks application start-up against a temporary installation tree. Most tests build or damage
 * the tree, call InitialiserFichiers through the fixture, then check what it set: global paths,
 * post mode, language texts and fonts, plus the messages it reported. The fixture prepares Qt, the
 * core and a starting state before each test. The scripted responder records ordinary messages,
 * system messages and language requests, and supplies queued answers. A missing Ressources folder,
 * algebre folder or paths file makes initialisation return false, while an exercises folder that
 * cannot be made falls back to the home directory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/ChoixLangue.h"
#include "app/Codec.h"
#include "app/Fichiers.h"
#include "app/Installation.h"
#include "app/Police.h"
#include "reglages/Textes.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "tests/app/ApplicationTest.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/app/RepondeurScripte.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using test::Donnee;

class Installation : public testing::Test {
protected:
    // Brings up the Qt application and the core, then resets to the starting state before each
    // test.
    void SetUp() override {
        test::ApplicationQt();
        test::NoyauPret();
        test::EtatDeDepart();
    }

    // Passes the installation root and its user folder; the result is false when start-up has to
    // stop.
    bool Initialiser() { return InitialiserFichiers(installation.Racine(), installation.Chemin("utilisateur")); }

    // Deletes a file, or, when QFile::remove fails because the path is a folder, removes that
    // folder with its contents.
    void Supprimer(std::string_view relatif) const {
        const QString chemin = VersQString(installation.Chemin(relatif));
        if (!QFile::remove(chemin)) QDir(chemin).removeRecursively();
    }

    // Rewrites LesChemins.txt with its header line and the three folder keys, each line ended by
    // CRLF; e.g. Chemins("classes", "profs", "ex") yields #RepertoireClasses=classes,
    // #RepertoireProfs=profs, #RepertoireExercices=ex.
    void Chemins(std::string_view classes, std::string_view profs, std::string_view exercices) const {
        installation.Ecrire("Ressources/LesChemins.txt",
                            "#textes_quorvin=\r\n#RepertoireClasses=" + std::string(classes) + "\r\n#RepertoireProfs=" +
                                std::string(profs) + "\r\n#RepertoireExercices=" + std::string(exercices) + "\r\n");
    }

    // Ordinary messages in the order shown; system messages are kept apart in messagesSysteme.
    const std::vector<Message>& Messages() const { return repondeur.messages.Vues(); }

    test::InstallationTemporaire installation;
    test::RepondeurScripte repondeur;
};

// A full tree starts without any message, sets the global paths inside the root, creates the three
// data folders, runs in mode 'M' without an establishment file, and loads the French texts and
// default fonts.
TEST_F(Installation, InstallationCompleteEnFrancais) {
    installation.Complete();
    ASSERT_TRUE(Initialiser());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(RepApplication, installation.Racine());
    EXPECT_EQ(RepRessources, installation.Chemin("Ressources"));
    EXPECT_EQ(RepAlgebre, installation.Chemin("algebre"));
    EXPECT_EQ(RepClasses, installation.Chemin("classes"));
    EXPECT_EQ(RepProfs, installation.Chemin("profs"));
    EXPECT_EQ(RepExercices, installation.Chemin("exercices"));
    EXPECT_EQ(FichierEtablissement, installation.Chemin("classes/Etablissement.zud"));
    EXPECT_EQ(ModePoste, 'M');
    for (const char* d : {"classes", "profs", "exercices"})
        EXPECT_TRUE(QDir(VersQString(installation.Chemin(d))).exists()) << d;
    EXPECT_EQ(CodeLangue(), "fr");
    EXPECT_EQ(LangueDefaut, "fr");
    EXPECT_EQ(TexteDeCle("annuler"), "Annuler");
    EXPECT_EQ(TexteLangue("attention"), "Attention");
    EXPECT_EQ(Polices().mathEtapes.pointSize(), 18);
}

// Textes.txt is layered over Textes-en.txt: a key it defines wins, while keys it lacks still
// resolve from the English file.
TEST_F(Installation, LaCoucheDeRepliGardeLesClesQueTextesTxtNeDefinitPas) {
    installation.Complete();
    installation.Ecrire("Ressources/Textes.txt", "#textes_quorvin=\r\n#CodeLangue=fr\r\n#annuler=Abandonner\r\n");
    ASSERT_TRUE(Initialiser());
    EXPECT_EQ(TexteDeCle("annuler"), "Abandonner");
    EXPECT_EQ(TexteDeCle("oui"), "Yes");  // from Textes-en.txt
}

// With the English file removed, keys missing from Textes.txt come from French, and an unknown
// language code is still reported as written.
TEST_F(Installation, SansTextesEnLeFrancaisSertDeRepli) {
    installation.Complete();
    Supprimer("Ressources/Textes-en.txt");
    installation.Ecrire("Ressources/Textes.txt", "#textes_quorvin=\r\n#CodeLangue=xx\r\n");
    ASSERT_TRUE(Initialiser());
    EXPECT_EQ(TexteDeCle("oui"), "Oui");
    EXPECT_EQ(CodeLangue(), "xx");
}

// A texts copy in the user folder is read before Ressources/Textes.txt, so its English code takes
// effect.
TEST_F(Installation, LaCopieDeLUtilisateurEstLueDAbord) {
    installation.Complete();
    installation.Ecrire("utilisateur/Textes.txt", Donnee("Ressources/Textes-en.txt"));
    ASSERT_TRUE(Initialiser());
    EXPECT_EQ(CodeLangue(), "en");
}

// Without Textes.txt the language dialog opens once with a bilingual title, and the chosen
// language's file is copied unchanged into Textes.txt before the texts are loaded.
TEST_F(Installation, SansTextesTxtLaLangueSeChoisitDAbord) {
    installation.Complete();
    Supprimer("Ressources/Textes.txt");
    repondeur.langues.Ajouter({true, "fr"});
    ASSERT_TRUE(Initialiser());
    ASSERT_EQ(repondeur.langues.Vues().size(), 1u);
    EXPECT_EQ(repondeur.langues.Vues()[0].titre,
              std::string("Quorvin: choose your language \x96 choisissez votre langue"));
    EXPECT_EQ(installation.Lire("Ressources/Textes.txt"), Donnee("Ressources/Textes-fr.txt"));
    EXPECT_EQ(CodeLangue(), "fr");
    EXPECT_EQ(LangueDefaut, "fr");
}

// With no queued language answer the choice yields nothing, so start-up fails and the last message
// names the missing Textes.txt.
TEST_F(Installation, SansTextesTxtNiChoixLeProgrammeSArrete) {
    installation.Complete();
    Supprimer("Ressources/Textes.txt");
    EXPECT_FALSE(Initialiser());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().texte, MessageFichierAbsent(installation.Chemin("Ressources/Textes.txt")));
    EXPECT_EQ(Messages().back().titre, "Warning");
}

// Both messages give French then English, with lines separated by carriage returns and a blank
// line between the two languages.
TEST_F(Installation, MessagesDesFichiersEtRepertoiresAbsents) {
    EXPECT_EQ(MessageRepertoireAbsent("/x/Ressources"),
              "Le r\xE9pertoire n'existe pas :\r/x/Ressources\rL'application n'est pas bien install\xE9"
              "e\r\r"
              "The directory does not exist:\r/x/Ressources\rThe application is not correctly installed");
    EXPECT_EQ(MessageFichierAbsent("/x/LesChemins.txt"),
              "Le fichier n'existe pas :\r/x/LesChemins.txt\rL'application n'est pas bien install\xE9"
              "e\r\r"
              "The file does not exist:\r/x/LesChemins.txt\rThe application is not correctly installed");
}

// Only the algebre folder exists, so Ressources is missing; the report goes to the system channel
// alone, with no ordinary message.
TEST_F(Installation, SansRessourcesMessageDuSystemeEtArret) {
    installation.CreerRepertoire("algebre");
    EXPECT_FALSE(Initialiser());
    ASSERT_EQ(repondeur.messagesSysteme.Vues().size(), 1u);
    EXPECT_EQ(repondeur.messagesSysteme.Vues()[0], MessageRepertoireAbsent(installation.Chemin("Ressources")));
    EXPECT_TRUE(Messages().empty());
}

// A missing LesChemins.txt stops start-up with one warning, before any data folder is created.
TEST_F(Installation, SansLesCheminsAvertissementEtArret) {
    installation.Complete();
    Supprimer("Ressources/LesChemins.txt");
    EXPECT_FALSE(Initialiser());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].titre, "Attention");
    EXPECT_EQ(Messages()[0].texte, MessageFichierAbsent(installation.Chemin("Ressources/LesChemins.txt")));
    EXPECT_FALSE(QDir(VersQString(installation.Chemin("classes"))).exists());
}

// A missing algebre folder is reported through the system channel and also stops start-up before
// any data folder is made.
TEST_F(Installation, SansAlgebreMessageDuSystemeEtArret) {
    installation.Complete();
    Supprimer("algebre");
    EXPECT_FALSE(Initialiser());
    ASSERT_EQ(repondeur.messagesSysteme.Vues().size(), 1u);
    EXPECT_EQ(repondeur.messagesSysteme.Vues()[0], MessageRepertoireAbsent(installation.Chemin("algebre")));
    EXPECT_FALSE(QDir(VersQString(installation.Chemin("classes"))).exists());
}

// 'bloque' is a plain file, so no folder can be made under it: start-up stops with the creation
// error, followed by the installation message that joins two texts with a blank line.
TEST_F(Installation, RepertoireDesClassesImpossibleArreteLeProgramme) {
    installation.Complete();
    installation.Ecrire("bloque", "un fichier");
    Chemins("bloque/classes", "profs", "exercices");
    EXPECT_FALSE(Initialiser());
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].texte,
              "Impossible de cr\xE9"
              "er le r\xE9pertoire : " +
                  installation.Chemin("bloque/classes"));
    EXPECT_EQ(Messages()[1].titre, "Attention");
    EXPECT_EQ(Messages()[1].texte, TexteDeCle("appliMalInstallee") + "\r\r" + TexteDeCle("utilisezAdmin"));
}

// A paths file holding only the profs key still makes start-up fail with a warning, and no root
// entry matching _* is created.
TEST_F(Installation, CleDeCheminAbsenteNeCreeRienDAutre) {
    installation.Complete();
    installation.Ecrire("Ressources/LesChemins.txt", "#textes_quorvin=\r\n#RepertoireProfs=profs\r\n");
    EXPECT_FALSE(Initialiser());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().titre, "Attention");
    EXPECT_EQ(QDir(VersQString(installation.Racine())).entryList({QStringLiteral("_*")}), QStringList());
}

// Unlike the classes folder, an exercises folder that cannot be created costs only one message:
// start-up succeeds and RepExercices becomes the home directory.
TEST_F(Installation, ExercicesImpossiblesDonnentLeRepertoireMaison) {
    installation.Complete();
    installation.Ecrire("bloque", "un fichier");
    Chemins("classes", "profs", "bloque/exercices");
    ASSERT_TRUE(Initialiser());
    EXPECT_EQ(RepExercices, RepertoireMaison());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].texte,
              "Impossible de cr\xE9"
              "er le r\xE9pertoire : " +
                  installation.Chemin("bloque/exercices"));
}

// Absolute paths are kept as written, relative ones are resolved against the root, and backslashes
// become slashes. The exercises path climbs out of the root with .. and back in by the root's own
// name, so ex is created inside it.
TEST_F(Installation, CheminsAbsolusEtAntislashs) {
    installation.Complete();
    const std::string ailleurs = installation.Chemin("ailleurs");
    Chemins(ailleurs + "/classes", "donnees\\profs", "..\\" + SansRepertoires(installation.Racine()) + "\\ex");
    ASSERT_TRUE(Initialiser());
    EXPECT_EQ(RepClasses, ailleurs + "/classes");
    EXPECT_EQ(RepProfs, installation.Chemin("donnees/profs"));
    EXPECT_TRUE(QDir(VersQString(RepProfs)).exists());
    EXPECT_TRUE(QDir(VersQString(installation.Chemin("ex"))).exists());
}

// An Etablissement.zud file in the classes folder switches the post to mode 'S'.
TEST_F(Installation, FichierDEtablissementDonneLeModeServeur) {
    installation.Complete();
    installation.Ecrire("classes/Etablissement.zud", "()\r\n");
    ASSERT_TRUE(Initialiser());
    EXPECT_EQ(ModePoste, 'S');
}

// Each check succeeds only on the right kind of entry; the two failing checks give one ordinary
// message and one system message.
TEST_F(Installation, VerifierFichierEtRepertoire) {
    installation.Ecrire("present.txt", "x");
    EXPECT_TRUE(VerifierFichier(installation.Chemin("present.txt")));
    EXPECT_TRUE(VerifierRepertoire(installation.Racine()));
    EXPECT_FALSE(VerifierFichier(installation.Racine()));  // a directory is not a file
    EXPECT_FALSE(VerifierRepertoire(installation.Chemin("present.txt")));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(repondeur.messagesSysteme.Vues().size(), 1u);
}

}  // namespace
}  // namespace quorvin
