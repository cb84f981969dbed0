// The twelve-digit writing of the approximate coefficients is printf's
// "%.12Lg", digit for digit: on the edges of its fast path (powers of ten,
// values rounding up to the next power, rounding ties, the ends of the
// fixed notation) and over many values of every size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "outils/quorvin-calcul/DouzeChiffres.h"

namespace quorvin {
namespace {

// The reference text is the C library's own "%.12Lg", meaning twelve significant digits of the
// long double. That output is well below 64 bytes for any finite value.
std::string Printf(long double v) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.12Lg", v);
    return tampon;
}

struct CasDouzeChiffres {
    const char* nom;
    long double valeur;
    const char* texte;
};

class DouzeChiffres : public testing::TestWithParam<CasDouzeChiffres> {};

// Each edge case is checked against a fixed literal and against printf, so the text is pinned even
// if both implementations drift together.
TEST_P(DouzeChiffres, CommePrintf) {
    const CasDouzeChiffres& cas = GetParam();
    EXPECT_EQ(TexteDouzeChiffres(cas.valeur), cas.texte);
    EXPECT_EQ(TexteDouzeChiffres(cas.valeur), Printf(cas.valeur));
}

// With %g, fixed notation is used while the decimal exponent lies between -4 and 11, with
// precision 12. So 1E-4 prints "0.0001" but 9.5E-5 prints "9.5e-05", and 999999999999.7 rounds to
// 10^12, whose exponent 12 switches it to "1e+12".
INSTANTIATE_TEST_SUITE_P(
    Bords, DouzeChiffres,
    testing::Values(CasDouzeChiffres{"zero", 0.0L, "0"}, CasDouzeChiffres{"entier", 42.0L, "42"},
                    CasDouzeChiffres{"decimal_court", 2.25L, "2.25"},
                    CasDouzeChiffres{"racine", std::sqrt(3.0L) * 4 + 7, "13.9282032303"},
                    CasDouzeChiffres{"sous_un", 5.0L / 7 - 3 * std::sqrt(2.0L) / 7, "0.108194187554"},
                    CasDouzeChiffres{"dix_puissance_moins_4", 1E-4L, "0.0001"},
                    CasDouzeChiffres{"sous_dix_puissance_moins_4", 9.5E-5L, "9.5e-05"},
                    CasDouzeChiffres{"arrondi_a_la_puissance", 9.9999999999996L, "10"},
                    CasDouzeChiffres{"arrondi_a_un", 0.99999999999996L, "1"},
                    CasDouzeChiffres{"arrondi_vers_le_haut", 0.1234567890126L, "0.123456789013"},
                    CasDouzeChiffres{"presque_dix_puissance_12", 999999999999.7L, "1e+12"},
                    CasDouzeChiffres{"entier_trop_grand", 1E12L, "1e+12"},
                    CasDouzeChiffres{"grand_non_entier", 123456789.123456789L, "123456789.123"},
                    CasDouzeChiffres{"negatif", -2.5L, "-2.5"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Quotients, roots and decimal ties at every scale from 10^-6 to 10^13.
TEST(DouzeChiffresBalayage, CommePrintf) {
    // A fixed seed makes the sweep reproducible, so a failing value reappears on every run.
    std::mt19937_64 hasard(20261217);
    std::uniform_int_distribution<int64_t> numerateur(1, 999999999);
    std::uniform_int_distribution<int64_t> denominateur(1, 99999);
    std::uniform_int_distribution<int> puissance(-6, 13);
    std::uniform_int_distribution<int64_t> douzeChiffres(100000000000, 999999999999);
    // 20000 rounds of three values each gives 60000 comparisons.
    for (int i = 0; i < 20000; ++i) {
        const long double echelle = std::pow(10.0L, puissance(hasard));
        const long double quotient =
            static_cast<long double>(numerateur(hasard)) / static_cast<long double>(denominateur(hasard));
        const long double racine = std::sqrt(static_cast<long double>(numerateur(hasard)));
        // A twelve-digit integer plus 0.5, over 10^11, has a thirteenth digit of 5. For example
        // 123456789012 gives 1.234567890125, which sits on the rounding edge at twelve digits.
        const long double egalite = (static_cast<long double>(douzeChiffres(hasard)) + 0.5L) / 1E11L;
        // ASSERT stops at the first mismatch and prints the value as a double for reproduction.
        for (const long double v : {quotient * echelle / 1E6L, racine * echelle / 1E4L, egalite * echelle / 1E2L})
            ASSERT_EQ(TexteDouzeChiffres(v), Printf(v)) << static_cast<double>(v);
    }
}

}  // namespace
}  // namespace quorvin
