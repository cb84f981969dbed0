/*
 * Exact arithmetic on rationals p/q with 32-bit parts, and on quadratic numbers a + b√α with α
 * square-free. FaireRationnel keeps rationals in lowest terms with q > 0, and the product shortcut
 * below depends on that. Rational operations return an empty optional on overflow or division by
 * zero. Quadratic operations return an Issue: exacte, deborde when there is no value that can be
 * held (overflow, a root of a negative number, an inverse of zero) or nonExacte when the result
 * leaves Q(√α). Intermediate products use 64 bits, and sign and equality tests use 128 bits. Roots
 * use square extraction for rationals and denesting for quadratic numbers.
 */
#include "algebra/evaluation/NombresExacts.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "algebra/PuissanceParCarres.h"
#include "algebra/evaluation/Arithmetique.h"

namespace quorvin {

namespace {

__extension__ using Entier128 = __int128;

// The sign of A + B√α for whole A, B and α > 1, decided exactly.
int SigneQuadratique(int64_t A, int64_t B, int64_t alpha) {
    const int sa = A > 0 ? 1 : (A < 0 ? -1 : 0);
    const int sb = B > 0 ? 1 : (B < 0 ? -1 : 0);
    // If A and B have the same sign, or B is zero, the sign is A's; otherwise A² is compared with
    // B²α. For 3 - √5, 9 > 5, so the sign is positive; for 2 - √5, 4 < 5, so it is negative.
    if (sa == sb || sb == 0) return sa;
    if (sa == 0) return sb;
    const Entier128 carreA = static_cast<Entier128>(A) * A;
    const Entier128 carreB = static_cast<Entier128>(B) * B * alpha;
    if (carreA == carreB) return 0;
    return carreA > carreB ? sa : sb;
}

// x·y when it fits on 32 bits (x and y below 2^62 in magnitude).
bool ProduitTient(int64_t x, int64_t y, int64_t& produit) {
    // False when the 64-bit product overflows or the product falls outside 32 bits.
    return !__builtin_mul_overflow(x, y, &produit) && TientSur32Bits(produit);
}

Issue IssueDe(bool reussi) { return reussi ? Issue::exacte : Issue::deborde; }

// √(A + B√α) for whole A, B with B even: the first f = 1, 2 … dividing B/2
// with A = f² + g²α, g = B/(2f), gives ±(f + g√α), taken positive.
bool Denicher(int64_t A, int64_t B, int32_t alpha, int64_t& f, int64_t& g) {
    // (f + g√α)² = f² + g²α + 2fg√α, so B must be even, with fg = B/2.
    if (B % 2 != 0) return false;
    const int64_t moitie = B / 2;
    // f² ≤ A bounds the search. For √(6 + 2√5): B/2 = 1, and f = 1, g = 1 give 1 + 5 = 6, so the
    // root is 1 + √5.
    for (int64_t essai = 1; essai * essai <= A; ++essai) {
        if (moitie % essai != 0) continue;
        const int64_t h = moitie / essai;
        // The test is done in 128 bits so that h²α cannot overflow.
        if (static_cast<Entier128>(essai) * essai + static_cast<Entier128>(h) * h * alpha != A) continue;
        f = essai;
        g = h;
        // The root is taken positive: √(3 - 2√2) first gives 1 - √2 (negative), which becomes -1 +
        // √2.
        if (SigneQuadratique(f, g, alpha) < 0) {
            f = -f;
            g = -g;
        }
        return true;
    }
    return false;
}

Issue RacineRationnelle(Rationnel x, Quadratique& r) {
    // A negative rational has no real root.
    if (x.p < 0) return Issue::deborde;
    if (x.p == 0) {
        r = Quadratique{};
        return Issue::exacte;
    }
    // √(p/q) = f_p√s_p / (f_q√s_q) = f_p / (f_q·s_q) · √(s_p·s_q), s_p and s_q
    // being coprime since p and q are.
    const Extraction ep = ExtraireCarres(x.p);
    const Extraction eq = ExtraireCarres(x.q);
    // ExtraireCarres gives kEntierIndefini in `reste` when it fails, and the root is then reported
    // as not exact.
    if (ep.reste == kEntierIndefini || eq.reste == kEntierIndefini) return Issue::nonExacte;
    const int64_t s = static_cast<int64_t>(ep.reste) * eq.reste;
    // For √(8/3): 8 gives 2√2 and 3 gives 1√3, so b = 2/(1·3) = 2/3 and s = 6, which is 2/3·√6.
    const auto b = FaireRationnel(ep.facteur, static_cast<int64_t>(eq.facteur) * eq.reste);
    if (!b || !TientSur32Bits(s)) return Issue::deborde;
    r = FaireQuadratique(Rationnel{}, *b, static_cast<int32_t>(s));
    return Issue::exacte;
}

Issue RacineIrrationnelle(const Quadratique& x, Quadratique& r) {
    // (a + b√α) = (A + B√α) / d, whose root is √(dA + dB√α) / d.
    const int64_t d = std::lcm(static_cast<int64_t>(x.a.q), static_cast<int64_t>(x.b.q));
    if (!TientSur32Bits(d)) return Issue::deborde;
    int64_t A = 0;
    int64_t B = 0;
    if (!ProduitTient(static_cast<int64_t>(x.a.p) * (d / x.a.q), d, A) ||
        !ProduitTient(static_cast<int64_t>(x.b.p) * (d / x.b.q), d, B))
        return Issue::deborde;
    // A negative value has no real root.
    if (SigneQuadratique(A, B, x.alpha) < 0) return Issue::deborde;
    int64_t f = 0;
    int64_t g = 0;
    // When no f and g exist, the root is not in Q(√α).
    if (!Denicher(A, B, x.alpha, f, g)) return Issue::nonExacte;
    const auto a = FaireRationnel(f, d);
    const auto b = FaireRationnel(g, d);
    if (!a || !b) return Issue::deborde;
    r = FaireQuadratique(*a, *b, x.alpha);
    return Issue::exacte;
}

}  // namespace

std::optional<Rationnel> FaireRationnel(int64_t p, int64_t q) {
    if (q == 0) return std::nullopt;
    // The sign is moved to the numerator, so q stays positive.
    if (q < 0) {
        p = -p;
        q = -q;
    }
    // gcd(0, q) = q, so zero becomes 0/1.
    const int64_t g = std::gcd(p, q);
    p /= g;
    q /= g;
    // The size is checked only after reduction, so a large unreduced pair can still fit.
    if (!TientSur32Bits(p) || !TientSur32Bits(q)) return std::nullopt;
    return Rationnel{static_cast<int32_t>(p), static_cast<int32_t>(q)};
}

std::optional<Rationnel> SommeRationnels(Rationnel x, Rationnel y) {
    if (x.q == 1 && y.q == 1) {
        const int64_t somme = static_cast<int64_t>(x.p) + y.p;
        if (!TientSur32Bits(somme)) return std::nullopt;
        return Rationnel{static_cast<int32_t>(somme), 1};
    }
    if (x.q == y.q) return FaireRationnel(static_cast<int64_t>(x.p) + y.p, x.q);
    // The products of 32-bit parts and their sum stay below 2^63, so only the reduced result needs
    // a size check.
    return FaireRationnel(static_cast<int64_t>(x.p) * y.q + static_cast<int64_t>(y.p) * x.q,
                          static_cast<int64_t>(x.q) * y.q);
}

std::optional<Rationnel> DifferenceRationnels(Rationnel x, Rationnel y) {
    return SommeRationnels(x, OpposeRationnel(y));
}

std::optional<Rationnel> ProduitRationnels(Rationnel x, Rationnel y) {
    if (x.q == 1 && y.q == 1) {
        const int64_t produit = static_cast<int64_t>(x.p) * y.p;
        if (!TientSur32Bits(produit)) return std::nullopt;
        return Rationnel{static_cast<int32_t>(produit), 1};
    }
    // Both terms in lowest terms: once the crossed factors are cancelled, the
    // products have no common factor left, so only their size is checked.
    const int64_t g1 = std::gcd(static_cast<int64_t>(x.p), static_cast<int64_t>(y.q));
    const int64_t g2 = std::gcd(static_cast<int64_t>(y.p), static_cast<int64_t>(x.q));
    if (g1 == 0 || g2 == 0) return Rationnel{};
    // For (2/3)(9/4): g1 = gcd(2, 4) = 2 and g2 = gcd(9, 3) = 3, so p = 1·3 and q = 1·2, which is
    // 3/2.
    const int64_t p = (x.p / g1) * (y.p / g2);
    const int64_t q = (x.q / g2) * (y.q / g1);
    if (!TientSur32Bits(p) || !TientSur32Bits(q)) return std::nullopt;
    return Rationnel{static_cast<int32_t>(p), static_cast<int32_t>(q)};
}

std::optional<Rationnel> QuotientRationnels(Rationnel x, Rationnel y) {
    if (y.p == 0) return std::nullopt;
    // The reciprocal moves the sign into the numerator so the denominator stays positive.
    return ProduitRationnels(x, Rationnel{y.p < 0 ? -y.q : y.q, y.p < 0 ? -y.p : y.p});
}

Rationnel OpposeRationnel(Rationnel x) { return Rationnel{-x.p, x.q}; }

std::optional<Rationnel> PuissanceRationnel(Rationnel x, int32_t n) {
    if (n < 0) {
        if (x.p == 0) return std::nullopt;
        x = Rationnel{x.p < 0 ? -x.q : x.q, x.p < 0 ? -x.p : x.p};
        // The most negative int32 cannot be negated.
        if (n == std::numeric_limits<int32_t>::min()) return std::nullopt;
        n = -n;
    }
    // A power of a fraction in lowest terms is still in lowest terms, so no reduction is needed.
    const auto p = PuissanceNaturelle(x.p, n);
    const auto q = PuissanceNaturelle(x.q, n);
    if (!p || !q) return std::nullopt;
    return Rationnel{*p, *q};
}

long double ValeurApprochee(Rationnel x) { return static_cast<long double>(x.p) / x.q; }

Quadratique QuadratiqueRationnel(Rationnel r) { return Quadratique{r, Rationnel{}, 1}; }

Quadratique FaireQuadratique(Rationnel a, Rationnel b, int32_t alpha) {
    // A zero b or α 0 gives a rational; with α 1, b folds into a when the sum fits, e.g. a = 2, b
    // = 3 gives 5.
    if (b.EstNul() || alpha == 0) return QuadratiqueRationnel(a);
    if (alpha == 1) {
        if (const auto somme = SommeRationnels(a, b)) return QuadratiqueRationnel(*somme);
    }
    return Quadratique{a, b, alpha};
}

Quadratique OpposeQuadratique(const Quadratique& x) {
    return Quadratique{OpposeRationnel(x.a), OpposeRationnel(x.b), x.alpha};
}

Issue SommeQuadratiques(const Quadratique& x, const Quadratique& y, Quadratique& r) {
    if (x.EstRationnel() && y.EstRationnel()) {
        const auto somme = SommeRationnels(x.a, y.a);
        if (somme) r = QuadratiqueRationnel(*somme);
        return IssueDe(somme.has_value());
    }
    // Two different radicals cannot be added exactly: √2 + √3 is not exact.
    if (!x.EstRationnel() && !y.EstRationnel() && x.alpha != y.alpha) return Issue::nonExacte;
    // A rational operand carries α 1, so the other operand's α is used.
    const int32_t alpha = x.EstRationnel() ? y.alpha : x.alpha;
    const auto a = SommeRationnels(x.a, y.a);
    const auto b = SommeRationnels(x.b, y.b);
    if (!a || !b) return Issue::deborde;
    r = FaireQuadratique(*a, *b, alpha);
    return Issue::exacte;
}

namespace {

// b√α · d√β = b·d·g·√(α'β'), with g the gcd of α and β and α = gα', β = gβ':
// α'β' is square-free since α and β are and α', β' are coprime.
Issue ProduitRadicaux(const Quadratique& x, const Quadratique& y, Quadratique& r) {
    const int64_t g = std::gcd(static_cast<int64_t>(x.alpha), static_cast<int64_t>(y.alpha));
    // For √8·√10, taken as 2√2 and 1√10: g = 2 and s = 1·5 = 5, so b = 2·1·2 = 4, which gives 4√5.
    const int64_t s = (x.alpha / g) * (y.alpha / g);
    const auto bd = ProduitRationnels(x.b, y.b);
    const auto b = bd ? ProduitRationnels(*bd, Rationnel{static_cast<int32_t>(g), 1}) : std::nullopt;
    if (!b || !TientSur32Bits(s)) return Issue::deborde;
    r = FaireQuadratique(Rationnel{}, *b, static_cast<int32_t>(s));
    return Issue::exacte;
}

}  // namespace

Issue ProduitQuadratiques(const Quadratique& x, const Quadratique& y, Quadratique& r) {
    if (x.EstRationnel() && y.EstRationnel()) {
        const auto produit = ProduitRationnels(x.a, y.a);
        if (produit) r = QuadratiqueRationnel(*produit);
        return IssueDe(produit.has_value());
    }
    if (!x.EstRationnel() && !y.EstRationnel() && x.alpha != y.alpha) {
        // Only pure radicals with different α multiply exactly; (1 + √2)·√3 is not exact.
        if (x.a.EstNul() && y.a.EstNul()) return ProduitRadicaux(x, y, r);
        return Issue::nonExacte;
    }
    const int32_t alpha = x.EstRationnel() ? y.alpha : x.alpha;
    // (a + b√α)(c + d√α) = (ac + bdα) + (ad + bc)√α
    const auto ac = ProduitRationnels(x.a, y.a);
    const auto bd = ProduitRationnels(x.b, y.b);
    // The bd·α part of the rational part of the result.
    const auto bdAlpha = bd ? ProduitRationnels(*bd, Rationnel{alpha, 1}) : std::nullopt;
    const auto a = ac && bdAlpha ? SommeRationnels(*ac, *bdAlpha) : std::nullopt;
    const auto ad = ProduitRationnels(x.a, y.b);
    const auto bc = ProduitRationnels(x.b, y.a);
    const auto b = ad && bc ? SommeRationnels(*ad, *bc) : std::nullopt;
    if (!a || !b) return Issue::deborde;
    r = FaireQuadratique(*a, *b, alpha);
    return Issue::exacte;
}

Issue InverseQuadratique(const Quadratique& x, Quadratique& r) {
    if (x.EstRationnel()) {
        const auto inverse = QuotientRationnels(Rationnel{1, 1}, x.a);
        if (inverse) r = QuadratiqueRationnel(*inverse);
        return IssueDe(inverse.has_value());
    }
    // 1/(a + b√α) = (a - b√α)/(a² - b²α); for 1 + √2 the norm is -1, so the inverse is -1 + √2.
    const auto c2 = ProduitRationnels(x.a, x.a);
    const auto d2 = ProduitRationnels(x.b, x.b);
    const auto d2Alpha = d2 ? ProduitRationnels(*d2, Rationnel{x.alpha, 1}) : std::nullopt;
    const auto norme = c2 && d2Alpha ? DifferenceRationnels(*c2, *d2Alpha) : std::nullopt;
    if (!norme || norme->EstNul()) return Issue::deborde;
    const auto a = QuotientRationnels(x.a, *norme);
    const auto b = QuotientRationnels(OpposeRationnel(x.b), *norme);
    if (!a || !b) return Issue::deborde;
    r = FaireQuadratique(*a, *b, x.alpha);
    return Issue::exacte;
}

Issue PuissanceQuadratique(const Quadratique& x, int32_t n, Quadratique& r) {
    // Zero to a power not above 0 has no value.
    if (x.EstNul() && n <= 0) return Issue::deborde;
    if (x.EstRationnel()) {
        const auto puissance = PuissanceRationnel(x.a, n);
        if (puissance) r = QuadratiqueRationnel(*puissance);
        return IssueDe(puissance.has_value());
    }
    Quadratique base = x;
    if (n < 0) {
        // A negative power is the power of the inverse; the most negative int32 is refused, since
        // it cannot be negated.
        if (InverseQuadratique(x, base) != Issue::exacte) return Issue::deborde;
        if (n == std::numeric_limits<int32_t>::min()) return Issue::deborde;
        n = -n;
    }
    // Squaring stops at the first product that is not exacte, and any such failure is reported as
    // deborde.
    const bool tient = PuissanceParCarres(base, n, QuadratiqueRationnel(Rationnel{1, 1}),
                                          [](const Quadratique& a, const Quadratique& b, Quadratique& p) {
                                              return ProduitQuadratiques(a, b, p) == Issue::exacte;
                                          },
                                          r);
    return IssueDe(tient);
}

Issue RacineQuadratique(const Quadratique& x, Quadratique& r) {
    return x.EstRationnel() ? RacineRationnelle(x.a, r) : RacineIrrationnelle(x, r);
}

long double ValeurApprochee(const Quadratique& x) {
    long double v = ValeurApprochee(x.a);
    // The radical part is added only for an irrational x, so a rational gives just a.
    if (!x.EstRationnel()) v += ValeurApprochee(x.b) * std::sqrt(static_cast<long double>(x.alpha));
    return v;
}

}  // namespace quorvin
