// `quorvin-zud`, the knowledge authors' console, run as a process: what it
// prints and answers on the installation's project, on broken projects, and
// for its listings and saves.
#include <gtest/gtest.h>

#include "core/Cp1252.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/demarrage/ProgrammeLance.h"

namespace quorvin {
namespace {

class QuorvinZud : public testing::Test {
protected:
    QuorvinZud() {
        installation.Complete();
        installation.CopierAlgebre();
    }
    // Puts `--root` and the installation's root ahead of the caller's arguments, so every run
    // resolves its files inside this scratch installation. The vector is taken by value, so the
    // caller's list is left as it was.
    test::Execution Zud(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--root", installation.Racine()});
        return programme.Executer(QV_QUORVIN_ZUD, arguments);
    }
    // A project "cas/p.psi" of the files given.
    std::string Projet(std::string_view texte, std::initializer_list<std::pair<std::string, std::string>> fichiers) const {
        // Writes the project first and then each named file beside it in `cas/`. A later call with
        // the same names overwrites them. Returns the absolute path of the project, which is the
        // form the program takes as its argument.
        installation.Ecrire("cas/p.psi", texte);
        for (const auto& [nom, contenu] : fichiers) installation.Ecrire("cas/" + nom, contenu);
        return installation.Chemin("cas/p.psi");
    }

    // Every path the tests compare against is built from this installation with `Chemin`, so the
    // expected text follows wherever the scratch root was created.
    test::InstallationTemporaire installation;
    test::ProgrammeLance programme;
};

TEST_F(QuorvinZud, LeProjetDeLInstallationSeCharge) {
    // The installation's own knowledge project, loaded with no other option, must succeed with an
    // empty error stream.
    const test::Execution e = Zud({installation.Chemin("algebre/calculs_user.psi")});
    EXPECT_EQ(e.code, 0) << e.sortie << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    // The loading lines name the three `.zud` files by absolute path, in the order the project
    // lists them. The output ends with the markers of an empty rule analysis. Any extra or missing
    // line fails the exact comparison.
    EXPECT_EQ(e.sortie, "\n         ZUD, Version 0.15 - 10/4/2004\n"
                        "CHARGEMENT DU PROJET calculs_user (" + installation.Chemin("algebre/calculs_user.psi") + ")\n"
                        "chargement du fichier " + installation.Chemin("algebre/proprietes.zud") + "\n"
                        "chargement du fichier " + installation.Chemin("algebre/classes.zud") + "\n"
                        "chargement du fichier " + installation.Chemin("algebre/methodes.zud") + "\n"
                        "\n---- Analyse des règles ----\n---- Fin de l'analyse des règles ----\n");
}

struct CasCasse {
    const char* nom;
    const char* projet;
    const char* fichier;  // a.zud
    const char* message;  // a line of the output, UTF-8
};

class ProjetsCasses : public QuorvinZud, public testing::WithParamInterface<CasCasse> {};

TEST_P(ProjetsCasses, SontSignalesAvecLeStatut1) {
    // The expected message must stand as a whole line, which is why it is searched with a newline
    // on each side. The output must also end with the general knowledge-base error line, and the
    // exit status must be 1.
    const test::Execution e = Zud({Projet(GetParam().projet, {{"a.zud", GetParam().fichier}})});
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.sortie.find(std::string("\n") + GetParam().message + "\n"), std::string::npos) << e.sortie;
    EXPECT_TRUE(e.sortie.ends_with("Erreur dans les bases de connaissances\n")) << e.sortie;
}

// The last lambda turns each case's `nom` into its test name. In `HorsDuProjet` the message shows
// the escaping path in capitals, as the program prints it. In `Cycle` two classes each name the
// other in `sorteDe`.
INSTANTIATE_TEST_SUITE_P(
    Cas, ProjetsCasses,
    testing::Values(
        CasCasse{"PasUnProjet", "(Fichiers a.zud)", "", "### Erreur : le fichier ne commence pas par ProjetZUD"},
        CasCasse{"HorsDuProjet", "ProjetZud (Fichiers a.zud \"../algebre/classes.zud\")", "",
                 "### Erreur : Fichiers, le fichier ../ALGEBRE/CLASSES.ZUD sort du répertoire du projet"},
        CasCasse{"ProprieteInconnue", "ProjetZud (Fichiers a.zud)",
                 "{[nom figure] [sorteDe connaissance] [taille 3]}", "TAILLE n'est pas le nom d'une propriete dans FIGURE"},
        CasCasse{"ClasseInconnue", "ProjetZud (Fichiers a.zud)", "{[nom figure] [sorteDe forme]}",
                 "### Erreur : Classe référencée non décrite : FORME"},
        CasCasse{"Cycle", "ProjetZud (Fichiers a.zud)", "{[nom a] [sorteDe b]}\n{[nom b] [sorteDe a]}",
                 "### Erreur : la classe A descend d'elle-même par sorteDe"},
        CasCasse{"FormuleInachevee", "ProjetZud (Fichiers a.zud)", "{[nom figure] [sorteDe connaissance] [com <<2*>>]}",
                 "Erreur, expression avec \"?\" ou OVNI 2*"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(QuorvinZud, ListeLesInstancesDUneClasse) {
    // The file is written with CRLF line ends, but the listing comes out with LF. Each property of
    // an instance starts its own line, and `com` is printed back as `Com`. Only the two instances
    // of `figure` are listed, in file order.
    const std::string projet = Projet("ProjetZud (Fichiers a.zud)",
                                      {{"a.zud", "{[nom figure] [sorteDe connaissance]}\r\n"
                                                 "{[nom rond] [sorteDe figure] [com \"un rond\"]}\r\n"
                                                 "{[nom carre] [sorteDe figure]}\r\n"}});
    const test::Execution e = Zud({projet, "--classe", "figure"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_TRUE(e.sortie.ends_with("{[nom rond]\n [sorteDe figure]\n [Com \"un rond\"]}\n"
                                   "{[nom carre]\n [sorteDe figure]}\n"))
        << e.sortie;
    // A class that is not described gives status 1 and a message on standard error that names the
    // class as it was typed, in lower case.
    const test::Execution inconnue = Zud({projet, "--classe", "forme"});
    EXPECT_EQ(inconnue.code, 1);
    EXPECT_EQ(inconnue.erreurs, "quorvin-zud: forme n'est pas décrit dans la base\n");
}

TEST_F(QuorvinZud, EnregistreUneHierarchieQuiSeRecharge) {
    // The save target's directory must exist beforehand; the `absent/` case below shows that a
    // missing directory makes the write fail.
    installation.CreerRepertoire("cas");
    const test::Execution e =
        Zud({installation.Chemin("algebre/calculs_user.psi"), "--enregistrer", "superClasse", installation.Chemin("cas/tout.zud")});
    ASSERT_EQ(e.code, 0) << e.erreurs;
    const std::string premier = installation.Lire("cas/tout.zud");
    EXPECT_NE(premier.find("{[nom TpbProuver]\r\n"), std::string::npos);
    // Round trip: a project made only of the saved file is loaded and saved again to the same
    // path. Byte-for-byte equality with the first save shows the saved hierarchy reloads to the
    // same content.
    installation.Ecrire("cas/tout.psi", "ProjetZud (Fichiers tout.zud)\r\n");
    const test::Execution relu =
        Zud({installation.Chemin("cas/tout.psi"), "--enregistrer", "superClasse", installation.Chemin("cas/tout.zud")});
    EXPECT_EQ(relu.code, 0) << relu.sortie;
    EXPECT_EQ(installation.Lire("cas/tout.zud"), premier);

    // `absent/` is never created, so writing there fails with status 1 and a message on standard
    // error that names the full path.
    const test::Execution impossible = Zud({installation.Chemin("algebre/calculs_user.psi"), "--enregistrer",
                                            "superClasse", installation.Chemin("absent/tout.zud")});
    EXPECT_EQ(impossible.code, 1);
    EXPECT_EQ(impossible.erreurs,
              "quorvin-zud: le fichier " + installation.Chemin("absent/tout.zud") + " n'a pas pu être écrit\n");
}

TEST_F(QuorvinZud, LigneDeCommande) {
    // `--help` works without `--root` and prints the usage to standard output with status 0.
    const test::Execution aide = programme.Executer(QV_QUORVIN_ZUD, {"--help"});
    EXPECT_EQ(aide.code, 0);
    EXPECT_TRUE(aide.sortie.starts_with("Usage: quorvin-zud [--root DIR] PROJECT.psi")) << aide.sortie;
    // Usage errors exit with status 2 and a prefixed message: no project, `--classe` without its
    // value, two projects, or an unknown option.
    for (const std::vector<std::string>& erreur :
         {std::vector<std::string>{}, {"--classe"}, {"a.psi", "b.psi"}, {"--inconnue", "a.psi"}}) {
        const test::Execution e = programme.Executer(QV_QUORVIN_ZUD, erreur);
        EXPECT_EQ(e.code, 2);
        EXPECT_TRUE(e.erreurs.starts_with("quorvin-zud: ")) << e.erreurs;
    }
    // A root that does not exist gives status 1, and the error names the operator file expected
    // under that root.
    const test::Execution sansOperateurs = programme.Executer(QV_QUORVIN_ZUD, {"--root", "/nulle/part", "p.psi"});
    EXPECT_EQ(sansOperateurs.code, 1);
    EXPECT_NE(sansOperateurs.erreurs.find("/nulle/part/algebre/operateurs.zud"), std::string::npos);
}

}  // namespace
}  // namespace quorvin
