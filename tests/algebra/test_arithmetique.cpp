// Exact 32-bit arithmetic: gcd and lcm, square and cube extraction, fraction
// normalisation, the prime table, and the checked operations on fractions
// and quadratic irrationals, at and beyond the bounds of the integers.
#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <vector>

#include "algebra/evaluation/Arithmetique.h"
#include "algebra/evaluation/NombresExacts.h"
#include "algebra/evaluation/Premiers.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

// The result the operations below return for an undefined or out-of-range value, and pass through
// when given it.
constexpr int32_t kIndefini = kEntierIndefini;

class Arithmetique : public test::TestAlgebre {};

// pgcd works on absolute values (12 and −18 give 6), and pgcd(0, 0) is 0. INT32_MIN gives
// kIndefini, since its absolute value does not fit in 32 bits.
TEST_F(Arithmetique, PgcdEtPpcmSurLesValeursAbsoluesEtAuxBornes) {
    EXPECT_EQ(pgcd(12, -18), 6);
    EXPECT_EQ(pgcd(0, 7), 7);
    EXPECT_EQ(pgcd(0, 0), 0);
    EXPECT_EQ(pgcd(kIndefini, 4), kIndefini);
    EXPECT_EQ(pgcd(4, std::numeric_limits<int32_t>::min()), kIndefini);
    EXPECT_EQ(ppcm(4, -6), 12);
    // 65536·65537 and 46349·46351 are coprime pairs whose products exceed 2^31 − 1, so the lcm is
    // kIndefini rather than a wrapped value.
    EXPECT_EQ(ppcm(65536, 65537), kIndefini);
    EXPECT_EQ(ppcm(46349, 46351), kIndefini);
    // 2147483642 is even, so its lcm with 2 is itself and stays in range.
    EXPECT_EQ(ppcm(2147483642, 2), 2147483642);
}

// One case: n splits as facteur² × reste with reste free of squares; facteur is checked only when
// reste is defined.
struct CasExtraction {
    const char* nom;
    int32_t n;
    int32_t reste;
    int32_t facteur;
};

class ExtractionCarres : public test::TestAlgebre, public testing::WithParamInterface<CasExtraction> {};

TEST_P(ExtractionCarres, DonneUnResteSansCarre) {
    const Extraction e = ExtraireCarres(GetParam().n);
    EXPECT_EQ(e.reste, GetParam().reste);
    if (GetParam().reste != kIndefini) {
        EXPECT_EQ(e.facteur, GetParam().facteur);
    }
}

// 72 = 6²·2; −50 keeps its sign in the rest as 5²·(−2); 1024² leaves 1. Primes beyond the table
// can be decided alone (1999) but not split (2003·2011, 2003²).
INSTANTIATE_TEST_SUITE_P(
    Cas, ExtractionCarres,
    testing::Values(CasExtraction{"huit", 8, 2, 2}, CasExtraction{"soixante_douze", 72, 2, 6},
                    CasExtraction{"negatif", -50, -2, 5}, CasExtraction{"zero", 0, 0, 1},
                    CasExtraction{"un", 1, 1, 1}, CasExtraction{"carre_parfait", 1024 * 1024, 1, 1024},
                    CasExtraction{"sans_carre", 30, 30, 1},
                    // 1987 is the 300th prime; 1999 lies beyond the table.
                    CasExtraction{"carre_du_dernier_premier", 1987 * 1987 * 3, 3, 1987},
                    CasExtraction{"premier_au_dela_decide", 1999, 1999, 1},
                    CasExtraction{"deux_premiers_au_dela", 2003 * 2011, kIndefini, 0},
                    CasExtraction{"carre_au_dela_de_la_table", 2003 * 2003, kIndefini, 0},
                    CasExtraction{"sentinelle", kIndefini, kIndefini, 0}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Arithmetique, ExtractionDesCubes) {
    // −54 = 3³·(−2), the sign again kept in the rest.
    EXPECT_EQ(ExtraireCubes(-54).reste, -2);
    EXPECT_EQ(ExtraireCubes(-54).facteur, 3);
    EXPECT_EQ(ExtraireCubes(1000).reste, 1);
    EXPECT_EQ(ExtraireCubes(1000).facteur, 10);
    // 1290³ = 2146689000 still fits in 32 bits.
    EXPECT_EQ(ExtraireCubes(1290 * 1290 * 1290).facteur, 1290);
    // Cubes never need a prime beyond the table: 1987^3 exceeds the integers.
    EXPECT_EQ(ExtraireCubes(2147483629).reste, 2147483629);
}

// The sign moves to the numerator, so 6/−4 becomes −3/2. Zero over a nonzero denominator becomes
// 0/1, while 0/0 keeps denominator 0.
TEST_F(Arithmetique, NormaliserFractionMetLeSigneEnHaut) {
    const Fraction f = NormaliserFraction(6, -4);
    EXPECT_EQ(f.p, -3);
    EXPECT_EQ(f.q, 2);
    EXPECT_EQ(NormaliserFraction(0, 5).q, 1);
    EXPECT_EQ(NormaliserFraction(0, 0).q, 0);
    EXPECT_EQ(NormaliserFraction(kIndefini, 3).p, kIndefini);
}

TEST_F(Arithmetique, TableDesPremiers) {
    EXPECT_GE(NombrePremiersConnus(), 26);
    EXPECT_EQ(PremierDeRang(0), 2);
    EXPECT_EQ(PremierDeRang(25), 101);
    EXPECT_EQ(PremierDeRang(299), 1987);
    EXPECT_EQ(NombrePremiersConnus(), 300);
    EXPECT_EQ(PremierDeRang(300), kIndefini);
    EXPECT_EQ(PremierDeRang(-1), kIndefini);
}

// 46340² = 2147395600 fits and 46341² = 2147488281 does not; 2^31 overflows for either sign. Bases
// 0, 1 and −1 take huge exponents without overflow, and 0⁰ is 1.
TEST_F(Arithmetique, PuissancesParCarresSansDebordementSilencieux) {
    EXPECT_EQ(PuissanceNaturelle(2, 30), 1073741824);
    EXPECT_EQ(PuissanceNaturelle(2, 31), std::nullopt);
    EXPECT_EQ(PuissanceNaturelle(-2, 31), std::nullopt);
    EXPECT_EQ(PuissanceNaturelle(46340, 2), 2147395600);
    EXPECT_EQ(PuissanceNaturelle(46341, 2), std::nullopt);
    EXPECT_EQ(PuissanceNaturelle(1, 2147483642), 1);
    EXPECT_EQ(PuissanceNaturelle(-1, 2147483641), -1);
    EXPECT_EQ(PuissanceNaturelle(0, 2147483642), 0);
    EXPECT_EQ(PuissanceNaturelle(0, 0), 1);
    EXPECT_EQ(PuissanceNaturelle(3, 2000000000), std::nullopt);
}

TEST_F(Arithmetique, FractionsVerifieesAvantReduction) {
    // The sign moves up and the fraction reduces: 4/−6 is −2/3. A zero denominator and the value
    // 2147483643 are refused.
    EXPECT_EQ(FaireRationnel(4, -6), (Rationnel{-2, 3}));
    EXPECT_EQ(FaireRationnel(1, 0), std::nullopt);
    EXPECT_EQ(FaireRationnel(2147483643, 1), std::nullopt);
    // The product of two large fractions reduces before it is checked.
    EXPECT_EQ(ProduitRationnels({65536, 3}, {3, 65536}), (Rationnel{1, 1}));
    // 65536·32768 = 2^31 does not fit.
    EXPECT_EQ(ProduitRationnels({65536, 1}, {32768, 1}), std::nullopt);
    EXPECT_EQ(SommeRationnels({2147483642, 1}, {1, 1}), std::nullopt);
    // 46349 and 46351 are coprime, so the sum's denominator is 2148322499, beyond 32 bits.
    EXPECT_EQ(SommeRationnels({1, 46349}, {1, 46351}), std::nullopt);
    EXPECT_EQ(SommeRationnels({-2147483642, 1}, {-1, 1}), std::nullopt);
    EXPECT_EQ(QuotientRationnels({1, 2}, {0, 1}), std::nullopt);
    // A negative exponent inverts first: (2/3)⁻² = 9/4. Inverting 0 fails, and so does an
    // INT32_MIN exponent.
    EXPECT_EQ(PuissanceRationnel({2, 3}, -2), (Rationnel{9, 4}));
    EXPECT_EQ(PuissanceRationnel({0, 1}, -1), std::nullopt);
    EXPECT_EQ(PuissanceRationnel({-1, 2}, std::numeric_limits<int32_t>::min()), std::nullopt);
}

// Products of fractions in lowest terms, signs and zero included, are the
// reduced product, and fail exactly where the reduced product does not fit.
TEST_F(Arithmetique, ProduitDeFractionsReduites) {
    // Every fraction p/q in lowest terms with |p| ≤ 12 and 1 ≤ q ≤ 12, zero appearing once as 0/1.
    std::vector<Rationnel> fractions;
    for (int32_t p = -12; p <= 12; ++p)
        for (int32_t q = 1; q <= 12; ++q)
            if (std::gcd(p, q) == 1) fractions.push_back({p, q});
    // The large entries push products to and past the bounds: 46340·46340 fits, while (−46341/2)²
    // has the numerator 2147488281, which does not.
    for (Rationnel grande : {Rationnel{46340, 1}, Rationnel{-46341, 2}, Rationnel{46340, 3}, Rationnel{2147483642, 1},
                             Rationnel{1, 2147483641}, Rationnel{-65537, 65536}})
        fractions.push_back(grande);
    for (const Rationnel& x : fractions)
        for (const Rationnel& y : fractions)
            EXPECT_EQ(ProduitRationnels(x, y),
                      FaireRationnel(static_cast<int64_t>(x.p) * y.p, static_cast<int64_t>(x.q) * y.q))
                << x.p << "/" << x.q << " * " << y.p << "/" << y.q;
}

// Builds a + b√alpha, as the worked cases below use it: Q({1,1},{1,1},2) is 1 + √2.
Quadratique Q(Rationnel a, Rationnel b, int32_t alpha) { return FaireQuadratique(a, b, alpha); }

TEST_F(Arithmetique, QuadratiquesDansLeMemeCorps) {
    Quadratique r;
    // (1 + √2)(1 − √2) = −1
    ASSERT_EQ(ProduitQuadratiques(Q({1, 1}, {1, 1}, 2), Q({1, 1}, {-1, 1}, 2), r), Issue::exacte);
    EXPECT_EQ(r, QuadratiqueRationnel({-1, 1}));
    // 1 / (1 + √2) = −1 + √2
    ASSERT_EQ(InverseQuadratique(Q({1, 1}, {1, 1}, 2), r), Issue::exacte);
    EXPECT_EQ(r, Q({-1, 1}, {1, 1}, 2));
    // √2 + √3 lies in no single quadratic field, so the sum is not exact.
    EXPECT_EQ(SommeQuadratiques(Q({0, 1}, {1, 1}, 2), Q({0, 1}, {1, 1}, 3), r), Issue::nonExacte);
    // The rational parts add to 2147483643, which is out of range.
    EXPECT_EQ(SommeQuadratiques(Q({2147483642, 1}, {1, 1}, 2), Q({1, 1}, {0, 1}, 1), r), Issue::deborde);
    // (1 + √2)^4 = 17 + 12√2; a negative power inverts first.
    ASSERT_EQ(PuissanceQuadratique(Q({1, 1}, {1, 1}, 2), 4, r), Issue::exacte);
    EXPECT_EQ(r, Q({17, 1}, {12, 1}, 2));
    ASSERT_EQ(PuissanceQuadratique(Q({1, 1}, {1, 1}, 2), -2, r), Issue::exacte);
    // (1 + √2)⁻² = 1/(3 + 2√2) = 3 − 2√2.
    EXPECT_EQ(r, Q({3, 1}, {-2, 1}, 2));
    // A huge exponent overflows, and inverting zero reports deborde.
    EXPECT_EQ(PuissanceQuadratique(Q({1, 1}, {1, 1}, 2), 2000000000, r), Issue::deborde);
    EXPECT_EQ(PuissanceQuadratique(QuadratiqueRationnel({0, 1}), -1, r), Issue::deborde);
}

struct CasRacine {
    const char* nom;
    Quadratique x;
    Issue issue;
    Quadratique racine;
};

class Racines : public test::TestAlgebre, public testing::WithParamInterface<CasRacine> {};

TEST_P(Racines, ExtraiteEtDenicheeAvecLeBonSigne) {
    Quadratique r;
    ASSERT_EQ(RacineQuadratique(GetParam().x, r), GetParam().issue);
    if (GetParam().issue == Issue::exacte) {
        EXPECT_EQ(r, GetParam().racine);
        // An exact root must also be nonnegative, which picks the sign when denesting finds two
        // candidates.
        EXPECT_GE(ValeurApprochee(r), 0);
    }
}

// √8 = 2√2, √(3/8) = √6/4, (2 − √3)² = 7 − 4√3 and (1/2 + √2/2)² = 3/4 + √2/2. Negative radicands
// report deborde, and a radicand the prime table cannot split is not exact.
INSTANTIATE_TEST_SUITE_P(
    Cas, Racines,
    testing::Values(CasRacine{"huit", QuadratiqueRationnel({8, 1}), Issue::exacte, Q({0, 1}, {2, 1}, 2)},
                    CasRacine{"carre_de_fraction", QuadratiqueRationnel({9, 4}), Issue::exacte,
                              QuadratiqueRationnel({3, 2})},
                    // √(1/2) = √2/2, the denominator rationalised.
                    CasRacine{"demi", QuadratiqueRationnel({1, 2}), Issue::exacte, Q({0, 1}, {1, 2}, 2)},
                    CasRacine{"trois_huitiemes", QuadratiqueRationnel({3, 8}), Issue::exacte, Q({0, 1}, {1, 4}, 6)},
                    CasRacine{"zero", QuadratiqueRationnel({0, 1}), Issue::exacte, QuadratiqueRationnel({0, 1})},
                    CasRacine{"negatif", QuadratiqueRationnel({-4, 1}), Issue::deborde, {}},
                    CasRacine{"trois_plus_deux_rac_deux", Q({3, 1}, {2, 1}, 2), Issue::exacte, Q({1, 1}, {1, 1}, 2)},
                    // Denesting gives 1 − √2 < 0: the root is √2 − 1.
                    CasRacine{"trois_moins_deux_rac_deux", Q({3, 1}, {-2, 1}, 2), Issue::exacte,
                              Q({-1, 1}, {1, 1}, 2)},
                    CasRacine{"sept_moins_quatre_rac_trois", Q({7, 1}, {-4, 1}, 3), Issue::exacte,
                              Q({2, 1}, {-1, 1}, 3)},
                    CasRacine{"fractionnaire", Q({3, 4}, {1, 2}, 2), Issue::exacte, Q({1, 2}, {1, 2}, 2)},
                    CasRacine{"non_denichable", Q({1, 1}, {1, 1}, 2), Issue::nonExacte, {}},
                    CasRacine{"impair", Q({2, 1}, {1, 1}, 3), Issue::nonExacte, {}},
                    CasRacine{"negatif_irrationnel", Q({1, 1}, {-2, 1}, 2), Issue::deborde, {}},
                    CasRacine{"premier_au_dela_de_la_table", QuadratiqueRationnel({2003 * 2011, 1}),
                              Issue::nonExacte, {}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace quorvin
