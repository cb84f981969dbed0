// Kept forms shared between nodes: nodes with the same small rational
// decomposition, formal degrees or unit denominator keep one permanent list,
// which reads as the node's own would and outlives the purge of the nodes
// that kept it; larger values keep lists of their own, alike in form.
#include <gtest/gtest.h>

#include <string>

#include "algebra/evaluation/DecompositionQ.h"
#include "algebra/evaluation/DecompositionQRac.h"
#include "algebra/polynomes/Degres.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "core/Alos.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

std::string Gardee(Alo* e, symbole* cle) { return Texte(get_prop(e, cle)); }

class FormesPartagees : public test::TestAlgebre {};

TEST_F(FormesPartagees, DeuxNoeudsDeMemeDecompositionGardentLaMemeListe) {
    // Variables counted as 1, both are worth 7/2.
    Alo* a = Formule("x^2/2+3");
    Alo* b = Formule("(5y+2)/2");
    DecompQVariablesUnite(a);
    DecompQVariablesUnite(b);
    EXPECT_EQ(get_prop(a, sym::DecompQ), get_prop(b, sym::DecompQ));
    EXPECT_EQ(Gardee(a, sym::DecompQ), "(7 2 vrai vrai)");
    EXPECT_EQ(ZrefDe(get_prop(a, sym::DecompQ)), kZrefPermanent);
}

TEST_F(FormesPartagees, UneGrandeValeurGardeSaPropreListe) {
    Alo* e = Formule("5000x+7000");
    EXPECT_EQ(DecompQVariablesUnite(e).p, 12000);
    EXPECT_EQ(Gardee(e, sym::DecompQ), "(12000 1 vrai vrai)");
    EXPECT_LT(ZrefDe(get_prop(e, sym::DecompQ)), kZrefPermanent);
    ASSERT_TRUE(DegresFormelsDe(Formule("x^20+1")).has_value());
    EXPECT_EQ(Gardee(Formule("x^20+1"), sym::DegreFormelFrac), "(20 0)");
}

TEST_F(FormesPartagees, SurviventALaPurgeDesNoeudsQuiLesGardaient) {
    Alo* avant = Formule("(x+1)(x+2)");
    ASSERT_TRUE(FractionApproxDe(avant).has_value());
    Alo* denominateur = Second(get_prop(avant, sym::FractionNormaleApprox));
    Alo* degres = get_prop(avant, sym::DegreFormelFrac);
    LibererTout(kZrefDurable);
    Alo* apres = Formule("(y+1)(y+3)");
    ASSERT_TRUE(FractionApproxDe(apres).has_value());
    EXPECT_EQ(Second(get_prop(apres, sym::FractionNormaleApprox)), denominateur);
    EXPECT_EQ(Texte(denominateur), "((1.000000000))");
    EXPECT_EQ(get_prop(apres, sym::DegreFormelFrac), degres);
    EXPECT_EQ(Texte(degres), "(2 0)");
    EXPECT_EQ(Gardee(apres, sym::DecompQ), "(8 1 vrai vrai)");
}

// The pairs (variable exponent) of kept polynomials: shared for low
// exponents, in both flavours, after a purge as well; a high exponent gets
// a pair of its own.
TEST_F(FormesPartagees, FacteursDesMonomesPartages) {
    // The pair of x^2 in a kept polynomial's leading monomial.
    const auto paireDeTete = [](Alo* polynome) { return Second(Dernier(static_cast<liste*>(polynome))); };
    Alo* exacte = Premier(FractionNormale(Formule("3x^2+1")));
    Alo* paire = paireDeTete(exacte);
    EXPECT_EQ(Texte(paire), "(x 2)");
    EXPECT_EQ(ZrefDe(paire), kZrefPermanent);
    EXPECT_EQ(paireDeTete(Premier(FractionNormaleApprox(Formule("x^2-x")))), paire);
    LibererTout(kZrefDurable);
    EXPECT_EQ(Texte(paire), "(x 2)");
    EXPECT_EQ(paireDeTete(Premier(FractionNormale(Formule("(x+5)^2")))), paire);
    Alo* haute = paireDeTete(Premier(FractionNormale(Formule("x^20+1"))));
    EXPECT_EQ(Texte(haute), "(x 20)");
    EXPECT_LT(ZrefDe(haute), kZrefPermanent);
}

// Monomials of one variable or none with a small whole coefficient: one
// permanent list by flavour, read as a list of its own would be; a larger
// coefficient, a fraction or two variables get lists of their own.
struct CasMonome {
    const char* nom;
    const char* polynome;  // its leading monomial is the one looked at
    const char* autre;     // another with the same leading monomial
    const char* exact;
    const char* approche;
    bool partage;
};

class MonomesPartages : public test::TestAlgebre, public testing::WithParamInterface<CasMonome> {};

TEST_P(MonomesPartages, UneListePermanenteParMonome) {
    const auto tete = [](Alo* fraction) { return Dernier(static_cast<liste*>(Premier(fraction))); };
    Alo* exact = tete(FractionNormale(Formule(GetParam().polynome)));
    Alo* approche = tete(FractionNormaleApprox(Formule(GetParam().polynome)));
    EXPECT_EQ(Texte(exact), GetParam().exact);
    EXPECT_EQ(Texte(approche), GetParam().approche);
    EXPECT_EQ(ZrefDe(exact) == kZrefPermanent, GetParam().partage);
    EXPECT_EQ(ZrefDe(approche) == kZrefPermanent, GetParam().partage);
    if (!GetParam().partage) return;
    LibererTout(kZrefDurable);
    // The same monomial in another polynomial, after the purge.
    EXPECT_EQ(tete(FractionNormale(Formule(GetParam().autre))), exact);
    EXPECT_EQ(Texte(exact), GetParam().exact);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MonomesPartages,
    testing::Values(
        CasMonome{"une_variable", "-3x^2+1", "x-3x^2", "(-3 (x 2))", "(-3.000000000 (x 2))", true},
        CasMonome{"constante", "2+3", "1+4", "(5)", "(5.000000000)", true},
        CasMonome{"coefficient_decimal_entier", "2,0x", "2x+1", "(2 (x 1))", "(2.000000000 (x 1))", true},
        CasMonome{"grand_coefficient", "65x", "", "(65 (x 1))", "(65.000000000 (x 1))", false},
        CasMonome{"haut_degre", "x^9", "", "(1 (x 9))", "(1.000000000 (x 9))", false},
        CasMonome{"deux_variables", "2xy", "", "(2 (x 1) (y 1))", "(2.000000000 (x 1) (y 1))", false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Quadratic decompositions a + b√α with small whole a and b, and those
// without value: one permanent list, the same for another node of that
// value, after a purge as well; a fraction or a larger value gets a list
// of its own.
struct CasQuadratique {
    const char* nom;
    const char* expression;
    const char* autre;  // another node of the same decomposition
    const char* gardee;
    bool partage;
};

class QuadratiquesPartagees : public test::TestAlgebre, public testing::WithParamInterface<CasQuadratique> {};

TEST_P(QuadratiquesPartagees, UneListePermanenteParValeur) {
    const auto gardee = [](const char* expression) {
        Alo* e = Formule(expression);
        DecompQRacVariablesUnite(e);
        return get_prop(e, sym::DecompQRac);
    };
    Alo* liste = gardee(GetParam().expression);
    EXPECT_EQ(Texte(liste), GetParam().gardee);
    EXPECT_EQ(ZrefDe(liste) == kZrefPermanent, GetParam().partage);
    if (!GetParam().partage) return;
    EXPECT_EQ(gardee(GetParam().autre), liste);
    LibererTout(kZrefDurable);
    EXPECT_EQ(gardee(GetParam().autre), liste);
    EXPECT_EQ(Texte(liste), GetParam().gardee);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, QuadratiquesPartagees,
    testing::Values(
        CasQuadratique{"entiers", "2+rac3", "rac12/2+2", "(2 1 3 vrai vrai)", true},
        CasQuadratique{"negatifs", "-64-16rac32", "-16rac32-64", "(-64 -64 2 vrai vrai)", false},
        CasQuadratique{"bornes", "-64-16rac31", "-16rac31-64", "(-64 -16 31 vrai vrai)", true},
        CasQuadratique{"variable_comptee_un", "x+rac5", "rac5+y", "(1 1 5 vrai vrai)", true},
        CasQuadratique{"sans_valeur", "rac2+rac3", "rac5+rac7", "(0 0 -1 () ())", true},
        CasQuadratique{"fraction", "1/2+rac3", "", "({[1]/[2]} 1 3 vrai vrai)", false},
        CasQuadratique{"grand", "65+rac3", "", "(65 1 3 vrai vrai)", false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace quorvin
