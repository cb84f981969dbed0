// The whole program run as a process: on the bundled installation data, its
// main window shown then closed, it ends cleanly (any leak or sanitizer
// report would make its exit status non-zero) and writes nothing but its
// working directories; installed by CMake, it finds its installation from
// the link in "bin".
#include <gtest/gtest.h>

#include "core/FichiersOctets.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/demarrage/ProgrammeLance.h"

namespace quorvin {
namespace {

TEST(ProcessusProgramme, DemarreMontreSaFenetreEtSeTermineProprement) {
    const test::InstallationTemporaire installation;
    installation.Complete();
    installation.CopierAlgebre();
    auto attendu = installation.Instantane();
    for (const char* repertoire : {"classes/", "profs/", "exercices/"}) attendu[repertoire] = "";

    const test::ProgrammeLance programme;
    const test::Execution e = programme.Executer({"--root", installation.Racine(), "--quit-after-start"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_EQ(e.sortie, "");
    EXPECT_EQ(e.erreurs.find("Sanitizer"), std::string::npos) << e.erreurs;
    EXPECT_EQ(installation.Instantane(), attendu);
}

TEST(ProcessusProgramme, LInstallationSeTrouveDepuisLeLienDeBin) {
    const test::InstallationTemporaire prefixe;
    const test::ProgrammeLance programme;
    const test::Execution installation =
        programme.Executer(QV_CMAKE, {"--install", QV_CONSTRUCTION, "--prefix", prefixe.Racine()});
    ASSERT_EQ(installation.code, 0) << installation.erreurs;
    for (const char* fichier : {"Ressources/Textes.txt", "Ressources/LesChemins.txt", "algebre/operateurs.zud",
                                "algebre/calculs_user.psi", "algebre/classes.zud"})
        EXPECT_EQ(prefixe.Lire("lib/quorvin-editeur/" + std::string(fichier)), test::Donnee(fichier)) << fichier;
    // The icon: beside the program for its windows, in the desktop's theme
    // for its desktop entry.
    EXPECT_EQ(prefixe.Lire("lib/quorvin-editeur/icones/quorvin-editeur-256.png"),
              test::Donnee("icones/quorvin-editeur-256.png"));
    EXPECT_EQ(prefixe.Lire("share/icons/hicolor/16x16/apps/quorvin-editeur.png"),
              test::Donnee("icones/quorvin-editeur-16.png"));
    EXPECT_NE(prefixe.Lire("share/applications/quorvin-editeur.desktop").find("\nIcon=quorvin-editeur\n"),
              std::string::npos);

    const test::Execution zud =
        programme.Executer(prefixe.Chemin("bin/quorvin-zud"), {prefixe.Chemin("lib/quorvin-editeur/algebre/calculs_user.psi")});
    EXPECT_EQ(zud.code, 0) << zud.sortie << zud.erreurs;

    const test::Execution e = programme.Executer(prefixe.Chemin("bin/quorvin-editeur"), {"--check-install"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_TRUE(e.sortie.find("installation:      " + prefixe.Chemin("lib/quorvin-editeur") + "\n") !=
                std::string::npos)
        << e.sortie;
}

// The build tree's desktop entry starts the program built beside it, with
// the icon laid there.
TEST(ProcessusProgramme, LEntreeDeBureauNommeLeProgrammeEtSonIcone) {
    std::string entree;
    ASSERT_EQ(LireOctetsFichier(QV_CONSTRUCTION "/quorvin-editeur.desktop", entree), LectureOctets::lue);
    EXPECT_NE(entree.find("\nExec=\"" QV_PROGRAMME "\" %f\n"), std::string::npos) << entree;
    const std::string icone = QV_CONSTRUCTION "/icones/quorvin-editeur-256.png";
    EXPECT_NE(entree.find("\nIcon=" + icone + "\n"), std::string::npos) << entree;
    std::string image;
    EXPECT_EQ(LireOctetsFichier(icone, image), LectureOctets::lue);
}

}  // namespace
}  // namespace quorvin
