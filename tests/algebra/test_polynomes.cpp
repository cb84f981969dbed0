// Polynomials and normal forms of typed expressions: the monomial order,
// the approximate polynomial, normal fractions that cancel or do not,
// formal degrees before cancellation, dense coefficients, coefficient types,
// canonical numbers, division and gcd, and the way back to expressions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/polynomes/CoefficientsDenses.h"
#include "algebra/polynomes/Degres.h"
#include "algebra/polynomes/DivisionPolynomes.h"
#include "algebra/polynomes/FractionCanonique.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "algebra/polynomes/ListesPolynomes.h"
#include "algebra/polynomes/NombreCanonique.h"
#include "algebra/polynomes/OperationsListes.h"
#include "algebra/polynomes/PolyVersExp.h"
#include "algebra/polynomes/PolyVersTexte.h"
#include "algebra/polynomes/Polynomes.h"
#include "algebra/ServicesRegles.h"
#include "algebra/polynomes/TypeCoefficients.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Affichee;
using test::Formule;

// The printed result, "erreur" for the failure value.
std::string Ecrite(Alo* e) { return e == Echec() ? "erreur" : Affichee(e); }

// Shares TestAlgebre's setup for the polynomial tests that need no row table.
class Polynomes : public test::TestAlgebre {};

TEST_F(Polynomes, OrdreDesMonomes) {
    Alo* e = Formule("x^2y + xy^2 + x^3 + y^3 + z + 1 + x + y + xz + x^2 + y^2 + xy");
    // Premier takes the numerator list of the normal fraction. Each monomial is written as its
    // coefficient followed by (variable exponent) pairs. The expected string fixes the order: the
    // constant comes first, then total degree rises up to 3, with z, y, x at degree 1.
    EXPECT_EQ(Texte(Premier(FractionNormale(e))),
              "((1) (1 (z 1)) (1 (y 1)) (1 (x 1)) (1 (y 2)) (1 (x 1) (z 1)) (1 (x 1) (y 1)) (1 (x 2)) (1 (y 3)) "
              "(1 (x 1) (y 2)) (1 (x 2) (y 1)) (1 (x 3)))");
}

TEST_F(Polynomes, PolynomeApproche) {
    // Approximate coefficients print with nine decimals.
    EXPECT_EQ(Texte(PolyMultiVarApprox(Formule("(x+1)^2"))), "((1.000000000) (2.000000000 (x 1)) (1.000000000 (x 2)))");
    EXPECT_EQ(PolyMultiVarApprox(Formule("x")) != Echec(), true);
    EXPECT_EQ(Texte(PolyMultiVarApprox(Formule("x"))), "((1.000000000 (x 1)))");
    // x*y and y*x give the same text, so the variables in a monomial are ordered whatever the
    // order of the factors.
    EXPECT_EQ(Texte(PolyMultiVarApprox(Formule("x*y"))), Texte(PolyMultiVarApprox(Formule("y*x"))));
    // The zero polynomial is an empty list (nullptr), which is distinct from the failure value
    // Echec().
    EXPECT_EQ(PolyMultiVarApprox(Formule("x-x")), nullptr);
    EXPECT_EQ(Texte(PolyMultiVarApprox(Formule("(x+2)/4"))), "((0.500000000) (0.250000000 (x 1)))");
    // A negative power, a fractional exponent or a relation is not a polynomial, and each gives
    // Echec().
    EXPECT_EQ(PolyMultiVarApprox(Formule("1/x")), Echec());
    EXPECT_EQ(PolyMultiVarApprox(Formule("x^(1/2)")), Echec());
    EXPECT_EQ(PolyMultiVarApprox(Formule("x=1")), Echec());
    // A coefficient below 1E-10 is zero.
    EXPECT_EQ(Texte(PolyMultiVarApprox(Formule("x+0,00000000001x^2"))), "((1.000000000 (x 1)))");
}

// "erreur" stands wherever the computation fails.
struct CasFraction {
    const char* nom;
    const char* texte;
    const char* normale;    // the exact normal fraction as an expression
    const char* canonique;  // FractionCanonique
    const char* degres;     // DegreFormelFrac
};

class Fractions : public test::TestAlgebre, public testing::WithParamInterface<CasFraction> {};

TEST_P(Fractions, NormaleCanoniqueEtDegres) {
    const CasFraction& cas = GetParam();
    Alo* e = Formule(cas.texte);
    const auto normale = FractionExacteDe(e);
    // The normal fraction keeps common factors: (2x+2)/(x^2-1) stays {2x+2}/{x^2-1}, while
    // FractionCanonique cancels it to 2/{x-1}.
    EXPECT_EQ(normale ? Affichee(ExpressionDeFraction(*normale)) : "erreur", cas.normale);
    EXPECT_EQ(Ecrite(FractionCanonique(e)), cas.canonique);
    // DegreFormelFrac gives the degrees of numerator and denominator before cancellation: x/x
    // gives (1 1) although its canonical form is 1. It still answers for some forms the fraction
    // refuses, such as 1/(x-x) or a relation.
    EXPECT_EQ(DegreFormelFrac(e) == Echec() ? "erreur" : Texte(DegreFormelFrac(e)), cas.degres);
}

// Braces in the expected text group a numerator or a denominator, as the printer writes them.
INSTANTIATE_TEST_SUITE_P(
    Cas, Fractions,
    testing::Values(CasFraction{"developpe", "(x+1)^2", "x^2+2x+1", "x^2+2x+1", "(2 0)"},
                    CasFraction{"se_simplifie", "(2x+2)/(x^2-1)", "{2x+2}/{x^2-1}", "2/{x-1}", "(1 2)"},
                    CasFraction{"ne_se_simplifie_pas", "(x+1)/(x-1)", "{x+1}/{x-1}", "{x+1}/{x-1}", "(1 1)"},
                    CasFraction{"x_sur_x", "x/x", "x/x", "1", "(1 1)"},
                    CasFraction{"oppose", "(x-1)/(1-x)", "{x-1}/{-x+1}", "-1", "(1 1)"},
                    CasFraction{"carre_sur_carre", "(x^2+2x+1)/(x+1)^2", "{x^2+2x+1}/{x^2+2x+1}", "1", "(2 2)"},
                    CasFraction{"contenus", "(6x^2-6)/(4x-4)", "{3x^2-3}/{2x-2}", "{3/2}x+3/2", "(2 1)"},
                    CasFraction{"somme_de_fractions", "(x^2+1)/(x-1)+x", "{2x^2-x+1}/{x-1}",
                                "{2x^2-x+1}/{x-1}", "(2 1)"},
                    CasFraction{"denominateurs_communs", "(x/2+1)/(x/3)", "{3x+6}/{2x}", "{3x+6}/{2x}", "(1 1)"},
                    CasFraction{"plusieurs_variables", "(x^2-y^2)/(x-y)", "{x^2-y^2}/{x-y}", "{x^2-y^2}/{x-y}",
                                "(2 1)"},
                    CasFraction{"deux_variables_produit", "x*y-y*x", "0", "0", "(2 0)"},
                    CasFraction{"constante_decimale", "1,5x+0,25", "1,5x+0,25", "1,5x+0,25", "(1 0)"},
                    CasFraction{"exposant_negatif", "x^(-2)", "1/x^2", "1/x^2", "(0 2)"},
                    CasFraction{"irrationnel", "rac2*x-rac2", "rac2x-rac2", "rac2x-rac2", "(1 0)"},
                    CasFraction{"exposant_non_entier", "x^(1/2)", "erreur", "erreur", "erreur"},
                    CasFraction{"par_zero", "1/(x-x)", "erreur", "erreur", "(0 1)"},
                    CasFraction{"racine_de_variable", "rac x", "erreur", "erreur", "erreur"},
                    CasFraction{"relation", "x^2=1", "erreur", "erreur", "(2 0)"},
                    CasFraction{"avec_condition", "x avec x>0", "x", "x", "(1 0)"},
                    CasFraction{"connecteurs", "x=1 et y^3=2", "erreur", "erreur", "(3 0)"},
                    CasFraction{"constante", "1/2+1/3", "5/6", "5/6", "(0 0)"},
                    // Whole coefficients, some of decimal writing, without a
                    // common content; a root beside whole coefficients.
                    CasFraction{"entiers_decimaux", "(0,5x+1)*2/(x+3)", "{x+2}/{x+3}", "{x+2}/{x+3}", "(1 1)"},
                    CasFraction{"racine_et_entiers", "(rac2 x+1)/(x+1)", "{rac2x+1}/{x+1}", "{rac2x+1}/{x+1}",
                                "(1 1)"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// This row type, a text and its expected printed result, is shared by three suites.
struct CasTexte {
    const char* nom;
    const char* texte;
    const char* attendu;
};

class NombresCanoniques : public test::TestAlgebre, public testing::WithParamInterface<CasTexte> {};

TEST_P(NombresCanoniques, EcritsEnDecimalOuEnFraction) {
    Alo* e = Formule(GetParam().texte);
    EXPECT_EQ(Ecrite(NombreCanonique(e)), GetParam().attendu);
    // Two calls must return the same node, so a number's canonical form is not rebuilt.
    EXPECT_EQ(NombreCanonique(e), NombreCanonique(e));
}

// The arithmetic is exact: 0,1+0,2 gives 0,3. A sum of decimals stays decimal, a sum of fractions
// stays a fraction, and 1/8 stays a fraction. Radicals are reduced (rac8 gives 2rac2) and a
// quotient by 1+rac2 is cleared of its root. Numbers that are too large, division by zero and
// variables fail.
INSTANTIATE_TEST_SUITE_P(
    Cas, NombresCanoniques,
    testing::Values(CasTexte{"decimaux", "0,5+0,25", "0,75"}, CasTexte{"fractions", "1/2+1/4", "3/4"},
                    CasTexte{"entier", "2*(1/2)", "1"}, CasTexte{"reduite", "10/4", "5/2"},
                    CasTexte{"negative", "-3/6", "-1/2"}, CasTexte{"tolerance_inutile", "0,1+0,2", "0,3"},
                    CasTexte{"decimal_negatif", "0,5-0,875", "-0,375"},
                    CasTexte{"puissance_de_decimal", "0,5^2", "0,25"},
                    CasTexte{"quotient_sans_ecriture_decimale", "1/8", "1/8"},
                    CasTexte{"racine", "rac8", "2rac2"}, CasTexte{"conjugue", "1/(1+rac2)", "-1+rac2"},
                    CasTexte{"moitie_de_racine", "rac2/2", "rac2/2"},
                    CasTexte{"produit_de_radicaux", "rac2*rac3", "rac6"},
                    CasTexte{"somme_de_radicaux_sans_methodes", "rac2+rac3", "erreur"},
                    CasTexte{"trop_grand", "2147483647", "erreur"}, CasTexte{"division_par_zero", "1/0", "erreur"},
                    CasTexte{"variable", "2x", "erreur"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Where the decompositions give no value, the knowledge base's methods
// `developper` then `reduire` are asked through the rule system's table; a
// method asking again for the number being computed gets the failure value
// instead of recursing.
class ParLesMethodes : public test::TestAlgebre {
protected:
    // Each method call is recorded as the method name, a space, and the first argument as printed.
    static inline std::vector<std::string> appels;
    // demandee is the number being computed, and reponseReentree keeps what a nested
    // NombreCanonique on that same number returned.
    static inline Alo* demandee = nullptr;
    static inline Alo* reponseReentree = nullptr;
    // Its signature is that of servicesRegles.lancerMethode.
    static Alo* Methode(Alo* methode, liste* arguments) {
        appels.push_back(Texte(methode) + " " + Affichee(Premier(arguments)));
        if (methode == sym::developper) {
            // On developper, this asks again for the number being computed, which is the re-entry
            // under test.
            reponseReentree = NombreCanonique(demandee);
            // developper returns its argument unchanged, so that reduire is asked next.
            return Premier(arguments);
        }
        // reduire answers 1/2+1, which becomes 3/2.
        return Formule("1/2+1");
    }
};

TEST_F(ParLesMethodes, DevelopperPuisReduireSansRecursion) {
    // For the life of methodes, Methode answers every method call.
    Temporaire methodes(servicesRegles.lancerMethode, Methode);
    // appels is static and outlives each test, so it is emptied first.
    appels.clear();
    demandee = Formule("rac2+rac3+0,5");
    EXPECT_EQ(Ecrite(NombreCanonique(demandee)), "3/2");
    // The 0,5 of the formula reaches the methods written as 1/2.
    EXPECT_EQ(appels, (std::vector<std::string>{"developper rac2+rac3+1/2", "reduire rac2+rac3+1/2"}));
    // The re-entrant request received Echec() instead of starting a new computation.
    EXPECT_EQ(reponseReentree, Echec());
    // Kept on the node: the methods are not asked again.
    EXPECT_EQ(Ecrite(NombreCanonique(demandee)), "3/2");
    // The count stays at 2 because the second call reads the value stored on the node.
    EXPECT_EQ(appels.size(), 2u);
}

class CoefficientsDenses : public test::TestAlgebre, public testing::WithParamInterface<CasTexte> {};

TEST_P(CoefficientsDenses, ParPuissancesCroissantes) {
    // Coefficients lists the coefficients by increasing power, with 0 for each missing power. It
    // returns Echec() for two variables, a fraction, a placeholder, a relation or a degree as
    // large as 100000.
    Alo* l = Coefficients(Formule(GetParam().texte));
    EXPECT_EQ(l == Echec() ? "erreur" : Texte(l), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CoefficientsDenses,
    testing::Values(CasTexte{"trinome", "3x^2-1", "(-1.000000000 0.000000000 3.000000000)"},
                    CasTexte{"carre", "(x+1)^2/2", "(0.500000000 1.000000000 0.500000000)"},
                    CasTexte{"puissance", "x^3", "(0.000000000 0.000000000 0.000000000 1.000000000)"},
                    CasTexte{"constante", "5", "(5.000000000)"}, CasTexte{"constante_composee", "2+1/2", "(2.500000000)"},
                    CasTexte{"deux_variables", "x+y", "erreur"}, CasTexte{"fraction", "x/(x+1)", "erreur"},
                    CasTexte{"bouche_trou", "?+1", "erreur"}, CasTexte{"relation", "x=1", "erreur"},
                    CasTexte{"degre_demesure", "x^100000", "erreur"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

class TypesCoefficients : public test::TestAlgebre, public testing::WithParamInterface<CasTexte> {};

TEST_P(TypesCoefficients, JointsDansLaHierarchie) {
    // The coefficient types are joined in a hierarchy. For example, 1/2 and 0,5 join to rationnel,
    // -x to entier and rac2 to reel, while a boolean has no type.
    Alo* t = TypeCoefficients(Formule(GetParam().texte));
    EXPECT_EQ(t == Echec() ? "erreur" : Texte(t), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, TypesCoefficients,
                         testing::Values(CasTexte{"rationnel_et_decimal", "1/2+0,5", "rationnel"},
                                         CasTexte{"naturel", "2x+3", "naturel"},
                                         CasTexte{"oppose", "-x", "entier"},
                                         CasTexte{"decimal", "0,5x", "decimal"},
                                         CasTexte{"racine", "rac2*x", "reel"},
                                         CasTexte{"exposant_negatif", "x^(-1)", "rationnel"},
                                         CasTexte{"booleen", "vrai", "erreur"}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The optional is dereferenced without a check, so the text must have an exact normal fraction.
// Only its numerator is kept.
Polynome<CoefficientExact> Numerateur(std::string_view texte) { return FractionExacteDe(Formule(texte))->numerateur; }

// Prints a polynomial, or "erreur" when the optional is empty.
std::string Ecrit(const std::optional<Polynome<CoefficientExact>>& p) {
    return p ? Affichee(ExpressionDePolynome(*p)) : "erreur";
}

TEST_F(Polynomes, DivisionEtPgcd) {
    // The division returns a quotient and a remainder: x^3+3x^2+3x+2 = (x+1)(x^2+2x+1) + 1.
    const auto d = QuotientPolyMultiVarMono(Numerateur("x^3+3x^2+3x+2"), Numerateur("x+1"));
    ASSERT_TRUE(d);
    EXPECT_EQ(Ecrit(d->quotient), "x^2+2x+1");
    EXPECT_EQ(Ecrit(d->reste), "1");
    EXPECT_EQ(Ecrit(QuotientPolyMultiVarMono(Numerateur("4x^2+2"), Numerateur("2"))->quotient), "2x^2+1");
    // When the divisor has the higher degree, the quotient is 0 and the remainder is the dividend,
    // here 3.
    EXPECT_EQ(Ecrit(QuotientPolyMultiVarMono(Numerateur("3"), Numerateur("x+1"))->reste), "3");
    // Decimal marks: a term of the quotient, made with an inverse, has none.
    const auto marques = QuotientPolyMultiVarMono(Numerateur("0,5x^3+1,5x+0,25"), Numerateur("x^2+0,5"));
    ASSERT_TRUE(marques);
    EXPECT_EQ(Ecrit(marques->quotient), "{1/2}x");
    EXPECT_EQ(Ecrit(marques->reste), "{5/4}x+0,25");
    // The quotient terms come from dividing by 2, the leading coefficient. The last step leaves
    // 2+1/64 = 129/64.
    const auto inverse = QuotientPolyMultiVarMono(Numerateur("x^3+0,5x^2+2"), Numerateur("2x+0,5"));
    ASSERT_TRUE(inverse);
    EXPECT_EQ(Ecrit(inverse->quotient), "{1/2}x^2+{1/8}x-1/32");
    EXPECT_EQ(Ecrit(inverse->reste), "129/64");
    // The failures of the division answer nothing: no common variable, a
    // divisor in two variables, the zero divisor.
    EXPECT_FALSE(QuotientPolyMultiVarMono(Numerateur("y^2+1"), Numerateur("x+1")));
    EXPECT_FALSE(QuotientPolyMultiVarMono(Numerateur("x^2+1"), Numerateur("x+y")));
    EXPECT_FALSE(QuotientPolyMultiVarMono(Numerateur("x^2+1"), Numerateur("0")));
    // The gcd is made monic and loses its content: 2x^2-2 and 3x-3 give x-1. A zero argument gives
    // the other polynomial made monic, so 2x+4 gives x+2.
    EXPECT_EQ(Ecrit(PgcdPoly(Numerateur("x^2-1"), Numerateur("x^2+2x+1"))), "x+1");
    EXPECT_EQ(Ecrit(PgcdPoly(Numerateur("2x^2-2"), Numerateur("3x-3"))), "x-1");
    EXPECT_EQ(Ecrit(PgcdPoly(Numerateur("x^2+1"), Numerateur("x+1"))), "1");
    EXPECT_EQ(Ecrit(PgcdPoly(Numerateur("0"), Numerateur("2x+4"))), "x+2");
    // Two variables fail.
    EXPECT_FALSE(PgcdPoly(Numerateur("x^2+y"), Numerateur("y+1")));
    // The list forms.
    Alo* liste = PgcdPoly(Premier(FractionNormale(Formule("x^2-1"))), Premier(FractionNormale(Formule("x-1"))));
    EXPECT_EQ(Texte(liste), "((-1) (1 (x 1)))");
    // A null divisor list gives Echec().
    EXPECT_EQ(QuotientPolyMultiVarMono(Premier(FractionNormale(Formule("x"))), nullptr), Echec());
}

// The monic gcd of exact and approximate polynomials: divisors already
// monic or not, decimal and rational coefficients (a gcd is not written as
// a decimal: it is scaled by an inverse), a root, a common factor of degree
// 2, and Euclid's remainders leaving the integer range.
struct CasPgcd {
    const char* nom;
    const char* p;
    const char* q;
    const char* exact;
    const char* approche;
};

class Pgcds : public test::TestAlgebre, public testing::WithParamInterface<CasPgcd> {};

// The exact gcd comes from the exact numerators. The approximate one comes from PolynomeApproxDe,
// and both polynomials must exist before it is taken.
TEST_P(Pgcds, ExactEtApproche) {
    EXPECT_EQ(Ecrit(PgcdPoly(Numerateur(GetParam().p), Numerateur(GetParam().q))), GetParam().exact);
    const auto p = PolynomeApproxDe(Formule(GetParam().p));
    const auto q = PolynomeApproxDe(Formule(GetParam().q));
    ASSERT_TRUE(p && q);
    const auto g = PgcdPoly(*p, *q);
    EXPECT_EQ(g ? Texte(ListeDePolynome(*g)) : "erreur", GetParam().approche);
}

// In hors_limites the exact Euclid fails when its remainders outgrow the integer range, yet the
// approximate gcd still gives 1. In racine, rac2x^2-x = rac2·x·(x-rac2/2), so the common factor is
// x-rac2/2, about x-0.707106781 approximately.
INSTANTIATE_TEST_SUITE_P(
    Cas, Pgcds,
    testing::Values(
        CasPgcd{"unitaire_decimal", "x^2-0,25", "x-0,5", "x-1/2", "((-0.500000000) (1.000000000 (x 1)))"},
        CasPgcd{"unitaire_par_x", "x^2+0,5x", "x", "x", "((1.000000000 (x 1)))"},
        CasPgcd{"non_unitaire", "2x^2-2", "3x-3", "x-1", "((-1.000000000) (1.000000000 (x 1)))"},
        CasPgcd{"premiers_entre_eux", "x^3+2", "x^2+1", "1", "((1.000000000))"},
        CasPgcd{"facteur_de_degre_2", "(x^2-2)(x+3)", "(x^2-2)(x-5)", "x^2-2",
                "((-2.000000000) (1.000000000 (x 2)))"},
        CasPgcd{"racine", "rac2 x^2-x", "x-rac2/2", "x-rac2/2", "((-0.707106781) (1.000000000 (x 1)))"},
        CasPgcd{"hors_limites", "x^3+1000000x+999999", "x^2+1234567x+7654321", "erreur",
                "((1.000000000))"},
        // Degrees on both sides of 16.
        CasPgcd{"degre_16", "x^16-1", "x^3-x", "x^2-1", "((-1.000000000) (1.000000000 (x 2)))"},
        CasPgcd{"degre_17", "x^17-x", "x^3-x", "x^3-x", "((-1.000000000 (x 1)) (1.000000000 (x 3)))"},
        CasPgcd{"decimaux", "0,5x^4+0,5x^3-x^2", "2x^2-2", "x-1", "((-1.000000000) (1.000000000 (x 1)))"},
        // A constant and a divisor that can or cannot be made monic and
        // divided by.
        CasPgcd{"constante_et_degre_2", "5/7", "3x^2-2x", "1", "((1.000000000))"},
        CasPgcd{"constante_et_constante", "-3", "6", "1", "((1.000000000))"},
        CasPgcd{"constante_et_zero", "3", "0", "1", "((1.000000000))"},
        CasPgcd{"constante_et_racine", "2", "x-rac2", "1", "((1.000000000))"},
        CasPgcd{"constante_et_deux_variables", "3", "x+y", "erreur", "erreur"},
        CasPgcd{"constante_et_unitaire_hors_limites", "3", "46349x+1/46351", "erreur", "((1.000000000))"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The product by a monomial is the product by its one-monomial polynomial,
// in one variable or several, with the shortcuts by 1 and the decimal kind
// of the coefficients kept.
struct CasProduitParMonome {
    const char* nom;
    const char* monome;
    const char* polynome;
};

class ProduitParMonomes : public test::TestAlgebre, public testing::WithParamInterface<CasProduitParMonome> {};

TEST_P(ProduitParMonomes, CommeLeProduitDesPolynomes) {
    const Polynome<CoefficientExact> m = Numerateur(GetParam().monome);
    const Polynome<CoefficientExact> p = Numerateur(GetParam().polynome);
    // The monomial text must read as exactly one monomial, since only m[0] is used.
    ASSERT_EQ(m.size(), 1u);
    const auto attendu = ProduitPolynomes(m, p);
    // ProduitParMonome must agree with the general product, both in whether it succeeds and in the
    // resulting text.
    const auto obtenu = ProduitParMonome(m[0], p);
    ASSERT_EQ(obtenu.has_value(), attendu.has_value());
    if (attendu) {
        EXPECT_EQ(Texte(ListeDePolynome(*obtenu)), Texte(ListeDePolynome(*attendu)));
    }
    // The same check is repeated on approximate coefficients.
    const auto approche = PolynomeApproxDe(Formule(GetParam().polynome));
    const auto monomeApproche = PolynomeApproxDe(Formule(GetParam().monome));
    ASSERT_TRUE(approche && monomeApproche);
    EXPECT_EQ(Texte(ListeDePolynome(*ProduitParMonome((*monomeApproche)[0], *approche))),
              Texte(ListeDePolynome(*ProduitPolynomes(*monomeApproche, *approche))));
}

// The rows cover products by 1 and of 1, a variable absent from the polynomial, and a
// four-variable monomial.
INSTANTIATE_TEST_SUITE_P(
    Cas, ProduitParMonomes,
    testing::Values(CasProduitParMonome{"une_variable", "3x^2", "x^3-2x+1"},
                    CasProduitParMonome{"constante_decimale", "0,5", "x^2+0,25x-4"},
                    CasProduitParMonome{"racine", "rac2 x", "rac2 x-1"},
                    CasProduitParMonome{"par_un", "1", "x^2+1"},
                    CasProduitParMonome{"de_un", "2x", "1"},
                    CasProduitParMonome{"autre_variable", "y^3", "x^2+xy+y+1"},
                    CasProduitParMonome{"deux_variables", "xy", "x^2y+xy^2+x+y"},
                    // Monomials of more variables than a part keeps in place.
                    CasProduitParMonome{"quatre_variables", "xyzw", "x^2y+zw+xyzw+1"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// p − m·q in place, with buffers reused from one row to the next, is the
// difference of the polynomials: terms that cancel, the decimal kind of the
// coefficients, a coefficient out of range, near-zero approximate sums.
struct CasRetranchement {
    const char* nom;
    const char* p;
    const char* monome;
    const char* q;
};

class Retranchements : public test::TestAlgebre, public testing::WithParamInterface<CasRetranchement> {
protected:
    // p is taken by value because RetrancherProduitParMonome changes it in place. The expected
    // value is computed first, while p still holds the original, as p + (−(m·q)). If the product
    // fails, nothing is expected and the in-place call must return false.
    template <class C>
    static void Comparer(Polynome<C> p, const Monome<C>& m, const Polynome<C>& q, TamponsProduit<C>& tampons) {
        const auto produit = ProduitParMonome(m, q);
        const auto attendu = produit ? SommePolynomes(p, OpposePolynome(*produit)) : std::nullopt;
        const bool obtenu = RetrancherProduitParMonome(p, m, q, tampons);
        ASSERT_EQ(obtenu, attendu.has_value());
        if (obtenu) {
            EXPECT_EQ(Texte(ListeDePolynome(p)), Texte(ListeDePolynome(*attendu)));
        }
    }
};

TEST_P(Retranchements, CommeLaDifferenceDesPolynomes) {
    // These buffers are static, so every row reuses the buffers left by the rows before it, for
    // both coefficient kinds.
    static TamponsProduit<CoefficientExact> exacts;
    static TamponsProduit<long double> approches;
    const Polynome<CoefficientExact> m = Numerateur(GetParam().monome);
    ASSERT_EQ(m.size(), 1u);
    Comparer(Numerateur(GetParam().p), m[0], Numerateur(GetParam().q), exacts);
    const auto p = PolynomeApproxDe(Formule(GetParam().p));
    const auto monome = PolynomeApproxDe(Formule(GetParam().monome));
    const auto q = PolynomeApproxDe(Formule(GetParam().q));
    ASSERT_TRUE(p && monome && q);
    Comparer(*p, (*monome)[0], *q, approches);
}

// In debordement, 2000000000x·2000000000 leaves the coefficient range and both ways must fail. In
// presque_nul, 0,3x − 2·0,15x is exactly zero in exact coefficients but only close to zero in long
// double.
INSTANTIATE_TEST_SUITE_P(
    Cas, Retranchements,
    testing::Values(CasRetranchement{"pas_de_division", "x^3+3x^2+3x+2", "x^2", "x+1"},
                    CasRetranchement{"tout_s_annule", "2x^2+2x", "2x", "x+1"},
                    CasRetranchement{"termes_nouveaux", "x^3+1", "x", "x^2-x+5"},
                    CasRetranchement{"par_un", "x^2+1", "1", "x^2-4"},
                    CasRetranchement{"de_un", "x^2+1", "3x", "1"},
                    CasRetranchement{"decimaux", "0,5x^2+0,25", "0,5x", "x+0,5"},
                    CasRetranchement{"racine", "rac2 x^2+1", "rac2 x", "x-rac2"},
                    CasRetranchement{"debordement", "x^2+1", "2000000000x", "x+2000000000"},
                    CasRetranchement{"presque_nul", "0,1x+0,2x+1", "2", "0,15x"},
                    CasRetranchement{"deux_variables", "x^2y+y", "xy", "x+y"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Polynomes, OperationsSurLesListes) {
    // The approximate list operations are checked against polynomials read directly from formulas.
    Alo* p = PolyMultiVarApprox(Formule("x+1"));
    Alo* q = PolyMultiVarApprox(Formule("x-1"));
    EXPECT_EQ(Texte(ProduitPolyMultiVarApprox(p, q)), Texte(PolyMultiVarApprox(Formule("x^2-1"))));
    EXPECT_EQ(Texte(SommePolyMultiVarApprox(p, q)), "((2.000000000 (x 1)))");
    EXPECT_EQ(Texte(PuissancePolyMultiVarApprox(p, 2)), Texte(PolyMultiVarApprox(Formule("(x+1)^2"))));
    EXPECT_EQ(Texte(EchellePolyMultiVarApprox(p, 0.5L)), "((0.500000000) (0.500000000 (x 1)))");
    // A sum with a symbol that is not a polynomial list fails.
    EXPECT_EQ(SommePolyMultiVarApprox(p, sym::vrai), Echec());
    Alo* a = Premier(FractionNormale(Formule("x/2+1")));
    Alo* b = Premier(FractionNormale(Formule("x/2-1")));
    // The exact list operations are checked through PolyVersExp: (x/2+1)(x/2-1) = {1/4}x^2-1.
    EXPECT_EQ(Ecrite(PolyVersExp(ProduitPolyMultiVar(a, b))), "{1/4}x^2-1");
    EXPECT_EQ(Ecrite(PolyVersExp(SommePolyMultiVar(a, b))), "x");
    EXPECT_EQ(Ecrite(PolyVersExp(PuissancePolyMultiVar(a, 3))), "{1/8}x^3+{3/4}x^2+{3/2}x+1");
    // 65536 squared is 2^32, beyond the coefficient range, so the power fails.
    EXPECT_EQ(PuissancePolyMultiVar(Premier(FractionNormale(Formule("65536x"))), 2), Echec());
}

TEST_F(Polynomes, RetourAuxExpressions) {
    // The helper prints the expression rebuilt from the exact numerator of a text.
    const auto ecrit = [](std::string_view texte) { return Ecrite(PolyVersExp(Premier(FractionNormale(Formule(texte))))); };
    // Powers come out in decreasing order, and an irrational coefficient stays in brackets.
    EXPECT_EQ(ecrit("(x-1)^3"), "x^3-3x^2+3x-1");
    EXPECT_EQ(ecrit("2-x^2"), "-x^2+2");
    EXPECT_EQ(ecrit("(x-1)/2"), "{1/2}x-1/2");
    EXPECT_EQ(ecrit("-(1+rac2)x"), "-(1+rac2)x");
    EXPECT_EQ(ecrit("x-x"), "0");
    EXPECT_EQ(ecrit("3xy^2"), "3xy^2");
    // PolyVersExp needs a polynomial list, so a plain expression gives Echec().
    EXPECT_EQ(PolyVersExp(Formule("x")), Echec());
}

// The normal fraction written straight from its polynomials reads as the
// printer writes the expression built from them; nothing where a polynomial
// has a coefficient that is not whole or a decimal number's digits are kept
// as digits.
struct CasTexteFraction {
    const char* nom;
    const char* texte;
    const char* ecrite;  // nullptr: left to the expression
};

class TexteFractionsDirectes : public test::TestAlgebre, public ::testing::WithParamInterface<CasTexteFraction> {};

TEST_P(TexteFractionsDirectes, CommeLImprimeur) {
    const auto f = FractionExacteDe(Formule(GetParam().texte));
    ASSERT_TRUE(f.has_value());
    // TexteFractionDirecte either writes the fraction directly or returns nothing. When it writes,
    // the text must match ExpToStr of the rebuilt expression exactly.
    const auto directe = TexteFractionDirecte(*f);
    if (GetParam().ecrite == nullptr) {
        EXPECT_FALSE(directe.has_value());
        return;
    }
    ASSERT_TRUE(directe.has_value());
    EXPECT_EQ(*directe, GetParam().ecrite);
    EXPECT_EQ(*directe, ExpToStr(ExpressionDeFraction(*f)));
}

// The expected texts follow the printer: an exponent of two digits goes in brackets, and e and t
// are kept apart by a space. 46340·46340 = 2147395600 still fits the integer range. A decimal with
// leading zeros after the comma, or a fractional, decimal or root coefficient, gets no direct
// text.
INSTANTIATE_TEST_SUITE_P(
    Polynomes, TexteFractionsDirectes,
    ::testing::Values(CasTexteFraction{"zero", "x-x", "0"}, CasTexteFraction{"constante_negative", "3-5", "-2"},
                      CasTexteFraction{"polynome", "(x-1)^3", "x^3-3x^2+3x-1"},
                      CasTexteFraction{"oppose_en_tete", "2-x^2", "-x^2+2"},
                      CasTexteFraction{"deux_chiffres_en_exposant", "x^10+x^12y", "x^[12]y+x^[10]"},
                      CasTexteFraction{"lettres_qui_feraient_et", "e*t+t*e^2", "e^2t+e t"},
                      CasTexteFraction{"grand_coefficient", "46340x*46340-999999999", "2147395600x-999999999"},
                      CasTexteFraction{"trois_variables", "x^2y^3z-1000000x", "x^2y^3z-1000000x"},
                      CasTexteFraction{"quotient", "(x-1)/(2x)", "{x-1}/{2x}"},
                      CasTexteFraction{"denominateur_puissance", "2/(x^2)", "2/x^2"},
                      CasTexteFraction{"numerateur_oppose", "-x/(x+1)", "{-x}/{x+1}"},
                      CasTexteFraction{"denominateur_oppose", "1/(-x)", "1/{-x}"},
                      CasTexteFraction{"numerateur_negatif", "-1/x", "{-1}/x"},
                      CasTexteFraction{"sans_simplification", "x/x", "x/x"},
                      CasTexteFraction{"nombre_fractionnaire", "1,6+5/2", "41/10"},
                      CasTexteFraction{"nombre_fractionnaire_negatif", "1/3-2", "-5/3"},
                      CasTexteFraction{"racine_seule", "rac12", "2rac3"},
                      CasTexteFraction{"somme_avec_racine", "(2+rac3)^2", "7+4rac3"},
                      CasTexteFraction{"racine_sur_un_entier", "(6-rac2)/(3+rac2)", "20/7-{9rac2}/7"},
                      CasTexteFraction{"racine_unite_negative", "1/(1+rac3)", "-1/2+rac3/2"},
                      CasTexteFraction{"racine_opposee", "-rac10/3", "-rac10/3"},
                      CasTexteFraction{"racine_sur_un_entier_negatif", "3rac5/8-7", "-7+{3rac5}/8"},
                      CasTexteFraction{"grande_fraction", "-2147483641/2147483629", "-2147483641/2147483629"},
                      CasTexteFraction{"nombre_decimal", "(7,8-4)*7,5", "28,5"},
                      CasTexteFraction{"nombre_decimal_negatif", "-0,5+0,25", "-0,25"},
                      CasTexteFraction{"decimales_a_zero_en_tete", "1,05", nullptr},
                      CasTexteFraction{"coefficient_fractionnaire", "x/2+y/3", nullptr},
                      CasTexteFraction{"coefficient_decimal", "0,5x", nullptr},
                      CasTexteFraction{"coefficient_racine", "rac2x+1", nullptr}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Every shape of a + b√α (signs, whole or fractional parts, b of 1, α of
// one digit or more) written straight as the printer writes its node.
TEST_F(Polynomes, NombresQuadratiquesCommeLImprimeur) {
    // Each rational is {p, q}. With nine values for each of a and b and four values of α, there
    // are 324 cases, less those whose value is zero.
    const Rationnel parties[] = {{0, 1}, {1, 1}, {-1, 1}, {3, 1}, {-12, 1}, {5, 2}, {-7, 3}, {1, 6}, {-1, 4}};
    for (const Rationnel a : parties)
        for (const Rationnel b : parties)
            for (const int32_t alpha : {2, 3, 10, 42}) {
                // The second field is false here and true in NombresDecimauxCommeLImprimeur.
                const CoefficientExact c{FaireQuadratique(a, b, alpha), false};
                // A zero coefficient is skipped.
                if (c.valeur.EstNul()) continue;
                // The fraction is c over CoefficientUn(c).
                const FractionPolynomes<CoefficientExact> f{PolynomeConstant(c),
                                                            PolynomeConstant(CoefficientUn(c))};
                const auto directe = TexteFractionDirecte(f);
                ASSERT_TRUE(directe.has_value());
                // On failure the message shows a, b and α.
                EXPECT_EQ(*directe, ExpToStr(ExpressionDeFraction(f)))
                    << a.p << "/" << a.q << " + " << b.p << "/" << b.q << " rac" << alpha;
            }
}

// Decimal numbers written straight as the printer writes their node, but
// for those whose digit strings the reader keeps as digits (a leading zero,
// more than nine digits), left to the expression.
TEST_F(Polynomes, NombresDecimauxCommeLImprimeur) {
    struct Cas {
        Rationnel valeur;
        bool direct;
    };
    // The false rows are those with a leading zero (1/20 is 0,05; -21/20 is -1,05; 1/1024) or with
    // more than nine digits (2147483641/2 is 1073741820,5). 123456789/2 is 61728394,5, nine
    // digits, and is written directly.
    const Cas cas[] = {{{5, 2}, true},          {{-1, 4}, true},           {{57, 2}, true},
                       {{123, 1000}, true},     {{-7, 20}, true},          {{123456789, 2}, true},
                       {{999999999, 10}, true}, {{1, 20}, false},          {{-21, 20}, false},
                       {{1, 1024}, false},      {{2147483641, 2}, false}};
    for (const Cas& c : cas) {
        // The second field is true here, unlike in NombresQuadratiquesCommeLImprimeur.
        const CoefficientExact nombre{QuadratiqueRationnel(c.valeur), true};
        const FractionPolynomes<CoefficientExact> f{PolynomeConstant(nombre), PolynomeConstant(CoefficientUn(nombre))};
        const auto directe = TexteFractionDirecte(f);
        EXPECT_EQ(directe.has_value(), c.direct) << c.valeur.p << "/" << c.valeur.q;
        if (directe) {
            EXPECT_EQ(*directe, ExpToStr(ExpressionDeFraction(f))) << c.valeur.p << "/" << c.valeur.q;
        }
    }
}

TEST_F(Polynomes, TexteFractionDirecteHorsDuModeEchange) {
    const auto f = FractionExacteDe(Formule("x+1"));
    ASSERT_TRUE(f.has_value());
    // While echange lives, impressionEchange is true and TexteFractionDirecte gives no text, even
    // for x+1.
    Temporaire echange(impressionEchange, true);
    EXPECT_FALSE(TexteFractionDirecte(*f).has_value());
}

}  // namespace
}  // namespace quorvin
