// `quorvin-editeur --convert IN OUT` and `--export-csv IN OUT` run as
// processes on a scratch installation: a version-1 list written as a
// version-3 list, a list's grid as CSV, and the messages of the files they
// cannot read.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>

#include "core/FichiersOctets.h"
#include "programme/LigneDeCommande.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/demarrage/ProgrammeLance.h"

namespace quorvin {
namespace {

// Parsing only: LireLigneDeCommande is called in this process, and no program is started.
TEST(LigneDeCommandeConversion, VeutLaListeALireEtLeFichierAEcrire) {
    QCoreApplication::setApplicationName(QStringLiteral("quorvin-editeur"));
    const QString programme = QStringLiteral("quorvin-editeur");
    const OptionsDemarrage o = LireLigneDeCommande({programme, "--convert", "a.exo", "b.exo"});
    EXPECT_EQ(o.action, OptionsDemarrage::Action::conversion);
    EXPECT_EQ(o.entree, "a.exo");
    EXPECT_EQ(o.sortie, "b.exo");
    // Each command needs exactly two file names. One name is an error, and so are two bare names
    // with no command, since only one file can be opened.
    EXPECT_EQ(LireLigneDeCommande({programme, "--convert", "a.exo"}).action, OptionsDemarrage::Action::erreur);
    EXPECT_EQ(LireLigneDeCommande({programme, "a.exo", "b.exo"}).action, OptionsDemarrage::Action::erreur);

    const OptionsDemarrage csv = LireLigneDeCommande({programme, "--export-csv", "a.exo", "a.csv"});
    EXPECT_EQ(csv.action, OptionsDemarrage::Action::exportationCSV);
    EXPECT_EQ(csv.sortie, "a.csv");
    EXPECT_EQ(LireLigneDeCommande({programme, "--export-csv", "a.exo"}).action, OptionsDemarrage::Action::erreur);
    // The two commands together are refused even when two names follow.
    EXPECT_EQ(LireLigneDeCommande({programme, "--export-csv", "--convert", "a.exo", "b"}).action,
              OptionsDemarrage::Action::erreur);

    // A single bare argument is the file to open, kept exactly as given; with no argument the file
    // name is empty.
    const OptionsDemarrage ouverture = LireLigneDeCommande({programme, "/tmp/listes/a.exo"});
    EXPECT_EQ(ouverture.action, OptionsDemarrage::Action::programme);
    EXPECT_EQ(ouverture.fichier, "/tmp/listes/a.exo");
    EXPECT_EQ(LireLigneDeCommande({programme}).fichier, "");
}

// A list of the test data of exercise lists.
std::string OctetsListe(std::string_view nom) {
    std::string contenu;
    // QV_LISTES is a directory path fixed when the tests are built. A failed read is reported, but
    // the test goes on with whatever contenu holds.
    EXPECT_EQ(LireOctetsFichier(QV_LISTES "/" + std::string(nom), contenu), LectureOctets::lue) << nom;
    return contenu;
}

class Conversion : public testing::Test {
protected:
    // Each test gets a fresh complete installation with the algebra data copied in, and programme_
    // brings its own scratch home.
    Conversion() {
        installation_.Complete();
        installation_.CopierAlgebre();
    }
    test::Execution Convertir(std::string_view entree, std::string_view sortie,
                              const char* commande = "--convert") const {
        // Every run names the installation with --root and passes the paths of both files resolved
        // inside it.
        return programme_.Executer(
            {"--root", installation_.Racine(), commande, installation_.Chemin(entree), installation_.Chemin(sortie)});
    }

    test::InstallationTemporaire installation_;
    test::ProgrammeLance programme_;
};

TEST_F(Conversion, EcritUneListeDeVersion1EnVersion3) {
    installation_.Ecrire("ancienne.exo", OctetsListe("ancienne.exo"));
    const test::Execution e = Convertir("ancienne.exo", "nouvelle.exo");
    EXPECT_EQ(e.code, 0) << e.erreurs;
    // As the window saves it, but without the duration it would add.
    std::string attendu = OctetsListe("ancienne-convertie.exo");
    // The expected file holds this duration entry, which the command does not write. Its first
    // occurrence is cut out to get the exact bytes.
    const std::string_view duree = "\r\n [DureeDuTest 0]";
    attendu.erase(attendu.find(duree), duree.size());
    EXPECT_EQ(installation_.Lire("nouvelle.exo"), attendu);
    // The report names the input with its version and lists each exercise with its number, kind
    // and section count. It then names the output with its version and mode.
    EXPECT_EQ(e.sortie, installation_.Chemin("ancienne.exo") +
                            ": version 1, converted\n"
                            "  1. exercice\n"
                            "  2. Probleme, 2 sections\n"
                            "  3. Probleme, 1 section\n"
                            "  4. Probleme, 3 sections\n" +
                            installation_.Chemin("nouvelle.exo") + ": version 3, mixte\n");
}

// The list commands use the list document alone: they run where the window
// toolkit cannot start.
TEST_F(Conversion, SansAucunEcranNiBoiteAOutilsGraphique) {
    // Runs from here on use the xcb platform with no DISPLAY, where starting the window toolkit
    // would stop the program at once.
    programme_.SansAucunEcran();
    installation_.Ecrire("ancienne.exo", OctetsListe("ancienne.exo"));
    const test::Execution conversion = Convertir("ancienne.exo", "nouvelle.exo");
    EXPECT_EQ(conversion.code, 0) << conversion.erreurs;
    const test::Execution csv = Convertir("nouvelle.exo", "nouvelle.csv", "--export-csv");
    EXPECT_EQ(csv.code, 0) << csv.erreurs;
    // The CSV bytes are Windows-1252 (\xE9 for é), and each row ends with a semicolon and CRLF.
    EXPECT_TRUE(installation_.Lire("nouvelle.csv").starts_with("D\xE9velopper;(x+2)^2;\r\n"));
}

// Three inputs that fail for different reasons: a document of another kind, a missing file, and a
// list that stops partway through.
TEST_F(Conversion, UnFichierIllisibleLaisseLaSortieIntacte) {
    installation_.Ecrire("sortie.exo", "avant");
    installation_.Ecrire("feuille.alg", ";FeuilleDeCalculs;2;\r\n()\r\n");
    installation_.Ecrire("cassee.exo", ";ListeExercices;3;mixte;\r\n{[Type ListeExercices\r\n");
    struct Cas {
        const char* entree;
        std::string message;
    };
    for (const Cas& cas :
         {Cas{"feuille.alg", "Ce fichier n'est pas une liste d'exercices.\n"},
          Cas{"absente.exo", "Le fichier " + installation_.Chemin("absente.exo") +
                                 " n'a pas pu être ouvert comme liste d'exercices.\nLe fichier n'existe pas\n"},
          Cas{"cassee.exo", "Le fichier " + installation_.Chemin("cassee.exo") +
                                " n'a pas pu être ouvert comme liste d'exercices.\n"}}) {
        const test::Execution e = Convertir(cas.entree, "sortie.exo");
        EXPECT_NE(e.code, 0) << cas.entree;
        // Compared with starts_with, so any further detail after the expected message is allowed.
        EXPECT_TRUE(e.erreurs.starts_with(cas.message)) << e.erreurs;
        EXPECT_EQ(e.sortie, "");
        // Written before the loop, this output must still read "avant" after each failed run: a
        // refused input leaves the output untouched.
        EXPECT_EQ(installation_.Lire("sortie.exo"), "avant");
    }
}

TEST_F(Conversion, GardeLeModeEtLaDureeTelsQuels) {
    // A version-1 list in test mode with a duration. The conversion must keep the mode word
    // exercice in the header and both entries in the body.
    installation_.Ecrire("test.exo", ";ListeExercices;1;exercice;\r\n{[Type ListeExercices] [ModeExecution test] "
                                     "[DureeDuTest 90] [Exercices ({[Type ExerciceFormel] [consigne \"a\"]})]}\r\n");
    const test::Execution e = Convertir("test.exo", "test3.exo");
    EXPECT_EQ(e.code, 0) << e.erreurs;
    const std::string ecrit = installation_.Lire("test3.exo");
    EXPECT_TRUE(ecrit.starts_with(";ListeExercices;3;exercice;\r\n")) << ecrit;
    EXPECT_NE(ecrit.find("[ModeExecution test]\r\n [DureeDuTest 90]\r\n"), std::string::npos) << ecrit;
}

TEST_F(Conversion, ExporteLaGrilleEnCSV) {
    installation_.Ecrire("mixte.exo", OctetsListe("mixte.exo"));
    const test::Execution e = Convertir("mixte.exo", "mixte.csv", "--export-csv");
    EXPECT_EQ(e.code, 0) << e.erreurs;
    // One CSV line for each grid row. An empty cell is written as a single space, and the leading
    // spaces of a cell are kept.
    EXPECT_EQ(installation_.Lire("mixte.csv"),
              "Calculer;3/4+1/6;\r\n\xC9quation; ;\r\nSeule : R\xE9soudre <<3x-1=2x+4>>;  x=5;\r\n"
              "D\xE9velopper;(2x-1)^2;\r\n");
    installation_.Ecrire("sortie.csv", "avant");
    // A missing input also fails with the export command, leaving the existing output as it was.
    EXPECT_NE(Convertir("absente.exo", "sortie.csv", "--export-csv").code, 0);
    EXPECT_EQ(installation_.Lire("sortie.csv"), "avant");
}

TEST_F(Conversion, UnProblemeMalFormeEstRefuseAvecSonMessage) {
    // The malformed part is [Sections 7]. Both commands must exit with code 1, quote it in their
    // message, and create no output file.
    installation_.Ecrire("sections.exo", ";ListeExercices;3;mixte;\r\n{[Type ListeExercices] [Exercices ("
                                         "{[Type Probleme] [titre \"P\"] [Sections 7]})]}\r\n");
    for (const char* commande : {"--convert", "--export-csv"}) {
        const test::Execution e = Convertir("sections.exo", "sortie", commande);
        EXPECT_EQ(e.code, 1) << commande << e.erreurs;
        EXPECT_NE(e.erreurs.find("[Sections 7]"), std::string::npos) << e.erreurs;
        // The output was never created, so Lire is expected to report it as absent.
        EXPECT_EQ(installation_.Lire("sortie"), "<absent>");
    }
}

TEST_F(Conversion, UneSortieEnLectureSeuleEstGardeeEtLaRaisonDite) {
    installation_.Ecrire("mixte.exo", OctetsListe("mixte.exo"));
    installation_.Ecrire("ro.exo", "avant");
    const std::filesystem::path ro(installation_.Chemin("ro.exo"));
    // Read-only for everyone (0444). The write must fail with the system's reason and change
    // neither the contents nor the mode.
    std::filesystem::permissions(ro, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
    for (const char* commande : {"--convert", "--export-csv"}) {
        const test::Execution e = Convertir("mixte.exo", "ro.exo", commande);
        EXPECT_EQ(e.code, 1) << commande;
        EXPECT_NE(e.erreurs.find("Permission denied"), std::string::npos) << e.erreurs;
        EXPECT_EQ(installation_.Lire("ro.exo"), "avant");
        // The mode is checked too: the program must not make the file writable to get past the
        // error.
        EXPECT_EQ(std::filesystem::status(ro).permissions(), std::filesystem::perms(0444)) << commande;
    }
}

// File names outside Windows-1252 keep their characters from the command
// line to the disk and to the report.
TEST_F(Conversion, DesCheminsEnCyrilliqueRestentIntacts) {
    // The Cyrillic directory and file names go to the program as UTF-8 arguments and must come
    // back unchanged on disk and in the report.
    installation_.Ecrire("Папка/ancienne.exo", OctetsListe("ancienne.exo"));
    const test::Execution e = Convertir("Папка/ancienne.exo", "Папка/новая.exo");
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_TRUE(installation_.Lire("Папка/новая.exo").starts_with(";ListeExercices;3;mixte;"));
    EXPECT_TRUE(e.sortie.starts_with(installation_.Chemin("Папка/ancienne.exo") + ": version 1")) << e.sortie;
}

TEST_F(Conversion, EcritAuTraversDUnLienSymbolique) {
    installation_.Ecrire("mixte.exo", OctetsListe("mixte.exo"));
    installation_.Ecrire("vraie.exo", "avant");
    // The link's target is relative, so it resolves against the link's own directory.
    std::filesystem::create_symlink("vraie.exo", installation_.Chemin("lien.exo"));
    EXPECT_EQ(Convertir("mixte.exo", "lien.exo").code, 0);
    // After the write the link is still a link, and the new list has gone into the file it points
    // to.
    EXPECT_TRUE(std::filesystem::is_symlink(installation_.Chemin("lien.exo")));
    EXPECT_TRUE(installation_.Lire("vraie.exo").starts_with(";ListeExercices;3;mixte;"));
}

}  // namespace
}  // namespace quorvin
