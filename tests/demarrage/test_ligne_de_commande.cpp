/*
 * Checks command-line parsing in two ways. One calls LireLigneDeCommande directly over a table of
 * cases. The other runs the program to see its help, version and error output and its exit codes.
 * Each case gives the arguments after the program name, with the expected action, installation
 * root and quit-after-start flag.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "app/Codec.h"
#include "programme/LigneDeCommande.h"
#include "tests/demarrage/ProgrammeLance.h"

namespace quorvin {
namespace {

using Action = OptionsDemarrage::Action;

struct CasOptions {
    const char* nom;
    QStringList arguments;
    Action action;
    std::string racine;
    bool quitter;
};

// Lets GoogleTest print a failing case by its name instead of its raw bytes.
void PrintTo(const CasOptions& cas, std::ostream* sortie) { *sortie << cas.nom; }

class LigneDeCommande : public testing::TestWithParam<CasOptions> {
protected:
    static void SetUpTestSuite() {
        QCoreApplication::setApplicationName(QStringLiteral("quorvin-editeur"));
        // Set once before any case, because the parser runs in this process.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    }
};

TEST_P(LigneDeCommande, Lue) {
    // The program name is put in front because the parser takes the whole argv list.
    const OptionsDemarrage o =
        LireLigneDeCommande(QStringList{QStringLiteral("quorvin-editeur")} + GetParam().arguments);
    EXPECT_EQ(o.action, GetParam().action);
    EXPECT_EQ(o.racine, GetParam().racine);
    EXPECT_EQ(o.quitterApresDemarrage, GetParam().quitter);
}

// The working directory: a relative --root is resolved against it and normalised, so inst/../q
// becomes this path followed by /q.
const std::string kCourant = DepuisQString(QDir::currentPath());

// A trailing slash on --root is dropped, and --help wins over an option placed before it. An
// unknown option, --root with no directory, or a second bare argument each give erreur with an
// empty root.
INSTANTIATE_TEST_SUITE_P(
    Cas, LigneDeCommande,
    testing::Values(CasOptions{"sansArgument", {}, Action::programme, "", false},
                    CasOptions{"racineAbsolue", {"--root", "/opt/q/"}, Action::programme, "/opt/q", false},
                    CasOptions{"racineRelative", {"--root=inst/../q"}, Action::programme, kCourant + "/q", false},
                    CasOptions{"verification", {"--check-install", "--root", "/q"}, Action::verification, "/q", false},
                    CasOptions{"quitterApresDemarrage", {"--quit-after-start"}, Action::programme, "", true},
                    CasOptions{"aideCourte", {"-h"}, Action::aide, "", false},
                    CasOptions{"aideAvantTout", {"--check-install", "--help"}, Action::aide, "", false},
                    CasOptions{"version", {"--version"}, Action::version, "", false},
                    CasOptions{"optionInconnue", {"--racine", "/q"}, Action::erreur, "", false},
                    CasOptions{"racineSansRepertoire", {"--root"}, Action::erreur, "", false},
                    CasOptions{"argumentEnTrop", {"a.exo", "b.exo"}, Action::erreur, "", false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(LigneDeCommandeDeveloppeur, OffreLaFenetreDeRaisonnement) {
    QCoreApplication::setApplicationName(QStringLiteral("quorvin-editeur"));
    EXPECT_TRUE(LireLigneDeCommande({QStringLiteral("quorvin-editeur"), QStringLiteral("--developer")}).developpeur);
    // Without --developer the flag is false.
    EXPECT_FALSE(LireLigneDeCommande({QStringLiteral("quorvin-editeur")}).developpeur);
}

TEST(LigneDeCommandeDuProgramme, AideVersionEtErreurs) {
    const test::ProgrammeLance programme;
    const test::Execution aide = programme.Executer({"--help"});
    EXPECT_EQ(aide.code, 0);
    EXPECT_TRUE(aide.sortie.starts_with("Usage: quorvin-editeur [options] [FILE | IN OUT]\n")) << aide.sortie;
    for (const char* option : {"-h, --help", "-v, --version", "--root <DIR>", "--check-install", "--convert",
                               "--export-csv", "--quit-after-start", "--developer"})
        EXPECT_NE(aide.sortie.find(option), std::string::npos) << option;

    const test::Execution version = programme.Executer({"--version"});
    EXPECT_EQ(version.code, 0);
    // The version printed by the process is the QV_VERSION compiled into it, not the 1.2.3 set in
    // this process.
    EXPECT_EQ(version.sortie, "quorvin-editeur " QV_VERSION "\n");

    const test::Execution inconnue = programme.Executer({"--racine"});
    // An unknown option ends with exit code 2, nothing on standard output, and the message plus a
    // hint on standard error.
    EXPECT_EQ(inconnue.code, 2);
    EXPECT_EQ(inconnue.sortie, "");
    EXPECT_EQ(inconnue.erreurs,
              "quorvin-editeur: Unknown option 'racine'.\nTry 'quorvin-editeur --help' for more information.\n");

    const test::Execution enTrop = programme.Executer({"a.exo", "b.exo"});
    EXPECT_EQ(enTrop.code, 2);
    // Only the second bare argument is named as unexpected.
    EXPECT_TRUE(enTrop.erreurs.starts_with("quorvin-editeur: unexpected argument 'b.exo'\n")) << enTrop.erreurs;
}

}  // namespace
}  // namespace quorvin
