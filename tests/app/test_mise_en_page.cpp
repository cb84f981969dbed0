/*
 * Checks the layout arithmetic of the message box. CouperLignes wraps text at spaces against a
 * width function, and MettreEnPage places lines, title, input field, list and buttons from a
 * Mesures record. Fixed measures make positions computable by hand, so the expectations below are
 * worked figures from them.
 */
#include <gtest/gtest.h>

#include "app/MiseEnPageMessage.h"

namespace quorvin {
namespace {

// Every character 10 pixels wide; text 20 high (line pitch 30), buttons
// 75 x 25, surface 400 x 300 (text width 380).
Mesures MesuresFixes(std::vector<int> boutons = {75}) {
    // Title characters are 12 pixels wide, the input field is 24 high, and the list is 100 x 80 at
    // least.
    return {.largeurSurface = 400,
            .hauteurSurface = 300,
            .hauteurTexte = 20,
            .largeurTexte = [](std::string_view t) { return static_cast<int>(t.size()) * 10; },
            .largeurTitre = [](std::string_view t) { return static_cast<int>(t.size()) * 12; },
            .hauteurSaisie = 24,
            .largeurListe = 100,
            .hauteurListe = 80,
            .largeursBoutons = std::move(boutons),
            .hauteurBouton = 25};
}

// One wrapping case: gtest name, input text and expected lines.
struct CasCoupe {
    const char* nom;
    std::string_view message;
    std::vector<std::string> lignes;
};

class Coupe : public testing::TestWithParam<CasCoupe> {};

// A 100-pixel width holds 10 characters.
TEST_P(Coupe, LignesObtenues) {
    const auto largeur = [](std::string_view t) { return static_cast<int>(t.size()) * 10; };
    EXPECT_EQ(CouperLignes(GetParam().message, 100, largeur), GetParam().lignes);
}

// Empty text gives no line, while \r, \r\n and \n each end one line, and \r\r leaves an empty
// line. "aaaa bbbb" is 90 px; adding " cccc" reaches 140 and forces the cut, while "aaaaa bbbb" at
// exactly 100 still fits. A word wider than the line stays whole and keeps what follows on its
// line, but one that comes after other words starts a new line.
INSTANTIATE_TEST_SUITE_P(
    Cas, Coupe,
    testing::Values(CasCoupe{"vide", "", {}}, CasCoupe{"court", "un deux", {"un deux"}},
                    CasCoupe{"retoursChariot", "un\rdeux\r\rtrois", {"un", "deux", "", "trois"}},
                    CasCoupe{"finDeLigneWindows", "un\r\ndeux\nfin", {"un", "deux", "fin"}},
                    CasCoupe{"coupeAuDernierEspaceQuiTient", "aaaa bbbb cccc dddd", {"aaaa bbbb", "cccc dddd"}},
                    CasCoupe{"toutJuste", "aaaaa bbbb", {"aaaaa bbbb"}},
                    CasCoupe{"motTropLongEntier", "abcdefghijklmnop", {"abcdefghijklmnop"}},
                    CasCoupe{"motTropLongPuisSuite", "abcdefghijklmnop qr", {"abcdefghijklmnop qr"}},
                    CasCoupe{"suiteTropLongue", "ab abcdefghijklmnop", {"ab", "abcdefghijklmnop"}},
                    CasCoupe{
                        "plusieursCoupes", "aaa bbb ccc ddd eee fff ggg", {"aaa bbb", "ccc ddd", "eee fff", "ggg"}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(MiseEnPage, MessageSimpleSansTitre) {
    const MiseEnPage p = MettreEnPage("Bonjour", "", {}, MesuresFixes());
    ASSERT_EQ(p.lignes.size(), 1u);
    // Bonjour is 7 characters, so 70 px placed at the 10 px margin.
    EXPECT_EQ(p.lignes[0].x, 10);
    EXPECT_EQ(p.lignes[0].y, 10);
    EXPECT_EQ(p.lignes[0].largeur, 70);
    // y = 10 + 30 = 40, then 40 + 15 = 55; width max(70+20, 10+75) + 43.
    ASSERT_EQ(p.boutons.size(), 1u);
    EXPECT_EQ(p.boutons[0].y, 55);
    EXPECT_EQ(p.largeurClient, 133);
    // Height 90 is the button's top at 55, plus its own 25, plus a 10 px margin.
    EXPECT_EQ(p.hauteurClient, 25 + 55 + 10);
    // (133 - 75) / 2 = 29 centres the single button.
    EXPECT_EQ(p.boutons[0].x, (133 - 75) / 2);
}

// The 13-character title is 156 px, wider than the text's 30 + 20, so it sets the client width to
// 199 and is centred at (199 - 156) / 2 = 21.
TEST(MiseEnPage, TitreDecaleLeTexteEtSeCentre) {
    const MiseEnPage p = MettreEnPage("abc", "Un long titre", {.titre = true}, MesuresFixes());
    // y starts at 30 * 3 / 2 + 10 = 55.
    EXPECT_EQ(p.lignes[0].y, 55);
    EXPECT_EQ(p.titre.largeur, 13 * 12);
    EXPECT_EQ(p.largeurClient, 156 + 43);
    EXPECT_EQ(p.titre.x, (199 - 156) / 2);
    EXPECT_EQ(p.titre.y, 10);
    // The buttons come one line pitch plus 15 below the text: 55 + 30 + 15 = 100.
    EXPECT_EQ(p.boutons[0].y, 55 + 30 + 15);
}

TEST(MiseEnPage, MessageVideDonneLesBoutonsSeuls) {
    const MiseEnPage p = MettreEnPage("", "", {}, MesuresFixes({75, 75}));
    EXPECT_TRUE(p.lignes.empty());
    EXPECT_EQ(p.boutons[0].y, 25);  // 10 + 30 / 2
    EXPECT_EQ(p.largeurClient, 10 * 2 + 150 + 43);
    // s = (213 - 150) / 3 = 21.
    EXPECT_EQ(p.boutons[0].x, 21);
    // The second button starts one gap after the first: 21 + 75 + 21 = 117.
    EXPECT_EQ(p.boutons[1].x, 21 + 21 + 75);
}

// The input field sits under the text at 10 + 30 + 15 = 55 and spans 400 - 20 = 380. The list
// follows 24 + 30 lower at 109, and the buttons 80 + 30 below it at 219, giving a height of 25 +
// 219 + 10 = 254.
TEST(MiseEnPage, ChampDeSaisieEtListe) {
    const MiseEnPage p = MettreEnPage("abc", "", {.saisie = true, .liste = true}, MesuresFixes());
    EXPECT_EQ(p.saisie.x, 10);
    EXPECT_EQ(p.saisie.y, 55);
    EXPECT_EQ(p.saisie.largeur, 380);
    EXPECT_EQ(p.liste.y, 55 + 24 + 30);
    EXPECT_EQ(p.liste.largeur, 133);  // max(100, 400 / 3)
    EXPECT_EQ(p.boutons[0].y, 109 + 80 + 30);
    EXPECT_EQ(p.largeurClient, 400 + 43);  // the input field takes the whole width
    EXPECT_EQ(p.hauteurClient, 25 + 219 + 10);
}

// Twenty lines would need 600 px, so the buttons are placed where their bottom plus margin meets
// the 300 px surface: 300 - 25 - 10 = 265.
TEST(MiseEnPage, TexteTropHautBorneParLaSurface) {
    std::string long_;
    for (int i = 0; i < 20; ++i) long_ += "ligne\r";
    const MiseEnPage p = MettreEnPage(long_, "", {}, MesuresFixes());
    EXPECT_EQ(p.boutons[0].y, 300 - 25 - 10);
}

// Right alignment ends each line and the list 10 px in from the client edge, so the 30 and 80 px
// lines start at different x.
TEST(MiseEnPage, JustifieADroite) {
    const MiseEnPage p = MettreEnPage("abc\rabcdefgh", "", {.liste = true, .aDroite = true}, MesuresFixes());
    EXPECT_EQ(p.lignes[0].x, p.largeurClient - 30 - 10);
    EXPECT_EQ(p.lignes[1].x, p.largeurClient - 80 - 10);
    EXPECT_EQ(p.liste.x, p.largeurClient - p.liste.largeur - 10);
}

// A 50-character word cannot be cut, so the line keeps its 500 px while the client width stops at
// 400 + 43.
TEST(MiseEnPage, LigneDUnSeulMotDeborde) {
    const MiseEnPage p = MettreEnPage(std::string(50, 'x'), "", {}, MesuresFixes());
    ASSERT_EQ(p.lignes.size(), 1u);
    EXPECT_EQ(p.lignes[0].largeur, 500);
    EXPECT_EQ(p.largeurClient, 400 + 43);
}

}  // namespace
}  // namespace quorvin
