// `quorvin-editeur --check-install --root DIR` on scratch installations:
// what it reports on a usable one, and the fatal message and exit status of
// each broken one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "app/ArretFatal.h"
#include "app/Codec.h"
#include "reglages/FichierTextes.h"
#include "app/Installation.h"
#include "app/RepondeurConsole.h"
#include "reglages/Textes.h"
#include "core/Cp1252.h"
#include "rules/Niveaux.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/demarrage/ProgrammeLance.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using test::Donnee;
using test::InstallationTemporaire;

// The bundled installation with its working directories inside it.
void Complete(const InstallationTemporaire& installation) {
    installation.Complete();
    installation.CopierAlgebre();
}

void Supprimer(const InstallationTemporaire& installation, std::string_view relatif) {
    const QString chemin = VersQString(installation.Chemin(relatif));
    // `QFile::remove` fails on a directory, so the path is then removed as a whole directory tree.
    if (!QFile::remove(chemin)) QDir(chemin).removeRecursively();
}

void AjouterAuxTextes(const InstallationTemporaire& installation, std::string_view lignes) {
    // Always starts from the bundled `Textes.txt`, not the installation's current copy, so each
    // call replaces the lines an earlier call added instead of piling them up.
    installation.Ecrire("Ressources/Textes.txt", Donnee("Ressources/Textes.txt") + std::string(lignes));
}

void Chemins(const InstallationTemporaire& installation, std::string_view classes, std::string_view exercices) {
    // Rewrites the whole paths file with CRLF lines. The teachers' directory is fixed to `profs`,
    // and the classes and exercises directories are taken from the arguments.
    installation.Ecrire("Ressources/LesChemins.txt",
                        "#textes_quorvin=\r\n#RepertoireClasses=" + std::string(classes) +
                            "\r\n#RepertoireProfs=profs\r\n#RepertoireExercices=" + std::string(exercices) + "\r\n");
}

// The report's line for `etiquette`, as the program aligns it.
std::string LigneRapport(std::string_view etiquette, std::string_view valeur) {
    // The label is padded with spaces, or truncated, to 18 characters, then one space follows. For
    // example, "exercises:" has 10 characters, so its value starts after 9 spaces, as spelled out
    // in the Cyrillic test. The value goes through `TexteTerminal`, as the program's output does.
    std::string ligne(etiquette);
    ligne.resize(18, ' ');
    return ligne + ' ' + TexteTerminal(valeur) + '\n';
}

// A text of the French texts file.
std::string TexteFrancais(std::string_view cle) {
    // Reads the bundled French texts into a fresh table on each call, after `test::NoyauPret`, and
    // returns the text stored under `cle`.
    test::NoyauPret();
    TableTextes table;
    LireTextes(Donnee("Ressources/Textes-fr.txt"), table);
    return table.TexteDeCle(cle);
}

class VerificationInstallation : public testing::Test {
protected:
    test::Execution Verifier() const {
        return programme.Executer({"--check-install", "--root", installation.Racine()});
    }

    InstallationTemporaire installation;
    test::ProgrammeLance programme;
};

TEST_F(VerificationInstallation, InstallationCompleteRapporteCeQuiAEteTrouve) {
    Complete(installation);
    const test::Execution e = Verifier();
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    const std::string& r = e.sortie;
    // The report starts with a fixed header line. Each expected pair must then appear as a full
    // aligned line, ending with a newline.
    EXPECT_TRUE(r.starts_with("QuorvinEditor: installation checked\n")) << r;
    for (const auto& [etiquette, valeur] :
         std::vector<std::pair<std::string, std::string>>{{"installation:", installation.Racine()},
                                                          {"resources:", installation.Chemin("Ressources")},
                                                          {"algebra:", installation.Chemin("algebre")},
                                                          {"classes:", installation.Chemin("classes")},
                                                          {"teachers:", installation.Chemin("profs")},
                                                          {"exercises:", installation.Chemin("exercices")},
                                                          {"user files:", programme.ConfigurationUtilisateur()},
                                                          {"workstation mode:", "M"},
                                                          {"language:", "fr"},
                                                          {"interface font:", "ms sans serif, 8"},
                                                          {"text font:", "ms sans serif, 10"},
                                                          {"mathematics font:", "Times New Roman, 18 and 12"},
                                                          {"new list:", "SansNom1.exo"},
                                                          {"knowledge:", installation.Chemin("algebre/calculs_user.psi")},
                                                          {"knowledge files:", "proprietes.zud, classes.zud, methodes.zud"},
                                                          {"problem types:",
                                                           "TpbCalculer, TpbDevelopper, TpbFactoriser, TpbResoudre, "
                                                           "TpbProuver"}})
        EXPECT_NE(r.find(LigneRapport(etiquette, valeur)), std::string::npos) << etiquette << "\n" << r;

    // One key per distinct name (names compare without regard to case) of
    // the fallback layer, the active file, the paths file and the display
    // texts of the rule system's levels.
    std::set<std::string> cles;
    // Keys are lowercased so that names differing only in case count once. From each file, a line
    // starting with `#` gives the text between `#` and the first `=`; for example "#CodeLangue=xx"
    // gives "codelangue". A line with no `=` gives the rest of the line.
    for (const TexteNiveau& t : TextesNiveaux()) cles.insert(EnMinuscules(t.niveau));
    for (const char* fichier : {"Ressources/Textes-en.txt", "Ressources/Textes.txt", "Ressources/LesChemins.txt"}) {
        std::istringstream lignes(installation.Lire(fichier));
        for (std::string ligne; std::getline(lignes, ligne);)
            if (ligne.starts_with('#')) cles.insert(EnMinuscules(ligne.substr(1, ligne.find('=') - 1)));
    }
    EXPECT_NE(r.find(LigneRapport("text keys:", std::to_string(cles.size()))), std::string::npos) << r;

    std::smatch operateurs;
    // The operator count is read from the report and must be above 8.
    ASSERT_TRUE(std::regex_search(r, operateurs, std::regex("\noperators: +([0-9]+)\n")));
    EXPECT_GT(std::stoi(operateurs[1]), 8);  // more than the built-in ones
}

struct CasReussi {
    const char* nom;
    std::function<void(const InstallationTemporaire&)> preparer;
    std::vector<std::pair<std::string, std::string>> lignes;  // label, value
};

// Makes gtest print a case by its name instead of dumping the struct, which holds a
// `std::function`.
void PrintTo(const CasReussi& cas, std::ostream* sortie) { *sortie << cas.nom; }

class CasParticuliers : public VerificationInstallation, public testing::WithParamInterface<CasReussi> {};

TEST_P(CasParticuliers, SontRapportes) {
    Complete(installation);
    // `preparer` runs after `Complete`, so each case changes one thing in an otherwise full
    // installation.
    GetParam().preparer(installation);
    const test::Execution e = Verifier();
    EXPECT_EQ(e.code, 0) << e.erreurs;
    for (const auto& [etiquette, valeur] : GetParam().lignes)
        EXPECT_NE(e.sortie.find(LigneRapport(etiquette, valeur)), std::string::npos) << etiquette << "\n" << e.sortie;
}

// A texts file that gives only the language code "xx" and no other text. The cases below show
// which layer then supplies the remaining texts.
const std::string kTextesSansLangue = "#textes_quorvin=\r\n#CodeLangue=xx\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cas, CasParticuliers,
    testing::Values(
        CasReussi{"anglaisPourRepli",
                  [](const InstallationTemporaire& i) { i.Ecrire("Ressources/Textes.txt", kTextesSansLangue); },
                  {{"language:", "xx"}, {"new list:", "Untitled1.exo"}}},
        CasReussi{"francaisPourRepliSansAnglais",
                  [](const InstallationTemporaire& i) {
                      Supprimer(i, "Ressources/Textes-en.txt");
                      i.Ecrire("Ressources/Textes.txt", kTextesSansLangue);
                  },
                  {{"language:", "xx"}, {"new list:", "SansNom1.exo"}}},
        CasReussi{"policeDInterfaceVide",
                  [](const InstallationTemporaire& i) { AjouterAuxTextes(i, "#@nom_police=   \r\n"); },
                  {{"interface font:", "ms sans serif, 8"}, {"text font:", "ms sans serif, 10"}}},
        CasReussi{"tailleQuiNEstPasUnNombre",
                  [](const InstallationTemporaire& i) {
                      AjouterAuxTextes(i, "#@nom_police= DejaVu Sans \r\n#@taille_police=abc\r\n");
                  },
                  {{"interface font:", "DejaVu Sans, 8"}, {"text font:", "DejaVu Sans, 10"}}},
        CasReussi{"tailleDonnee",
                  [](const InstallationTemporaire& i) { AjouterAuxTextes(i, "#@taille_police=11\r\n"); },
                  {{"interface font:", "ms sans serif, 11"}, {"text font:", "ms sans serif, 10"}}},
        CasReussi{"fonteMathematiqueDonnee",
                  [](const InstallationTemporaire& i) { AjouterAuxTextes(i, "#@NomFonteAlg=DejaVu Serif\r\n"); },
                  {{"mathematics font:", "DejaVu Serif, 18 and 12"}}},
        CasReussi{"fichierDEtablissement",
                  [](const InstallationTemporaire& i) { i.Ecrire("classes/Etablissement.zud", "()\r\n"); },
                  {{"workstation mode:", "S"}}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(VerificationInstallation, ExercicesImpossiblesDonnentLeRepertoireMaison) {
    Complete(installation);
    // A plain file named `bloque` stands where a directory is needed, so the exercises directory
    // cannot be created. The check still exits with 0, reports the home directory, and writes one
    // warning built from the `pas_creation_rep` text and the path.
    installation.Ecrire("bloque", "un fichier");
    Chemins(installation, "classes", "bloque/exercices");
    const test::Execution e = Verifier();
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_NE(e.sortie.find(LigneRapport("exercises:", programme.Maison())), std::string::npos) << e.sortie;
    EXPECT_EQ(
        e.erreurs,
        TexteTerminal(TexteFrancais("pas_creation_rep") + " : " + installation.Chemin("bloque/exercices")) + "\n");
}

// An operator file that reads but defines nothing: every formula would fail.
TEST_F(VerificationInstallation, UnFichierDOperateursVideEchoue) {
    Complete(installation);
    // The report still counts 8 operators, yet the run stops with the fatal status. The error
    // names the missing operators (plus, minus, multiply among them) and the file.
    installation.Ecrire("algebre/operateurs.zud", "");
    const test::Execution e = Verifier();
    EXPECT_EQ(e.code, kCodeArretFatal);
    EXPECT_NE(e.sortie.find(LigneRapport("operators:", "8")), std::string::npos) << e.sortie;
    EXPECT_NE(e.erreurs.find("plus, moins, multiplier"), std::string::npos) << e.erreurs;
    EXPECT_NE(e.erreurs.find(installation.Chemin("algebre/operateurs.zud")), std::string::npos) << e.erreurs;
}

// File names outside Windows-1252 keep their characters: the home
// directory's name here.
TEST(VerificationInstallationChemins, UneMaisonEnCyrilliqueDonneSesVraisRepertoires) {
    InstallationTemporaire installation;
    Complete(installation);
    Chemins(installation, "classes", "~/Exercices");
    // The launched program gets a home directory with this Cyrillic name. `~/Exercices` must then
    // expand to that home and be created on disk.
    const test::ProgrammeLance programme("Домашняя");
    const test::Execution e = programme.Executer({"--check-install", "--root", installation.Racine()});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    const std::string exercices = programme.Maison() + "/Exercices";
    // The expected lines are written out by hand, with the padding that `LigneRapport` would
    // produce, and compared without passing through `TexteTerminal`.
    EXPECT_NE(e.sortie.find("exercises:         " + exercices + "\n"), std::string::npos) << e.sortie;
    EXPECT_TRUE(QDir(QString::fromStdString(exercices)).exists());
    EXPECT_NE(e.sortie.find("user files:        " + programme.ConfigurationUtilisateur() + "\n"), std::string::npos)
        << e.sortie;
}

struct CasFatal {
    const char* nom;
    std::function<void(const InstallationTemporaire&)> casser;
    // The message expected on the standard error, in Windows-1252.
    std::function<std::string(const InstallationTemporaire&)> message;
    // When true, the test also checks that the installation's files are unchanged and that no user
    // configuration directory was created.
    bool rienEcrit;
};

void PrintTo(const CasFatal& cas, std::ostream* sortie) { *sortie << cas.nom; }

class InstallationsCassees : public VerificationInstallation, public testing::WithParamInterface<CasFatal> {};

TEST_P(InstallationsCassees, MessageFatalEtArret) {
    Complete(installation);
    GetParam().casser(installation);
    // The snapshot is taken after the breakage and before the run, so it captures only what the
    // program itself might write.
    const std::map<std::string, std::string> avant = installation.Instantane();
    const test::Execution e = Verifier();
    EXPECT_EQ(e.code, kCodeArretFatal);
    // A fatal stop prints nothing on standard output. The message must appear on standard error as
    // a whole line, after conversion for the terminal.
    EXPECT_EQ(e.sortie, "");
    EXPECT_NE(e.erreurs.find(TexteTerminal(GetParam().message(installation)) + "\n"), std::string::npos) << e.erreurs;
    if (GetParam().rienEcrit) {
        EXPECT_EQ(installation.Instantane(), avant);
        EXPECT_FALSE(QDir(QString::fromStdString(programme.ConfigurationUtilisateur())).exists());
    }
}

// A missing directory or a missing texts file gives its message alone. The other cases prefix
// "Attention" and a carriage return, and separate the message's parts with carriage returns.
INSTANTIATE_TEST_SUITE_P(
    Cas, InstallationsCassees,
    testing::Values(
        CasFatal{"sansRessources", [](const InstallationTemporaire& i) { Supprimer(i, "Ressources"); },
                 [](const InstallationTemporaire& i) { return MessageRepertoireAbsent(i.Chemin("Ressources")); }, true},
        CasFatal{"sansAlgebre", [](const InstallationTemporaire& i) { Supprimer(i, "algebre"); },
                 [](const InstallationTemporaire& i) { return MessageRepertoireAbsent(i.Chemin("algebre")); }, true},
        CasFatal{"sansLesChemins", [](const InstallationTemporaire& i) { Supprimer(i, "Ressources/LesChemins.txt"); },
                 [](const InstallationTemporaire& i) {
                     return "Attention\r" + MessageFichierAbsent(i.Chemin("Ressources/LesChemins.txt"));
                 },
                 true},
        CasFatal{
            "sansTextes", [](const InstallationTemporaire& i) { Supprimer(i, "Ressources/Textes.txt"); },
            [](const InstallationTemporaire& i) { return MessageFichierAbsent(i.Chemin("Ressources/Textes.txt")); },
            true},
        CasFatal{"classesImpossibles",
                 [](const InstallationTemporaire& i) {
                     i.Ecrire("bloque", "un fichier");
                     Chemins(i, "bloque/classes", "exercices");
                 },
                 [](const InstallationTemporaire&) {
                     // In this case, and in every case after it, `rienEcrit` is false, so what the
                     // program writes before stopping is not checked.
                     return "Attention\r" + TexteFrancais("appliMalInstallee") + "\r\r" +
                            TexteFrancais("utilisezAdmin");
                 },
                 false},
        CasFatal{"sansOperateurs", [](const InstallationTemporaire& i) { Supprimer(i, "algebre/operateurs.zud"); },
                 [](const InstallationTemporaire& i) {
                     // A missing operator file is reported with ":1:" between the text and the
                     // path, while a badly defined operator gets a single space there.
                     return "Attention\r" + TexteFrancais("Erreur_fichier") +
                            " :1: " + i.Chemin("algebre/operateurs.zud");
                 },
                 false},
        CasFatal{"operateurMalDefini",
                 [](const InstallationTemporaire& i) {
                     i.Ecrire("algebre/operateurs.zud", "{[nom plusQueParfait] [arite trois]}\r\n");
                 },
                 [](const InstallationTemporaire& i) {
                     return "Attention\r" + TexteFrancais("Erreur_fichier") + " " + i.Chemin("algebre/operateurs.zud");
                 },
                 false},
        CasFatal{"sansProjetDeConnaissances",
                 [](const InstallationTemporaire& i) { Supprimer(i, "algebre/calculs_user.psi"); },
                 [](const InstallationTemporaire& i) {
                     return "Attention\r" + MessageFichierAbsent(i.Chemin("algebre/calculs_user.psi"));
                 },
                 false},
        CasFatal{"projetDeConnaissancesMalForme",
                 [](const InstallationTemporaire& i) { i.Ecrire("algebre/calculs_user.psi", "(Fichiers a.zud)\r\n"); },
                 [](const InstallationTemporaire&) {
                     return std::string("Attention\r### Erreur : le fichier ne commence pas par ProjetZUD");
                 },
                 false},
        CasFatal{"connaissanceFausse",
                 [](const InstallationTemporaire& i) {
                     // A class with no `sorteDe` is appended to the bundled classes, and only the
                     // general knowledge-base error line is checked.
                     i.Ecrire("algebre/classes.zud", test::Donnee("algebre/classes.zud") + "{[nom Orphelin]}\r\n");
                 },
                 [](const InstallationTemporaire&) {
                     return std::string("Attention\rErreur dans les bases de connaissances");
                 },
                 false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace quorvin
