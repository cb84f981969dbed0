/*
 * Checks number values under the counting fixture. Equal integers come back as the same pointer,
 * and integers outside a fixed range collapse to one shared error value. Only some decimals are
 * shared, and decimals print with nine fixed digits until they grow too long. The tests also cover
 * closeness with a tolerance, checked arithmetic that turns overflow into the error value, decimal
 * exponents, and the expression interface an integer answers to.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using Nombres = test::TestNoyauCompte;

TEST_F(Nombres, EntiersPartages) {
    // Pointer equality: asking twice for the same integer gives the same shared object.
    EXPECT_EQ(Entier(5), Entier(5));
    EXPECT_EQ(Entier(123456789), Entier(123456789));
    EXPECT_EQ(Entier(-1024), Entier(-1024));
    EXPECT_EQ(ValeurEntiere(Entier(-1024)), -1024);
    EXPECT_NE(Entier(-5), Entier(5));
    // -5 and 5 are distinct objects but hash alike, so the hash ignores the sign.
    EXPECT_EQ(Entier(-5)->Hcode(), Entier(5)->Hcode());
    // The accepted range is ±2147483642. One step past either end, or the int32 minimum, yields
    // the error value rather than a new integer.
    EXPECT_EQ(Entier(2147483643), ValeurErreur());
    EXPECT_EQ(Entier(-2147483643), ValeurErreur());
    EXPECT_EQ(Entier(std::numeric_limits<int32_t>::min()), ValeurErreur());
    EXPECT_EQ(ValeurEntiere(Entier(2147483642)), 2147483642);
    // Read back as an integer, the error value gives kLimiteEntiers. A non-number such as the
    // symbol vrai gives 0.
    EXPECT_EQ(ValeurEntiere(ValeurErreur()), kLimiteEntiers);
    EXPECT_EQ(ValeurEntiere(sym::vrai), 0);
    EXPECT_EQ(Texte(Entier(-12)), "-12");
    EXPECT_EQ(Texte(ValeurErreur()), "erreur");
    EXPECT_EQ(Texte(ListeZeroZero()), "(0 0)");
    // The (0 0) list has a permanent reference count, so it is never released.
    EXPECT_EQ(ListeZeroZero()->Zref(), kZrefPermanent);
}

TEST_F(Nombres, DecimauxPartagesEtImprimes) {
    // 1.0, -5.0, infinity and 1.0555E+4932 each come back as one shared object, while 0.5 is built
    // anew on each call, so two calls give different pointers.
    EXPECT_EQ(Decimal(1.0L), Decimal(1.0L));
    EXPECT_EQ(Decimal(-5.0L), Decimal(-5.0L));
    EXPECT_EQ(Decimal(std::numeric_limits<long double>::infinity())->Zref(), kZrefPermanent);
    EXPECT_EQ(Decimal(1.0555E+4932L), Decimal(1.0555E+4932L));
    EXPECT_NE(Decimal(0.5L), Decimal(0.5L));
    // Nine digits after the point in fixed form. 123456789012 (12 digits) is still fixed, but
    // 1234567890123 switches to scientific form with 12 significant digits. -1E-12 rounds to zero
    // and loses its sign.
    EXPECT_EQ(Texte(Decimal(0.5L)), "0.500000000");
    EXPECT_EQ(Texte(Decimal(-2.25L)), "-2.250000000");
    EXPECT_EQ(Texte(Decimal(123456789012.0L)), "123456789012.000000000");
    EXPECT_EQ(Texte(Decimal(1234567890123.0L)), "1.23456789012e+12");
    EXPECT_EQ(Texte(Decimal(-1E-12L)), "0.000000000");
    EXPECT_EQ(Texte(Decimal(std::numeric_limits<long double>::infinity())), "inf");
    EXPECT_EQ(Texte(Decimal(-std::numeric_limits<long double>::infinity())), "-inf");
}

// Tries a locale whose decimal separator is a comma. If neither locale exists, setlocale returns
// null and the check runs under the current locale.
TEST_F(Nombres, ImprimesAvecUnPointQuelleQueSoitLaLocale) {
    const char* francaise = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    if (francaise == nullptr) francaise = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string texte = TexteDecimal(0.5L);
    // The locale goes back to "C" before the assertion, so a failing check cannot leave the
    // process with a comma locale.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(texte, "0.500000000");
}

TEST_F(Nombres, Proximite) {
    // Closeness is relative for large values: 1E+20 and 1E+20 + 1E+9 differ by only 1E-11 of their
    // size.
    EXPECT_TRUE(Proche(1E+20L, 1E+20L + 1E+9L));
    // Near zero the margin is absolute and lies between 1E-11 (close) and 1E-9 (not close).
    EXPECT_TRUE(Proche(0, 1E-11L));
    EXPECT_FALSE(Proche(0, 1E-9L));
    // EstNul holds for magnitude 9E-11 but not for 1E-10, so the limit is strict at 1E-10.
    EXPECT_TRUE(EstNul(-9E-11L));
    EXPECT_FALSE(EstNul(1E-10L));
    // An integer and a decimal of the same value count as close.
    EXPECT_TRUE(ProcheNombres(Entier(3), Decimal(3.0L)));
}

TEST_F(Nombres, ArithmetiqueExacte) {
    EXPECT_EQ(SommeEntiers(Entier(2), Entier(3)), Entier(5));
    // 2147483642 + 1 leaves the accepted range and gives the error value. An error operand also
    // gives the error value.
    EXPECT_EQ(SommeEntiers(Entier(2147483642), Entier(1)), ValeurErreur());
    EXPECT_EQ(SommeEntiers(ValeurErreur(), Entier(1)), ValeurErreur());
    EXPECT_EQ(ProduitEntiers(Entier(-4), Entier(5)), Entier(-20));
    // 65536 × 65536 = 2^32, beyond int32, so the product is the error value.
    EXPECT_EQ(ProduitEntiers(Entier(65536), Entier(65536)), ValeurErreur());
    // From 2 and 3 the call returns 3. If either operand is the error value, it returns the error
    // value.
    EXPECT_EQ(PlusPetitNombre(Entier(2), Entier(3)), Entier(3));
    EXPECT_EQ(PlusPetitNombre(ValeurErreur(), Entier(3)), ValeurErreur());
    EXPECT_EQ(PlusPetitNombre(Entier(2), ValeurErreur()), ValeurErreur());
}

// One row: an integer and the ExpoMin and ExpoMax it is expected to report.
struct CasExposants {
    int32_t valeur;
    int32_t expoMin;
    int32_t expoMax;
};

class Exposants : public test::TestNoyauCompte, public testing::WithParamInterface<CasExposants> {};

TEST_P(Exposants, MinEtMax) {
    Alo* n = Entier(GetParam().valeur);
    EXPECT_EQ(n->ExpoMin(), GetParam().expoMin);
    EXPECT_EQ(n->ExpoMax(), GetParam().expoMax);
}

// In these rows ExpoMin is the count of trailing decimal zeros and ExpoMax the smallest k with
// 10^k ≥ |v|. For example, -3500 = -35 × 10^2 and 10^3 < 3500 ≤ 10^4 give 2 and 4.
INSTANTIATE_TEST_SUITE_P(Cas, Exposants,
                         testing::Values(CasExposants{0, 0, 0}, CasExposants{1, 0, 0}, CasExposants{2, 0, 1},
                                         CasExposants{10, 1, 1}, CasExposants{11, 0, 2}, CasExposants{100, 2, 2},
                                         CasExposants{-3500, 2, 4}),
                         [](const auto& cas) {
                             // Test names may not hold '-', so a negative value is named with
                             // "moins" and its absolute value, e.g. -3500 becomes moins3500.
                             const int32_t v = cas.param.valeur;
                             return (v < 0 ? "moins" : "") + std::to_string(v < 0 ? -v : v);
                         });

TEST_F(Nombres, UnEntierRepondCommeUneExpression) {
    Alo* moinsTrois = Entier(-3);
    // A negative integer answers as the expression (moins 3): operator moins, arguments (3).
    EXPECT_EQ(moinsTrois->Operateur(), sym::moins);
    EXPECT_EQ(Texte(moinsTrois->Arguments()), "(3)");
    // Arguments returns the same list pointer on each call instead of building a new one.
    EXPECT_EQ(moinsTrois->Arguments(), moinsTrois->Arguments());
    // The value type follows the sign: entier for negatives, naturel for positives.
    EXPECT_EQ(moinsTrois->TypeValeur(), sym::entier);
    EXPECT_EQ(Entier(3)->TypeValeur(), sym::naturel);
    EXPECT_EQ(Entier(3)->Statut(), sym::BienForme);
    EXPECT_EQ(Entier(3)->EvNumReelle(), Entier(3));
    EXPECT_EQ(Entier(3)->OperInfos(), nullptr);
    std::string prefixe;
    moinsTrois->TextePrefixe(prefixe);
    EXPECT_EQ(prefixe, "-");
    int32_t p = 0;
    int32_t q = 0;
    bool tient = false;
    bool exact = false;
    // 7 decomposes as 7/1; tient and exact both come back true.
    Entier(7)->CalculDecomposeDansQ(p, q, tient, exact);
    EXPECT_EQ(p, 7);
    EXPECT_EQ(q, 1);
    EXPECT_TRUE(tient && exact);
    // The approximate normal fraction of 0 has an empty numerator over ((1.000000000)), and that
    // of 2 has ((2.000000000)) over the same denominator.
    EXPECT_EQ(Texte(Entier(0)->CalculFractionNormaleApprox()), "(() ((1.000000000)))");
    EXPECT_EQ(Texte(Entier(2)->CalculFractionNormaleApprox()), "(((2.000000000)) ((1.000000000)))");
    // The exact form is not available for an integer and yields the error value.
    EXPECT_EQ(Entier(2)->CalculFractionNormale(), ValeurErreur());
}

}  // namespace
}  // namespace quorvin
