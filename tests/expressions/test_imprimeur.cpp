/*
 * Checks the printer's forms on nodes built with the fixture's E and V helpers. ExpToStr gives the
 * displayed text, ExpToStrGroupe the grouped text with its brackets, ExpToStrListe a prefix list,
 * and ExpToStrPlus1 the text with a cursor marker placed along a path. impressionEchange, set
 * through Temporaire, switches the grouped form to the interchange texts.
 */
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin {
namespace {

using test::E;
using test::V;
using Impression = test::TestExpressions;

// A third list holding 1 makes the product print its star, "2*x". Without it, a number before a
// letter is written side by side, while x before 2 keeps the star.
TEST_F(Impression, FormesAffichees) {
    EXPECT_EQ(ExpToStr(E(op::plus, {V("a"), E(op::moins, {V("b")})})), "a-b");
    EXPECT_EQ(ExpToStr(E(op::multiplier, {Entier(2), V("x")})), "2x");
    EXPECT_EQ(ExpToStr(E(op::multiplier, {Entier(2), V("x")}, Liste1(Entier(1)))), "2*x");
    EXPECT_EQ(ExpToStr(E(op::multiplier, {V("x"), Entier(2)})), "x*2");
    EXPECT_EQ(ExpToStr(Entier(-3)), "-3");
    EXPECT_EQ(ExpToStr(E(op::plus, {V("a"), Entier(-3)})), "a-3");
    EXPECT_EQ(ExpToStr(E(op::multiplier, {E(op::plus, {V("a"), V("b")}), V("c")})), "(a+b)c");
    EXPECT_EQ(ExpToStr(E(op::egal, {V("x"), Booleen(sym::vrai)})), "x=vrai");
    EXPECT_EQ(ExpToStr(TexteAlgebrique("ab")), "ab");
    EXPECT_EQ(ExpToStr(Liste2(V("x"), Entier(2))), "(x 2)");
    EXPECT_EQ(ExpToStr(sym::vrai), "vrai");
}

// In grouped form a fraction puts each part in [] inside {}, and a power follows its base with
// {@^[...]}. The displayed form drops the brackets around the single c and 2.
TEST_F(Impression, FractionGroupeeEtAffichee) {
    Alo* fraction = E(op::diviser, {E(op::plus, {V("a"), V("b")}), V("c")});
    EXPECT_EQ(ExpToStrGroupe(fraction), "{[a+b]/[c]}");
    EXPECT_EQ(ExpToStr(fraction), "{a+b}/c");
    Alo* carre = E(op::puissance, {V("x"), Entier(2)});
    EXPECT_EQ(ExpToStrGroupe(carre), "x{@^[2]}");
    EXPECT_EQ(ExpToStr(carre), "x^2");
    EXPECT_EQ(ExpToStrGroupe(E(op::racine, {Entier(2)})), "{sqrt[2]}");
}

TEST_F(Impression, UnChiffreEntreCrochetsEstNettoye) {
    Alo* racine = E(op::racine, {Entier(2)});
    // With no position and the last flag false, the bracketed single digit is cleaned up, giving
    // sqrt2.
    EXPECT_EQ(ExpToStrPlus1(racine, nullptr, "|", false), "sqrt2");
    Alo* puissance = E(op::puissance, {E(op::puissance, {V("x"), Entier(2)}), Entier(3)});
    EXPECT_EQ(ExpToStr(puissance), "x^2^3");
    EXPECT_EQ(ExpToStrGroupe(puissance), "x{@^[2]}{@^[3]}");
}

TEST_F(Impression, TextesEnFormeGroupeeRelisibles) {
    EXPECT_EQ(ExpToStrGroupe(TexteAlgebrique("ab")), "\"ab\"");
    // A quote inside a text is doubled, so the grouped form keeps the text's own quotes apart from
    // the delimiting ones.
    EXPECT_EQ(ExpToStrGroupe(TexteAlgebrique("dit \"oui\"")), "\"dit \"\"oui\"\"\"");
}

TEST_F(Impression, ModeDEchange) {
    Alo* e = E(op::et, {E(op::egal, {V("x"), Booleen(sym::vrai)}), V("y")});
    EXPECT_EQ(ExpToStr(e), "x=vrai et y");
    Temporaire echange(impressionEchange, true);
    EXPECT_EQ(ExpToStrGroupe(e), "<<x=true and y>>");
}

// The position is an argument number followed by devant or derriere, and devant alone prints like
// index 0. A cursor before the ? placeholder replaces it, while one after 1 leaves it shown. haut
// is refused with erreur_gene.
TEST_F(Impression, Curseur) {
    Alo* somme = E(op::plus, {V("?"), Entier(1)});
    EXPECT_EQ(ExpToStrPlus1(somme, Liste2(Entier(0), sym::devant), "|", true), "|+1");
    EXPECT_EQ(ExpToStrPlus1(somme, Liste2(Entier(1), sym::derriere), "|", true), "?+1|");
    EXPECT_EQ(ExpToStrPlus1(somme, Liste1(sym::devant), "|", true), "|+1");
    // With the marker "<?>", the expected text shows its ? written as |, giving "<|>".
    EXPECT_EQ(ExpToStrPlus1(somme, Liste2(Entier(1), sym::derriere), "<?>", true), "?+1<|>");
    EXPECT_THROW(ExpToStrPlus1(somme, Liste1(sym::haut), "|", true), erreur_gene);
}

TEST_F(Impression, FormeListePrefixe) {
    Alo* e = E(op::plus, {E(op::racine, {V("x")}), E(op::moins, {V("y")}), Entier(12)});
    EXPECT_EQ(ExpToStrListe(e), "(+ (sqrt x) (- y) 12)");
    EXPECT_EQ(ExpToStrListe(E(op::et, {Booleen(sym::vrai), Booleen(sym::faux)})), "(and true false)");
    // Dec over nat prints as the decimal 3.05, and a negative integer as the negation (- 4).
    EXPECT_EQ(ExpToStrListe(E(op::Dec, {Entier(3), E(op::nat, {Chiffre(0), Chiffre(5)})})), "3.05");
    EXPECT_EQ(ExpToStrListe(Entier(-4)), "(- 4)");
}

TEST_F(Impression, TexteDansLaNotation) {
    Alo* e = E(op::plus, {V("a"), Entier(2)});
    EXPECT_EQ(Texte(e), "a+2");
    std::string fichier;
    e->ToStr(1, fichier);
    EXPECT_EQ(fichier, "<<a+2>>");
}

}  // namespace
}  // namespace quorvin
