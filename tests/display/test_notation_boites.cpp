// The short notation of box trees: what it builds, and the message it gives
// for what is not the notation.
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "display/NotationBoites.h"
#include "display/UBoites.h"
#include "tests/display/AffichagePret.h"

namespace quorvin::test {

namespace {

// Fixture with nothing of its own: each test runs under the display set-up of TestAffichage.
class NotationBoites : public TestAffichage {};

TEST_F(NotationBoites, ConstruitLesConteneursEtLeursCorrespondances) {
    // F files its boxes in a row; fraction stacks b, a fraction bar and c, centred; racine files
    // the root's start before a centred stack of its bar over d; taille 12 "e" gives a plain text
    // box of that size.
    TBoite* racine = Boites(R"((F "a" "+" (fraction "b" "c") (racine "d") (taille 12 "e")))");
    EXPECT_EQ(Texte(racine),
              "TBoitesFilees(TBoiteChaine(\"a\") TBoiteChaine(\"+\") "
              "TBoitesEmpileesCentreesMultiLignesHorizontales(TBoiteChaine(\"b\") TBoiteFraction TBoiteChaine(\"c\")) "
              "TBoitesFilees(TBoiteDebutRacine TBoitesEmpileesCentrees(TBoiteBarreRacine TBoiteChaine(\"d\"))) "
              "TBoiteChaine(\"e\"))");
    auto* rangee = static_cast<TBoites*>(racine);
    // The row has five children and index 1, the "+" text, is the only one left out, so the map
    // reads 0, 2, 3, 4.
    EXPECT_EQ(Texte(rangee->Correspondance()), "(0 2 3 4)") << "operator texts show no argument";
    // Inside the fraction, b and c are children 0 and 2; the bar at 1 maps to nothing.
    EXPECT_EQ(Texte(static_cast<TBoites*>(rangee->Fille(2))->Correspondance()), "(0 2)");
    // The radicand d sits at child 1 of child 1 of the root's row, hence the one nested path (1
    // 1).
    EXPECT_EQ(Texte(static_cast<TBoites*>(rangee->Fille(3))->Correspondance()), "((1 1))");
    EXPECT_EQ(rangee->Fille(4)->TaillePolice(), 12);
    // The row itself, not wrapped in taille, keeps 18, the size these tests read at.
    EXPECT_EQ(rangee->TaillePolice(), 18);
}

TEST_F(NotationBoites, LesCalquesDemandes) {
    // After the formula, calques takes one form per layer: the cursor at argument 1 on its
    // derriere side, and a selection of argument 0.
    const BoitesLues lues = LireBoites(R"((calques (F "a" "+" "b") (curseur (1 derriere)) (selection (0))))", 18);
    ASSERT_NE(lues.calques, nullptr);
    EXPECT_NE(lues.calques->Calque(sym::CalqueSimpleCurseur), nullptr);
    EXPECT_NE(lues.calques->Calque(sym::CalqueComplexeFondBleuSelection), nullptr);
    // The cursor layer's first child is inked in black.
    EXPECT_EQ(lues.calques->Calque(sym::CalqueSimpleCurseur)->Fille(0)->CouleurEncre(), kNoir);
    // A formula written without calques leaves calques null rather than giving an empty set of
    // layers.
    EXPECT_EQ(LireBoites(R"("x")", 18).calques, nullptr);
}

TEST_F(NotationBoites, CeQuiNEstPasLaNotationEstRefuseAvecSaRaison) {
    struct Cas {
        std::string_view texte;
        std::string_view message;
    };
    for (const Cas& c : {
             // Each message echoes the rejected form, with operator names printed in lower case (E
             // as e, K as k); taille accepts only 1 to 144, and K needs five elements after its
             // name.
             Cas{R"((Gx "a"))", "notation de boîtes : forme inconnue : (Gx \"a\")"_cp},
             Cas{R"(inconnu)", "notation de boîtes : forme inconnue : inconnu"_cp},
             Cas{R"((F 12))", "notation de boîtes : boîte attendue : 12"_cp},
             Cas{R"((E "a" "b"))", "notation de boîtes : nombre attendu : (e \"a\" \"b\")"_cp},
             Cas{R"((taille 0 "a"))", "notation de boîtes : nombre hors de 1 à 144 : (taille 0 \"a\")"_cp},
             Cas{R"((K 1 2 3 "a"))", "notation de boîtes : 5 éléments attendus après k : (k 1 2 3 \"a\")"_cp},
             Cas{R"((texte a))", "notation de boîtes : texte attendu : (texte a)"_cp},
             Cas{R"((S (x)))", "notation de boîtes : (nom boîte) attendu : (x)"_cp},
             Cas{R"((calques))", "notation de boîtes : formule attendue après calques : (calques)"_cp},
             Cas{R"((calques "a" (loupe ())))", "notation de boîtes : calque inconnu : (loupe ())"_cp},
             Cas{R"(())", "notation de boîtes : boîte attendue : ()"_cp},
         }) {
        // ADD_FAILURE does not stop the test, so an accepted case is reported and the remaining
        // cases are still checked.
        try {
            LireBoites(c.texte, 18);
            ADD_FAILURE() << c.texte << " was accepted";
        } catch (const erreur_gene& e) {
            EXPECT_EQ(e.Message(), c.message) << c.texte;
        }
    }
}

// Nesting is refused beyond 500 levels, so a deep text ends in an error message instead of
// unbounded recursion.
TEST_F(NotationBoites, UneImbricationTropProfondeEstRefusee) {
    std::string texte;
    // Builds "(F (F ... "x" ... ))" with 600 openings and 600 closings.
    for (int i = 0; i < 600; ++i) texte += "(F ";
    texte += "\"x\"";
    for (int i = 0; i < 600; ++i) texte += ")";
    try {
        LireBoites(texte, 18);
        ADD_FAILURE() << "600 levels accepted";
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "notation de boîtes : plus de 500 niveaux"_cp);
    }
    std::string moins;
    for (int i = 0; i < 400; ++i) moins += "(F ";
    moins += "\"x\"";
    for (int i = 0; i < 400; ++i) moins += ")";
    // 400 levels, under the limit, must read and lay out to a positive width.
    TBoite* profonde = LireBoites(moins, 18).racine;
    EXPECT_GT(profonde->Largeur(), 0);
}

}  // namespace

}  // namespace quorvin::test
