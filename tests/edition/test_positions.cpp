// Positions: lookups, comparisons, enclosing selections, the ends of a
// selection and the names of a gap.
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "edition/ComparaisonPositions.h"
#include "edition/Englobante.h"
#include "edition/NiveauxCurseur.h"
#include "edition/Positions.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "tests/edition/OutilsEdition.h"

namespace quorvin {
namespace {

using test::Cas;
using test::F;
using test::P;
using test::T;
using test::VerifierCas;
using Positions = test::TestEdition;

// pppe gives the smallest position that encloses both p and q in the formula. Two cursors around a
// term enclose that term, and distant terms give a multiple "(m ...)". When the arguments enclosed
// would be all of them, the result becomes "()": in a+b+c, (m 0 2) with (1) gives (). With rien,
// the other position is returned.
TEST_F(Positions, PlusPetitesPositionsEnglobantes) {
    // The row columns are the formula, p, q and the expected printed position.
    VerifierCas(
        {
            {"EntreDeuxCurseursDeQuatreTermes", "a+b+c+d", "(0 derriere)", "(2 devant)", "(1)"},
            {"EntreDeuxCurseursDeTroisTermes", "a+b+c", "(0 derriere)", "(2 devant)", "(1)"},
            {"DeuxTermesEloignes", "a+b+c+d", "(0)", "(3)", "((m 0 3))"},
            {"MemeIntervalle", "a+b+c", "(0 derriere)", "(1 devant)", "(1)"},
            {"DansUneParenthese", "2(a+b)", "(1 0 0)", "(1 0 1)", "(1 0)"},
            {"UnArgumentEtSonInterieur", "2(a+b)", "(1 0 0)", "(1)", "(1)"},
            {"DeuxCurseursSurUnArgument", "a+b+c", "(1 devant)", "(1 derriere)", "(1)"},
            {"SigneEtFacteur", "-2xy", "(operateur)", "(0 1)", "((m operateur (0 1)))"},
            {"SigneEtDernierFacteur", "-2xy", "(operateur)", "(0 2)", "((m operateur (0 2)))"},
            {"SigneEtProduitEntier", "-2xy", "(0)", "(operateur)", "()"},
            {"SelectionEtArgument", "a+b+c+d", "((m 0 2))", "(3)", "((m 0 2 3))"},
            {"SelectionEtTousLesAutres", "a+b+c", "((m 0 2))", "(1)", "()"},
            {"DeuxSelections", "a+b+c+d+x", "((m 0 2))", "((m 3))", "((m 0 2 3))"},
            {"ArgumentDejaSelectionne", "a+b+c", "((m 0 2))", "(2 0)", "((m 0 2))"},
            {"ChiffresDUnNombre", "x+5724", "(1 1)", "(1 2)", "(1 (m 1 2))"},
            {"ChiffresEloignes", "x+5724", "(1 0)", "(1 2)", "(1 (m 0 1 2))"},
            {"RienEtUnePosition", "a+b", "rien", "(1)", "(1)"},
            {"LeTout", "a+b", "()", "(1)", "()"},
        },
        [](const Cas& c) { return T(pppe(P(c.p), P(c.q), F(c.formule))); });
}

// The connected variant also takes every argument lying between: (0) and (3) in a+b+c+d+x give (m
// 0 1 2 3), and in a+b+c+d the same four cover everything, so the result is ().
TEST_F(Positions, PlusPetitesPositionsEnglobantesConnexes) {
    VerifierCas(
        {
            {"QuatreTermesCouverts", "a+b+c+d", "(0)", "(3)", "()"},
            {"CinqTermes", "a+b+c+d+x", "(0)", "(3)", "((m 0 1 2 3))"},
            {"SigneEtFacteurs", "-2xy", "(operateur)", "(0 1)", "((m operateur (0 (m 0 1))))"},
            {"SigneEtDernierFacteur", "-2xy", "(operateur)", "(0 2)", "()"},
            {"SelectionEtArgument", "a+b+c+d+x", "((m 0 1))", "(3)", "((m 0 1 2 3))"},
            {"DeuxSelections", "a+b+c+d+x", "((m 0))", "((m 2 3))", "((m 0 1 2 3))"},
        },
        [](const Cas& c) { return T(pppeConnexe(P(c.p), P(c.q), F(c.formule))); });
}

// Across two different children of the etape node the result stays (1 0) instead of climbing to
// the node. Within one child, enclosing works as usual and gives (1).
TEST_F(Positions, UneSelectionNeTraversePasUnRaisonnement) {
    Alo* etape = test::Noeud("etape", {test::Var("a"), F("x+y"), test::Var("b")});
    EXPECT_EQ(T(pppe(P("(1 0)"), P("(2)"), etape)), "(1 0)");
    EXPECT_EQ(T(pppe(P("(1 0)"), P("(1)"), etape)), "(1)");
}

// The formula column is empty because comparePositions works on the positions alone. Its result is
// a symbol printed with ExpToStr. The "erreur" rows expect that printed value itself, which is not
// the "erreur: " form an exception would give.
TEST_F(Positions, Comparaisons) {
    VerifierCas(
        {
            {"SelectionContientArgument", "", "((m 1 2))", "(1)", "contient"},
            {"ArgumentContenuDansSelection", "", "(1)", "((m 1 2))", "contenu"},
            {"ArgumentHorsSelection", "", "(0)", "((m 1 2))", "disjoint"},
            {"Interieur", "", "(1 0)", "(1)", "contenu"},
            {"Englobant", "", "(1)", "(1 0)", "contient"},
            {"Voisins", "", "(1)", "(2)", "disjoint"},
            {"Identiques", "", "(1 0)", "(1 0)", "egal"},
            {"ToutEtTout", "", "()", "()", "egal"},
            {"RienEtRien", "", "rien", "rien", "egal"},
            {"SelectionsQuiSeChevauchent", "", "((m 0 1))", "((m 1 2))", "chevauche"},
            {"SelectionDansSelection", "", "((m 0 1))", "((m 0 1 2))", "contenu"},
            {"SignePlusFacteurEtFacteur", "", "((m operateur (0 1)))", "(0 1)", "contient"},
            {"SignePlusFacteurEtProduit", "", "((m operateur (0 1)))", "(0)", "chevauche"},
            {"FacteurEtSignePlusFacteur", "", "(0 1)", "((m operateur (0 1)))", "contenu"},
            {"DeuxSignes", "", "(operateur)", "(operateur)", "egal"},
            {"SigneEtArgument", "", "(operateur)", "(0)", "disjoint"},
            {"RienEtUnePosition", "", "rien", "(1)", "erreur"},
            {"DeuxCurseurs", "", "(devant)", "(devant)", "erreur"},
        },
        [](const Cas& c) { return ExpToStr(comparePositions(P(c.p), P(c.q))); });
}

// subposition removes q from p. A multiple left with one member collapses to a plain position ((m
// 0 1) minus (0) gives (1)). An empty result, or a q that contains p, gives rien; a disjoint q
// leaves p unchanged.
TEST_F(Positions, SousPositions) {
    VerifierCas(
        {
            {"UnArgumentRetire", "", "((m 0 1 2))", "(1)", "((m 0 2))"},
            {"UnSeulRestant", "", "((m 0 1))", "(0)", "(1)"},
            {"DernierRetire", "", "((m 1))", "(1)", "rien"},
            {"Disjointes", "", "(1)", "(2)", "(1)"},
            {"Egales", "", "(1 0)", "(1 0)", "rien"},
            {"DansLaSelectionRetiree", "", "(1 0)", "(1)", "rien"},
            {"ArgumentDUneSousSelection", "", "(1 (m 0 1 2))", "(1 2)", "(1 (m 0 1))"},
            {"SelectionsRetirees", "", "((m 0 1 2 3))", "((m 1 3))", "((m 0 2))"},
            {"LeSigneRetire", "", "((m operateur (0 1)))", "(operateur)", "(0 1)"},
            {"RienRetire", "", "(1)", "rien", "rien"},
        },
        [](const Cas& c) { return T(subposition(P(c.p), P(c.q))); });
}

// Rows give the left-end cursor, then the right-end cursor, separated by a space. A sign's ends
// run from in front of its term to in front of the term's first child. An error is expected for
// rien.
TEST_F(Positions, BoutsDeSelection) {
    // The cursor at the left end, then at the right end.
    VerifierCas(
        {
            {"Multiple", "a+b+c+d", "((m 1 3))", nullptr, "(1 devant) (3 derriere)"},
            {"Tout", "a+b+c+d", "()", nullptr, "(devant) (derriere)"},
            {"Argument", "a+b+c+d", "(2 0)", nullptr, "(2 0 devant) (2 0 derriere)"},
            {"Signe", "a+b+c+d", "(1 operateur)", nullptr, "(1 devant) (1 0 devant)"},
            {"SigneEtFacteurs", "a+b+c+d", "((m operateur (0 (m 0 1))))", nullptr, "(devant) (0 1 derriere)"},
            {"Rien", "a+b", "rien", nullptr, "erreur: PositionDeBoutDeSelection, position incorrecte"},
        },
        [](const Cas& c) {
            Alo* e = F(c.formule);
            // The same expression object is used for both ends, with only the side symbol
            // changing.
            return T(PositionDeBoutDeSelection(e, P(c.p), sym::gauche)) + " " +
                   T(PositionDeBoutDeSelection(e, P(c.p), sym::droite));
        });
}

// CorrigerSelection widens a single digit to its whole number ((1 1) in x+572 gives (1)) but keeps
// a multiple of digits. A position inside a digit is refused with only the routine's name as
// message.
TEST_F(Positions, SelectionsCorrigeesEtSignesElargis) {
    VerifierCas(
        {
            {"ChiffreDUnNombre", "x+572", "(1 1)", nullptr, "(1)"},
            {"ChiffreDUnNombreNegatif", "x-572", "(1 0 1)", nullptr, "(1 0)"},
            {"ChiffresDUnNombre", "x+572", "(1 (m 0 1))", nullptr, "(1 (m 0 1))"},
            {"NombreDUnChiffre", "x+5", "(1)", nullptr, "(1)"},
            {"FacteurNumerique", "2x+1", "(0 1)", nullptr, "(0 1)"},
            {"DansUnChiffre", "x+572", "(1 1 0)", nullptr, "erreur: CorrigerSelection"},
        },
        [](const Cas& c) { return T(CorrigerSelection(P(c.p), F(c.formule))); });
    // CurseurPasMoinsSeul widens a lone minus sign: on a product it becomes the sign plus the
    // first factor, and on a variable the whole term. Other positions pass unchanged, and a sign
    // that is not a minus is refused.
    VerifierCas(
        {
            {"SigneDUnProduit", "a-2x", "(1 operateur)", nullptr, "(1 (m operateur (0 0)))"},
            {"SigneDUneVariable", "a-b", "(1 operateur)", nullptr, "(1)"},
            {"PasUnSigne", "a-b", "(1 0)", nullptr, "(1 0)"},
            {"HorsDUnMoins", "a+b", "(operateur)", nullptr, "erreur: CurseurPasMoinsSeul, operateur <> moins"},
        },
        [](const Cas& c) { return T(CurseurPasMoinsSeul(P(c.p), F(c.formule))); });
}

// The same gap can have several names. DescendreCurseur gives the lowest one and RemonterCurseur
// the highest: in front of a+b, (devant) lowers to (0 devant), in front of a. A placeholder's gap
// is named "dedans".
TEST_F(Positions, NomsDUnIntervalle) {
    // The lowest name of the gap, then the highest.
    VerifierCas(
        {
            {"DevantUneSomme", "a+b", "(devant)", nullptr, "(0 devant) (devant)"},
            {"DerriereUneSomme", "a+b", "(derriere)", nullptr, "(1 derriere) (derriere)"},
            {"EntreDeuxTermes", "a+b", "(1 devant)", nullptr, "(1 devant) (1 devant)"},
            {"DevantUneParenthese", "(a+b)", "(devant)", nullptr, "(devant) (devant)"},
            {"DansLaParenthese", "(a+b)", "(0 devant)", nullptr, "(0 0 devant) (0 devant)"},
            {"DevantUnPlaceholder", "?+1", "(devant)", nullptr, "(0 dedans) (devant)"},
            {"SurUnPlaceholder", "?+1", "(0 devant)", nullptr, "(0 dedans) (0 dedans)"},
            {"DevantUnePuissance", "x^2", "(devant)", nullptr, "(0 devant) (devant)"},
            {"DerriereUnePuissance", "x^2", "(derriere)", nullptr, "(derriere) (derriere)"},
            {"DevantUneFraction", "{[a]/[b]}", "(devant)", nullptr, "(devant) (devant)"},
            {"DerriereUnOppose", "-x", "(derriere)", nullptr, "(0 derriere) (derriere)"},
            {"DevantUnOppose", "-x", "(devant)", nullptr, "(devant) (devant)"},
            {"DevantUnProduitDansUneSomme", "2x+3", "(devant)", nullptr, "(0 0 devant) (devant)"},
            {"DerriereUnFacteur", "2x+3", "(0 1 derriere)", nullptr, "(0 1 derriere) (0 derriere)"},
            {"DevantUnNombre", "572", "(devant)", nullptr, "(devant) (devant)"},
            {"DerriereUneRacine", "x=rac y", "(derriere)", nullptr, "(1 derriere) (derriere)"},
            {"DerriereUnNombreNegatif", "-5", "(derriere)", nullptr, "(0 derriere) (derriere)"},
            {"DansUnPlaceholder", "a+?", "(1 dedans)", nullptr, "(1 dedans) (1 dedans)"},
        },
        [](const Cas& c) {
            Alo* e = F(c.formule);
            // Both results are computed from the same position p on the same expression e.
            return T(DescendreCurseur(P(c.p), e)) + " " + T(RemonterCurseur(P(c.p), e));
        });
}

// Per these rows, across a hidden multiplication, as in 2x or between digits, the cursor after one
// factor equals the one before the next. A shown '*', either end of the product, or a sum gives
// rien.
TEST_F(Positions, CurseursEquivalents) {
    VerifierCas(
        {
            {"SigneCacheDevant", "2x", "(1 devant)", nullptr, "(0 derriere)"},
            {"SigneCacheDerriere", "2x", "(0 derriere)", nullptr, "(1 devant)"},
            {"SigneMontre", "2*x", "(1 devant)", nullptr, "rien"},
            {"PremierFacteur", "2x", "(0 devant)", nullptr, "rien"},
            {"DernierFacteur", "2x", "(1 derriere)", nullptr, "rien"},
            {"Somme", "a+b", "(1 devant)", nullptr, "rien"},
            {"EntreDeuxChiffres", "572", "(1 devant)", nullptr, "(0 derriere)"},
            {"DansUnProduitInterieur", "a+2x", "(1 1 devant)", nullptr, "(1 0 derriere)"},
        },
        [](const Cas& c) { return T(CurseurEquivalent(P(c.p), F(c.formule))); });
}

// Non-adjacent factors keep a printed '*' between them ("2x*3y" with (m 0 2) gives "2*3"). The
// last three rows expect the printed result "erreur", not an exception.
TEST_F(Positions, SousExpressions) {
    // The grouped form of the sub-expression.
    VerifierCas(
        {
            {"Tout", "a+b", "()", nullptr, "a+b"},
            {"Argument", "2(a+b)", "(1 0 1)", nullptr, "b"},
            {"Curseur", "a+b", "(1 devant)", nullptr, "b"},
            {"TermesChoisis", "a+b+c", "((m 0 2))", nullptr, "a+c"},
            {"FacteursVoisins", "2xy", "((m 1 2))", nullptr, "xy"},
            {"ChiffresEloignes", "2x*3y", "((m 0 2))", nullptr, "2*3"},
            {"SigneGardeEntreVoisins", "x*2y", "((m 0 1))", nullptr, "x*2"},
            {"ChiffresDUnNombre", "x+572", "(1 (m 1 2))", nullptr, "72"},
            {"UnChiffre", "x+572", "(1 1)", nullptr, "7"},
            {"SigneEtFacteurs", "-2xy", "((m operateur (0 (m 0 1))))", nullptr, "-2x"},
            {"Signe", "a-b", "(1 operateur)", nullptr, "-b"},
            {"HorsDesArguments", "a+b", "(5)", nullptr, "erreur"},
            {"Rien", "a+b", "rien", nullptr, "erreur"},
            {"DansUneFeuille", "a+b", "(0 0)", nullptr, "erreur"},
        },
        [](const Cas& c) { return ExpToStrGroupe(SousExpression(P(c.p), F(c.formule))); });
}

// PositionDeDifference compares the formula with the second one. Per these rows, a differing term
// of a sum points at the sum (a+b+c against a+x+c gives ()). A differing factor or equation member
// points at itself. A different operator, or two differing arguments, gives the enclosing
// position.
TEST_F(Positions, Differences) {
    VerifierCas(
        {
            {"Identiques", "a+b", "a+b", nullptr, "rien"},
            {"TermeRemplace", "a+b+c", "a+x+c", nullptr, "()"},
            {"DansUnFacteur", "2(a+b)", "2(a+c)", nullptr, "(1 0)"},
            {"MembreDUneEgalite", "x=1", "x=2", nullptr, "(1)"},
            {"DansUnTerme", "a+2x", "a+2y", nullptr, "(1 1)"},
            {"AutreOperateur", "a+b", "a*b", nullptr, "()"},
            {"DeuxArguments", "x=1", "y=2", nullptr, "()"},
        },
        [](const Cas& c) { return T(PositionDeDifference(F(c.formule), F(c.p))); });
}

TEST_F(Positions, DansUnNombre) {
    // True for a cursor between digits, on a digit, or after the integer part of 2,5. False in
    // front of a number in a sum, on a plain variable, and after a negative number.
    EXPECT_TRUE(DansUnNombre(P("(1 1 devant)"), F("x+572")));
    EXPECT_TRUE(DansUnNombre(P("(1 devant)"), F("2,5")));
    EXPECT_TRUE(DansUnNombre(P("(1 1)"), F("x+572")));
    EXPECT_FALSE(DansUnNombre(P("(1 devant)"), F("x+572")));
    EXPECT_FALSE(DansUnNombre(P("(devant)"), F("x")));
    EXPECT_FALSE(DansUnNombre(P("(0 derriere)"), F("-5")));
}

TEST_F(Positions, ParcoursEtDecomposition) {
    Alo* e = F("2(a+b)");
    // The position (1 0 1 devant) yields one expression per level, from the root 2(a+b) down to b,
    // so four in all. It also yields the three indices and the cursor kind.
    const PositionDecomposee d = DecomposerPosition(P("(1 0 1 devant)"), e);
    ASSERT_EQ(d.expressions.size(), 4u);
    EXPECT_EQ(d.expressions[0], e);
    EXPECT_EQ(ExpToStrGroupe(d.expressions[2]), "a+b");
    EXPECT_EQ(d.indices, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(d.sorte, sym::devant);
    // A position with no cursor kind leaves sorte null.
    EXPECT_EQ(DecomposerPosition(P("(1)"), e).sorte, nullptr);
    // PositionDansExpression finds where an equal sub-expression sits, or gives rien when none
    // does.
    EXPECT_EQ(T(PositionDansExpression(F("a+b"), e)), "(1 0)");
    EXPECT_EQ(T(PositionDansExpression(F("z"), e)), "rien");
    EXPECT_EQ(T(PositionPremiereFeuille(F("2x+3"))), "(0 0)");
    EXPECT_EQ(T(PositionPremiereFeuille(F("-x"))), "(0)");
    // A number counts as one leaf here, so the first leaf of 572 is the whole expression, and for
    // -x it is the x under the sign.
    EXPECT_EQ(T(PositionPremiereFeuille(F("572"))), "()");
}

}  // namespace
}  // namespace quorvin
