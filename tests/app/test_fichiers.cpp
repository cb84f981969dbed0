/*
 * Tests path helpers. CheminAbsolu places paths under RepApplication or the home directory and
 * turns backslashes into slashes. RepertoireDe, NomDeFichier, SansRepertoires and CheminCourt
 * split or shorten paths using either separator, and ResoudreRemontees removes ".." steps after a
 * base. CreerRepertoire and DialogueEnregistrer reach the user through the scripted responder.
 * Table-driven cases cover the pure functions, and a fixture with a temporary install folder
 * covers the functions that touch the disk or open dialogs.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "app/Codec.h"
#include "app/Fichiers.h"
#include "reglages/Textes.h"
#include "core/atomes.h"
#include "tests/app/ApplicationTest.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/app/RepondeurScripte.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

struct CasChemin {
    const char* nom;
    std::string_view chemin;
    std::string_view attendu;
};

class CheminsAbsolus : public testing::TestWithParam<CasChemin> {
protected:
    void SetUp() override {
        test::ApplicationQt();
        // A fixed application folder makes the expected results of relative paths predictable.
        RepApplication = "/opt/quorvin";
    }
};

TEST_P(CheminsAbsolus, Selon) {
    std::string attendu(GetParam().attendu);
    // A leading '~' in the expectation is replaced by the real home directory.
    if (attendu.starts_with('~')) attendu = RepertoireMaison() + attendu.substr(1);
    EXPECT_EQ(CheminAbsolu(GetParam().chemin), attendu);
}

// Relative paths are appended to the application folder, backslashes become '/', and ".." is left
// as it is. A leading '/', a '\' or a drive such as "d:" counts as absolute. Only "~" alone or
// "~/" means home: "~nom" is an ordinary relative name.
INSTANTIATE_TEST_SUITE_P(
    Cas, CheminsAbsolus,
    testing::Values(CasChemin{"relatif", "exercices", "/opt/quorvin/exercices"},
                    CasChemin{"relatifAvecAntislash", "data\\classes", "/opt/quorvin/data/classes"},
                    CasChemin{"remontee", "..\\profs", "/opt/quorvin/../profs"},
                    CasChemin{"absolu", "/srv/classes", "/srv/classes"},
                    CasChemin{"absoluAntislash", "\\srv\\classes", "/srv/classes"},
                    CasChemin{"lecteur", "d:\\classes", "d:/classes"}, CasChemin{"maison", "~", "~"},
                    CasChemin{"dansLaMaison", "~/Quorvin/exercices", "~/Quorvin/exercices"},
                    CasChemin{"tildeDansUnNom", "~nom", "/opt/quorvin/~nom"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

struct CasFonction {
    const char* nom;
    // A function pointer lets one test body cover four helpers with the same signature.
    std::string (*fonction)(std::string_view);
    std::string_view chemin;
    std::string_view attendu;
};

class FonctionsDeChemins : public testing::TestWithParam<CasFonction> {};

TEST_P(FonctionsDeChemins, Donnent) { EXPECT_EQ(GetParam().fonction(GetParam().chemin), GetParam().attendu); }

// RepertoireDe keeps the original separator and gives "" when there is none. CheminCourt returns
// paths with at most one separator unchanged. Otherwise it keeps "..." plus the last two parts:
// "/home/prof/listes/l1.exo" gives ".../listes/l1.exo".
INSTANTIATE_TEST_SUITE_P(
    Cas, FonctionsDeChemins,
    testing::Values(CasFonction{"repertoire", RepertoireDe, "/a/b/c.txt", "/a/b"},
                    CasFonction{"repertoireAntislash", RepertoireDe, "c:\\a\\c.txt", "c:\\a"},
                    CasFonction{"repertoireSansSeparateur", RepertoireDe, "c.txt", ""},
                    CasFonction{"nom", NomDeFichier, "/a/b/c.txt", "c.txt"},
                    CasFonction{"nomSansSeparateur", NomDeFichier, "c.txt", "c.txt"},
                    CasFonction{"nomMelange", NomDeFichier, "/a\\b/c.txt", "c.txt"},
                    CasFonction{"sansRepertoires", SansRepertoires, "a/b\\c", "c"},
                    CasFonction{"courtUnSeparateur", CheminCourt, "a/b.txt", "a/b.txt"},
                    CasFonction{"courtRacine", CheminCourt, "/b.txt", "/b.txt"},
                    CasFonction{"courtAucun", CheminCourt, "b.txt", "b.txt"},
                    CasFonction{"courtDeux", CheminCourt, "/a/b.txt", ".../a/b.txt"},
                    CasFonction{"courtLong", CheminCourt, "/home/prof/listes/l1.exo", ".../listes/l1.exo"},
                    CasFonction{"courtAntislash", CheminCourt, "c:\\x\\y\\z.exo", "...\\y\\z.exo"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Fichiers, NomDeFichierAuPlusMilleCaracteres) {
    // With 1200 characters after the folder, NomDeFichier returns 1000 while SansRepertoires
    // returns all 1200.
    EXPECT_EQ(NomDeFichier("/r/" + std::string(1200, 'n')).size(), 1000u);
    EXPECT_EQ(SansRepertoires("/r/" + std::string(1200, 'n')).size(), 1200u);
}

struct CasRemontee {
    const char* nom;
    std::string_view base;
    std::string_view chemin;
    std::string_view attendu;
};

class Remontees : public testing::TestWithParam<CasRemontee> {};

TEST_P(Remontees, Resolues) { EXPECT_EQ(ResoudreRemontees(GetParam().base, GetParam().chemin), GetParam().attendu); }

// Each ".." removes the part before it: "/opt/q/bin/../../ex/l" gives "/opt/ex/l". A path that
// does not begin with the base is returned unchanged, and "a..b" is a name, not a step up.
INSTANTIATE_TEST_SUITE_P(Cas, Remontees,
                         testing::Values(CasRemontee{"une", "/opt/q", "/opt/q/../ex", "/opt/ex"},
                                         CasRemontee{"antislash", "/opt/q", "/opt/q/..\\ex", "/opt/ex"},
                                         CasRemontee{"deux", "/opt/q/bin", "/opt/q/bin/../../ex/l", "/opt/ex/l"},
                                         CasRemontee{"sansRemontee", "/opt/q", "/opt/q/ex", "/opt/q/ex"},
                                         CasRemontee{"debutsDifferents", "/opt/q", "d:/../ex", "d:/../ex"},
                                         CasRemontee{"pointsDansUnNom", "/opt/q", "/opt/q/a..b", "/opt/q/a..b"}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

class FichiersAvecFenetres : public testing::Test {
protected:
    void SetUp() override {
        test::ApplicationQt();
        test::NoyauPret();
        test::EtatDeDepart();
        // Split after \xE9 so that "er" is not read as more hex digits. CreerRepertoire builds its
        // error message from this text.
        DefinirTexte(Symbole("pas_creation_rep"),
                     "Impossible de cr\xE9"
                     "er le r\xE9pertoire");
    }
    test::InstallationTemporaire installation;
    test::RepondeurScripte repondeur;
};

TEST_F(FichiersAvecFenetres, CreerRepertoire) {
    EXPECT_TRUE(CreerRepertoire(installation.Chemin("a/b/c")));
    EXPECT_TRUE(QDir(VersQString(installation.Chemin("a/b/c"))).exists());
    // Creating an existing folder again also succeeds, and neither call shows a message.
    EXPECT_TRUE(CreerRepertoire(installation.Chemin("a/b/c")));
    EXPECT_TRUE(repondeur.messages.Vues().empty());
}

TEST_F(FichiersAvecFenetres, CreerRepertoireImpossibleLeDit) {
    // A regular file where a folder is needed makes creation fail.
    installation.Ecrire("fichier", "x");
    const std::string impossible = installation.Chemin("fichier/sous");
    EXPECT_FALSE(CreerRepertoire(impossible));
    ASSERT_EQ(repondeur.messages.Vues().size(), 1u);
    // The message is the text, then " : ", then the path, with an empty title.
    EXPECT_EQ(repondeur.messages.Vues()[0].texte,
              "Impossible de cr\xE9"
              "er le r\xE9pertoire : " +
                  impossible);
    EXPECT_EQ(repondeur.messages.Vues()[0].titre, "");
}

TEST_F(FichiersAvecFenetres, DialogueEnregistrerChoisi) {
    std::string repertoire = "/depart";
    std::string nom = "liste1";
    repondeur.enregistrements.Ajouter(std::string("/ailleurs/classe/liste2.exo"));
    // nom and repertoire are in-out arguments. The chosen full path replaces nom, and its folder
    // replaces repertoire, while the request records the values passed in.
    EXPECT_TRUE(DialogueEnregistrer("Enregistrer", repertoire, "Listes|*.exo", nom, "exo"));
    EXPECT_EQ(nom, "/ailleurs/classe/liste2.exo");
    EXPECT_EQ(repertoire, "/ailleurs/classe");
    const DemandeEnregistrer& d = repondeur.enregistrements.Vues()[0];
    EXPECT_EQ(d.titre, "Enregistrer");
    EXPECT_EQ(d.repertoire, "/depart");
    EXPECT_EQ(d.filtre, "Listes|*.exo");
    EXPECT_EQ(d.nom, "liste1");
    EXPECT_EQ(d.extension, "exo");
}

TEST_F(FichiersAvecFenetres, DialogueEnregistrerAnnule) {
    std::string repertoire = "/depart";
    std::string nom = "liste1";
    // With no queued answer, the call returns false, clears nom and keeps repertoire.
    EXPECT_FALSE(DialogueEnregistrer("Enregistrer", repertoire, "Listes|*.exo", nom, "exo"));
    EXPECT_EQ(nom, "");
    EXPECT_EQ(repertoire, "/depart");
}

}  // namespace
}  // namespace quorvin
