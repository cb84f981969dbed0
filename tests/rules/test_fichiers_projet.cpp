// The names of a project's files: never out of its directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "rules/FichiersProjet.h"
#include "tests/rules/BasePrete.h"

namespace quorvin {
namespace {

// A name as written in a project, and the relative path expected for it, or nullopt when the name
// is refused.
struct CasNom {
    const char* nom;
    const char* ecrit;
    std::optional<std::string> relatif;
};

class NomsRelatifs : public testing::TestWithParam<CasNom> {};

// NomRelatif's optional result is compared whole, so both the refusal and the normalized text are
// checked.
TEST_P(NomsRelatifs, RestentDansLeRepertoire) { EXPECT_EQ(NomRelatif(GetParam().ecrit), GetParam().relatif); }

// Backslashes become slashes and a leading ./ is dropped. Names are refused when they hold ..
// parts, start with a slash, backslash or drive letter, are empty, have an empty part, or end with
// a slash.
INSTANTIATE_TEST_SUITE_P(
    Noms, NomsRelatifs,
    testing::Values(CasNom{"Simple", "a.zud", "a.zud"}, CasNom{"SousDossier", "regles/a.zud", "regles/a.zud"},
                    CasNom{"BarreInverse", "regles\\a.zud", "regles/a.zud"}, CasNom{"Point", "./a.zud", "a.zud"},
                    CasNom{"Remontee", "../a.zud", std::nullopt}, CasNom{"RemonteeCachee", "a/../../b.zud", std::nullopt},
                    CasNom{"RemonteeInverse", "a\\..\\b.zud", std::nullopt}, CasNom{"Absolu", "/etc/a.zud", std::nullopt},
                    CasNom{"AbsoluInverse", "\\a.zud", std::nullopt}, CasNom{"Lecteur", "c:a.zud", std::nullopt},
                    CasNom{"Vide", "", std::nullopt}, CasNom{"PartieVide", "a//b.zud", std::nullopt},
                    CasNom{"Repertoire", "a/", std::nullopt}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Symbolic links are followed. A link to a file or a directory outside dedans counts as outside, a
// link to a file inside counts as inside, and dedans is not counted as inside itself.
TEST(FichiersProjet, LesLiensVersLExterieurSortentDuRepertoire) {
    test::DossierTemporaire dossier;
    dossier.Ecrire("dedans/a.zud", "x");
    dossier.Ecrire("dehors/b.zud", "x");
    std::filesystem::create_symlink(dossier.Chemin("dehors/b.zud"), dossier.Chemin("dedans/lien.zud"));
    std::filesystem::create_symlink(dossier.Chemin("dedans/a.zud"), dossier.Chemin("dedans/interne.zud"));
    std::filesystem::create_symlink(dossier.Chemin("dehors"), dossier.Chemin("dedans/dossier"));
    const std::string dedans = dossier.Chemin("dedans");
    EXPECT_TRUE(DansLeRepertoire(dedans, dossier.Chemin("dedans/a.zud")));
    EXPECT_TRUE(DansLeRepertoire(dedans, dossier.Chemin("dedans/interne.zud")));
    EXPECT_FALSE(DansLeRepertoire(dedans, dossier.Chemin("dedans/lien.zud")));
    EXPECT_FALSE(DansLeRepertoire(dedans, dossier.Chemin("dedans/dossier/b.zud")));
    EXPECT_FALSE(DansLeRepertoire(dedans, dedans));
}

// A name differing only by case finds the one file that matches, and an exact name is used as is.
// With two case-insensitive matches and no exact one, the path comes back as written and no file
// exists there.
TEST(FichiersProjet, UnNomQuiNeDiffereQueParLaCasseTrouveSonFichier) {
    test::DossierTemporaire dossier;
    dossier.Ecrire("Regles/Base.ZUD", "x");
    dossier.Ecrire("deux.zud", "x");
    dossier.Ecrire("DEUX.zud", "x");
    EXPECT_EQ(CheminDuFichier(dossier.Chemin(), "Regles/base.zud"), dossier.Chemin("Regles/Base.ZUD"));
    EXPECT_EQ(CheminDuFichier(dossier.Chemin(), "deux.zud"), dossier.Chemin("deux.zud"));
    EXPECT_EQ(CheminDuFichier(dossier.Chemin(), "Deux.zud"), dossier.Chemin("Deux.zud"));  // two candidates
    EXPECT_FALSE(FichierExistant(CheminDuFichier(dossier.Chemin(), "Deux.zud")));
}

}  // namespace
}  // namespace quorvin
