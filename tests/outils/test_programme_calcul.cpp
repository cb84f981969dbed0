// quorvin-calcul run as a process, as a teacher runs it: its exit statuses,
// its batch runs from a file and from the standard input, its installation
// found beside its own file through a link, or given with --root.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvin {
namespace {

namespace fs = std::filesystem;

// code keeps -1 when the process did not exit normally, as when it is stopped by a signal.
struct Execution {
    int code = -1;
    std::string sortie;
    std::string erreurs;
};

// Reads the whole file in binary, so line endings and bytes reach the comparisons unchanged.
std::string Lire(const fs::path& chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    std::ostringstream texte;
    texte << flux.rdbuf();
    return texte.str();
}

// Quotes one argument for the shell: each single quote becomes '\'' and the whole is wrapped in
// single quotes, so "it's" becomes 'it'\''s'.
std::string Guillemets(const std::string& argument) {
    std::string r = "'";
    for (char c : argument) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

class ProgrammeCalcul : public testing::Test {
protected:
    // The folder name joins the process id and the test name, so tests running in parallel or one
    // after another never share files. The destructor removes the folder.
    ProgrammeCalcul() {
        dossier_ = fs::temp_directory_path() / ("quorvin-calcul-" + std::to_string(::getpid()) + "-" +
                                                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dossier_);
    }
    ~ProgrammeCalcul() override { fs::remove_all(dossier_); }

    // Standard input is always redirected from the "entree" file, written even when empty, so the
    // program never waits on the terminal. Standard output and standard error go to their own
    // files and are read back after the run, and the default program path is QV_CALCUL.
    Execution Executer(const std::vector<std::string>& arguments, const std::string& entree = {},
                       const std::string& programme = QV_CALCUL) const {
        std::ofstream(dossier_ / "entree", std::ios::binary) << entree;
        std::string commande = Guillemets(programme);
        for (const std::string& a : arguments) commande += " " + Guillemets(a);
        commande += " < " + Guillemets((dossier_ / "entree").string()) + " > " +
                    Guillemets((dossier_ / "sortie").string()) + " 2> " + Guillemets((dossier_ / "erreurs").string());
        // std::system runs the command line through the shell, which is why every piece is quoted.
        const int statut = std::system(commande.c_str());
        return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, Lire(dossier_ / "sortie"), Lire(dossier_ / "erreurs")};
    }

    fs::path dossier_;
};

// Run as a process with one command, the program prints one field per line, unlike the
// tab-separated lines of the batch.
TEST_F(ProgrammeCalcul, UneCommande) {
    const Execution e = Executer({"valeur", "rac8"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_EQ(e.sortie,
              "ValNumReelle: 2.8284271247461901\nValNumInteger: non_entier\nDecompQ: non_exacte\n"
              "DecompQRac: a=0 b=2 alpha=2\n");
    const Execution n = Executer({"normale", "(x^2-1)/(x+1)"});
    EXPECT_EQ(n.code, 0);
    EXPECT_NE(n.sortie.find("FractionNormale: {x^2-1}/{x+1}\n"), std::string::npos) << n.sortie;
}

// Status 2 marks usage and reading faults: an unreadable expression with empty output, an unknown
// command, a missing argument, no arguments at all, or a batch file that is missing or not given.
// Status 1 marks an engine that cannot be set up from the --root folder, and the message names
// operateurs.zud.
TEST_F(ProgrammeCalcul, StatutsDeSortie) {
    const Execution illisible = Executer({"valeur", "2+)"});
    EXPECT_EQ(illisible.code, 2);
    EXPECT_TRUE(illisible.sortie.empty());
    EXPECT_FALSE(illisible.erreurs.empty());
    EXPECT_EQ(Executer({"inconnue", "1"}).code, 2);
    EXPECT_EQ(Executer({"valeur"}).code, 2);
    EXPECT_EQ(Executer({}).code, 2);
    EXPECT_EQ(Executer({"--lot"}).code, 2);
    EXPECT_EQ(Executer({"--lot", (dossier_ / "absent").string()}).code, 2);
    const Execution sansInstallation = Executer({"--root", dossier_.string(), "valeur", "1"});
    EXPECT_EQ(sansInstallation.code, 1);
    EXPECT_NE(sansInstallation.erreurs.find("operateurs.zud"), std::string::npos) << sansInstallation.erreurs;
}

// A verdict answers through the exit status too, and its reason in the
// installation's language texts.
TEST_F(ProgrammeCalcul, VerdictsDEquivalence) {
    // "oui" exits 0 and "non" exits 1, followed by the French text of its reason. An unreadable
    // expression, or --type without a value, exits 2.
    const Execution oui = Executer({"equiv", "Equiv", "0,1+0,2", "0,3"});
    EXPECT_EQ(oui.code, 0) << oui.erreurs;
    EXPECT_EQ(oui.sortie, "oui\n");
    const Execution non = Executer({"--langue", "fr", "equiv", "Equiv", "x/x", "1"});
    EXPECT_EQ(non.code, 1) << non.erreurs;
    EXPECT_EQ(non.sortie, "non\nLes deux expressions ne sont pas définies pour les mêmes valeurs.\n");
    EXPECT_EQ(Executer({"equiv", "Equiv", "2+)", "1"}).code, 2);
    EXPECT_EQ(Executer({"equiv", "Equiv", "x", "x", "--type"}).code, 2);
    // etape exits 0 even when its verdict is non_equivalentes.
    const Execution etape = Executer({"etape", "2x=4", "x=3", "--type", "TpbResoudre"});
    EXPECT_EQ(etape.code, 0) << etape.erreurs;
    EXPECT_EQ(etape.sortie, "2 non_equivalentes\n");
}

// Each option, command synopsis and the exit-status section must appear somewhere in the --help
// output.
TEST_F(ProgrammeCalcul, AideListeLesCommandes) {
    const Execution e = Executer({"--help"});
    EXPECT_EQ(e.code, 0);
    for (const char* mot : {"--lot", "--echange", "--root", "--langue", "valeur EXPR", "normale EXPR",
                            "type TYPE EXPR [--profil general|strict]", "Exit status"})
        EXPECT_NE(e.sortie.find(mot), std::string::npos) << mot;
}

// "-" reads the batch from standard input, and its output must equal the output from the file. The
// status stays 0 though two lines fail, and the line count goes to standard error.
TEST_F(ProgrammeCalcul, LotDepuisUnFichierEtDepuisLEntree) {
    const std::string lot = "valeur\t1+1\nnormale\t(x+1)^2\nvaleur\t(\nvaleur\tx=\n";
    std::ofstream(dossier_ / "lot.txt", std::ios::binary) << lot;
    const Execution fichier = Executer({"--lot", (dossier_ / "lot.txt").string()});
    EXPECT_EQ(fichier.code, 0) << fichier.erreurs;
    const Execution entree = Executer({"--lot", "-"}, lot);
    EXPECT_EQ(entree.code, 0);
    EXPECT_EQ(fichier.sortie, entree.sortie);
    std::istringstream lignes(fichier.sortie);
    std::vector<std::string> resultats;
    for (std::string l; std::getline(lignes, l);) resultats.push_back(l);
    ASSERT_EQ(resultats.size(), 4u);
    EXPECT_TRUE(resultats[0].starts_with("ValNumReelle: 2\t"));
    EXPECT_TRUE(resultats[1].starts_with("FractionNormale: x^2+2x+1\t"));
    EXPECT_TRUE(resultats[2].starts_with("erreur: "));
    EXPECT_TRUE(resultats[3].starts_with("ValNumReelle: non_evaluable")) << resultats[3];
    EXPECT_TRUE(fichier.erreurs.starts_with("4 lignes en ")) << fichier.erreurs;
}

// The problem check answers in the language asked for, with the limit of
// the profile in its text, one line per problem in a batch run.
TEST_F(ProgrammeCalcul, TypeDeProblemeDansSaLangue) {
    // The reason text follows --langue and names the profile's degree limit: 4 in the default
    // profile, and 1 for inequations under --profil strict. An unknown language exits 1, while
    // "../en" is refused as an argument with 2.
    const Execution anglais = Executer({"--langue", "en", "type", "TpbResoudre", "x^5=1"});
    EXPECT_EQ(anglais.code, 0) << anglais.erreurs;
    EXPECT_EQ(anglais.sortie, "The program can only solve equations of degree at most 4.\n");
    const Execution lot = Executer({"--langue", "fr", "--lot", "-"},
                                   "type\tresoudre\tx^2>1\t--profil\tstrict\ntype\tresoudre\tx^2>1\n"
                                   "type\tcalculer\t2+?\n");
    EXPECT_EQ(lot.code, 0) << lot.erreurs;
    EXPECT_EQ(lot.sortie,
              "Le logiciel ne sait résoudre que des inéquations de degré au plus 1.\naccepte\n"
              "L'expression 2+? n'est pas bien formée : elle est incomplète ou n'a pas de sens.\n");
    EXPECT_EQ(Executer({"--langue", "xx", "type", "resoudre", "x=1"}).code, 1);
    EXPECT_EQ(Executer({"--langue", "../en", "type", "resoudre", "x=1"}).code, 2);
}

TEST_F(ProgrammeCalcul, FormeDEchange) {
    // --echange reads the _sqrt_ form, and the square of _sqrt_2 simplifies to give 2x.
    const Execution e = Executer({"--echange", "normale", "x_sqrt_2*_sqrt_2"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_TRUE(e.sortie.starts_with("FractionNormale: 2x\n")) << e.sortie;
}

TEST_F(ProgrammeCalcul, TrouveSonInstallationAuBoutDUnLien) {
    // The program reached through a symbolic link still finds its installation beside the file the
    // link points to.
    fs::create_symlink(fs::path(QV_CALCUL), dossier_ / "lien");
    const Execution parLien = Executer({"valeur", "1/4"}, {}, (dossier_ / "lien").string());
    EXPECT_EQ(parLien.code, 0) << parLien.erreurs;
    // A copy without installation data beside it cannot set the engine up,
    // unless --root names an installation.
    fs::copy_file(fs::path(QV_CALCUL), dossier_ / "copie");
    EXPECT_EQ(Executer({"valeur", "1"}, {}, (dossier_ / "copie").string()).code, 1);
    const Execution avecRacine = Executer({"--root", fs::path(QV_CALCUL).parent_path().string(), "valeur", "1"}, {},
                                          (dossier_ / "copie").string());
    EXPECT_EQ(avecRacine.code, 0) << avecRacine.erreurs;
}

}  // namespace
}  // namespace quorvin
