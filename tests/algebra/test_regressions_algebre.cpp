// One test per fault the algebra must not have: a denested root with the
// wrong sign, powers that hang, arithmetic that wraps, a decimal writing
// that never ends, an exception on what a pupil can type.
#include <gtest/gtest.h>

#include <cmath>

#include "algebra/evaluation/DecompositionQ.h"
#include "algebra/evaluation/DecompositionQRac.h"
#include "algebra/evaluation/EcrituresNombres.h"
#include "algebra/evaluation/EvaluationEntiere.h"
#include "algebra/evaluation/EvaluationReelle.h"
#include "algebra/polynomes/CoefficientsDenses.h"
#include "algebra/polynomes/Degres.h"
#include "algebra/polynomes/FractionCanonique.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "algebra/polynomes/NombreCanonique.h"
#include "algebra/polynomes/TypeCoefficients.h"
#include "expressions/Exps.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Affichee;
using test::Formule;

class Regressions : public test::TestAlgebre {};

// For a, b from 1 to 6, a² + 2b² − 2ab√2 equals (a − b√2)². The root must therefore be |a − b√2|.
// For example, a = 1 and b = 1 give rac(3-2rac2), which should be √2 − 1 ≈ 0.414 and not 1 − √2.
TEST_F(Regressions, RacineDenicheeJamaisNegative) {
    // √((a − b√2)²) is |a − b√2|, whichever of a and b√2 is larger.
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            const std::string texte = "rac(" + std::to_string(a * a + 2 * b * b) + "-" + std::to_string(2 * a * b) +
                                      "rac2)";
            Alo* e = Formule(texte);
            // The decomposition has to be known, non-negative, and within 1e-12 of the
            // double-precision absolute value.
            const DecompositionQRac r = DecompQRac(e);
            ASSERT_TRUE(r.Connue()) << texte;
            EXPECT_GE(ValeurApprochee(r.valeur), 0) << texte << " = " << Affichee(NombreCanonique(e));
            EXPECT_NEAR(static_cast<double>(ValeurApprochee(r.valeur)), std::fabs(a - b * std::sqrt(2.0)), 1e-12);
        }
    }
    // This is the a = b = 1 case in exact form: √2 written after −1, with the positive sign kept.
    EXPECT_EQ(Affichee(NombreCanonique(Formule("rac(3-2rac2)"))), "-1+rac2");
}

TEST_F(Regressions, GrandsExposantsRepondentAussitot) {
    // Each huge exponent must give Echec at once, in the exact form, the approximate form and the
    // coefficient list, rather than expanding the power.
    EXPECT_EQ(FractionNormale(Formule("(x-1)^999999999")), Echec());
    EXPECT_EQ(FractionNormaleApprox(Formule("(x-1)^999999999")), Echec());
    EXPECT_EQ(Coefficients(Formule("(x+1)^999999999")), Echec());
    EXPECT_EQ(FractionNormale(Formule("(x+y)^1000000")), Echec());
    // 2^2000000000 leaves both ranges, so each evaluator returns its own sentinel and the Q
    // decomposition does not hold.
    Alo* grand = Formule("2^2000000000");
    EXPECT_EQ(EvNumReelle(grand), kReelImpossible);
    EXPECT_EQ(EvNumInteger(grand), kEntierDebordement);
    EXPECT_FALSE(DecompQ(grand).tient);
    EXPECT_FALSE(DecompQRac(Formule("(1+rac2)^2000000000")).tient);
    // The trivial cases stay exact.
    EXPECT_EQ(EvNumInteger(Formule("1^2000000000")), 1);
    EXPECT_EQ(EvNumInteger(Formule("0^2000000000")), 0);
    EXPECT_EQ(EvNumInteger(Formule("(-1)^2000000001")), -1);
    EXPECT_EQ(EvNumReelle(Formule("(-1)^2000000001")), -1);
    EXPECT_EQ(Affichee(NombreCanonique(Formule("1^2000000000"))), "1");
    EXPECT_EQ(Affichee(FractionCanonique(Formule("x^1"))), "x");
    // A lone power of x is kept as one term, with its exponent printed in brackets, instead of
    // failing like the expanded powers above.
    EXPECT_EQ(Affichee(FractionCanonique(Formule("x^999999999"))), "x^[999999999]");
    // The formal degree would be 3·999999999 = 2999999997, which is past the 32-bit limit
    // 2147483647, so the degree fails.
    EXPECT_EQ(DegreFormelFrac(Formule("(x^999999999)^3")), Echec());
}

TEST_F(Regressions, DebordementsDetectesAvantReduction) {
    // 46340² = 2147395600 still fits under 2147483647, while 46341² = 2147488281 does not.
    EXPECT_EQ(EvNumInteger(Formule("46341*46341")), kEntierDebordement);
    EXPECT_EQ(EvNumInteger(Formule("46340*46340")), 2147395600);
    EXPECT_EQ(EvNumInteger(Formule("-2147483642-1")), kEntierDebordement);
    EXPECT_EQ(EvNumInteger(Formule("(-2)^31")), kEntierDebordement);
    // The sum is 92700/(46349·46351). The denominator is 46350² − 1 = 2148322499, and 92700 shares
    // no factor with it, so the fraction cannot be reduced back into range.
    EXPECT_FALSE(DecompQ(Formule("1/46349+1/46351")).tient);
    // The value is exactly 1, so this decomposition holds.
    EXPECT_TRUE(DecompQ(Formule("65536/3*3/65536")).tient);
    // The value 10^-11 needs a denominator past the 32-bit range.
    EXPECT_FALSE(DecompQ(Formule("0,00000000001")).tient);
    // An exact coefficient that leaves the integers fails the exact form only.
    EXPECT_EQ(FractionNormale(Formule("(65536x+1)(32768x+1)")), Echec());
    EXPECT_NE(FractionNormaleApprox(Formule("(65536x+1)(32768x+1)")), Echec());
    // Both terms share the denominator 2148322499 from the sum above.
    EXPECT_EQ(FractionNormale(Formule("x/46349+x/46351")), Echec());
}

TEST_F(Regressions, EcritureDecimaleToujoursFinie) {
    // Every one of these denominators has a prime factor other than 2 or 5, so no finite decimal
    // writing exists and nullptr is expected.
    for (int32_t q : {3, 6, 7, 12, 24, 96, 1000000007, 2147483642})
        EXPECT_EQ(ExpressionDecimale(Rationnel{1, q}), nullptr) << q;
    EXPECT_EQ(Affichee(ExpressionDecimale(Rationnel{3, 40})), "0,075");
    EXPECT_EQ(Affichee(ExpressionDecimale(Rationnel{1, 1024})), "0,0009765625");
    EXPECT_EQ(Affichee(ExpressionDecimale(Rationnel{-7, 8})), "-0,875");
    // The denominator is 2^30, so the writing ends after exactly 30 decimals.
    EXPECT_EQ(Affichee(ExpressionDecimale(Rationnel{2147483641, 1073741824})),
              "1,999999993480741977691650390625");
    // With a denominator of 1, the number is written as an integer with no decimal comma.
    EXPECT_EQ(Affichee(ExpressionDecimale(Rationnel{12, 1})), "12");
}

TEST_F(Regressions, AucuneExceptionSurCeQuiSeTape) {
    // Each input runs through all thirteen computations. Only the absence of an exception is
    // checked; results are ignored.
    for (const char* texte : {"1/(x-x)", "x^y", "rac x", "(x=1)+2", "?/?", "vrai+1", "0^(-1)", "(x+1)^(-1)/0",
                              "x^(-2147483642)", "rac(rac(rac(-1)))", "x avec x", "1,5^(1,5)", "2147483642^2147483642",
                              "(0/0)x", "x^0^0", "(x-x)^(-1)", "x:0"}) {
        Alo* e = Formule(texte);
        EXPECT_NO_THROW({
            EvNumReelle(e);
            EvNumInteger(e);
            DecompQ(e);
            DecompQRac(e);
            NombreCanonique(e);
            FractionNormale(e);
            FractionNormaleApprox(e);
            PolyMultiVarApprox(e);
            FractionCanonique(e);
            DegreFormelFrac(e);
            Coefficients(e);
            TypeCoefficients(e);
            ValeurNumExpUneVar(e, 1);
        }) << texte;
    }
}

}  // namespace
}  // namespace quorvin
