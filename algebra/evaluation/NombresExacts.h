// Exact numbers of the algebra: fractions of two 32-bit whole numbers, and
// quadratic irrationals a + b·√α with a and b such fractions and α a
// square-free whole number.
//
// Every operation computes on 64 bits, reduces, then checks that numerator
// and denominator fit on 32 bits (magnitude below 2147483643); it reports
// an overflow or a zero divisor rather than wrapping. Quadratic operations
// also report when the result leaves the field Q(√α) of its operands.
#pragma once

#include <cstdint>
#include <optional>

namespace quorvin {

struct Rationnel {
    int32_t p = 0;
    int32_t q = 1;  // positive; p/q in lowest terms

    bool EstNul() const { return p == 0; }
    bool EstEntier() const { return q == 1; }
    friend bool operator==(const Rationnel&, const Rationnel&) = default;
};

// p/q reduced with the sign on p; nullopt when q is 0 or a term does not fit.
std::optional<Rationnel> FaireRationnel(int64_t p, int64_t q);
std::optional<Rationnel> SommeRationnels(Rationnel x, Rationnel y);
std::optional<Rationnel> DifferenceRationnels(Rationnel x, Rationnel y);
std::optional<Rationnel> ProduitRationnels(Rationnel x, Rationnel y);
std::optional<Rationnel> QuotientRationnels(Rationnel x, Rationnel y);
Rationnel OpposeRationnel(Rationnel x);
// x^n, a negative n inverting x first; by squaring, stopping at the first
// partial result that does not fit.
std::optional<Rationnel> PuissanceRationnel(Rationnel x, int32_t n);
long double ValeurApprochee(Rationnel x);

// a + b·√α. α is 1 exactly when b is 0.
struct Quadratique {
    Rationnel a;
    Rationnel b;
    int32_t alpha = 1;

    bool EstRationnel() const { return b.EstNul(); }
    bool EstNul() const { return a.EstNul() && b.EstNul(); }
    friend bool operator==(const Quadratique&, const Quadratique&) = default;
};

Quadratique QuadratiqueRationnel(Rationnel r);
// b·√α normalised: a rational when b is 0 or α is 1 (α 0 gives 0).
Quadratique FaireQuadratique(Rationnel a, Rationnel b, int32_t alpha);

// How a quadratic computation ended: an exact result, a result outside the
// field of its operands (two different α, except for the product of two
// pure radicals b√α·d√β, which is one radical again), or an overflow or a
// zero divisor.
enum class Issue : uint8_t { exacte, nonExacte, deborde };

Issue SommeQuadratiques(const Quadratique& x, const Quadratique& y, Quadratique& r);
Issue ProduitQuadratiques(const Quadratique& x, const Quadratique& y, Quadratique& r);
// By the conjugate: 1 / (c + d√α) = (c − d√α) / (c² − d²α).
Issue InverseQuadratique(const Quadratique& x, Quadratique& r);
Issue PuissanceQuadratique(const Quadratique& x, int32_t n, Quadratique& r);
Quadratique OpposeQuadratique(const Quadratique& x);
// The square root: of a rational, f/q'·√s from the square extraction;
// of a + b√α, the denested f + g√α taken positive, else not exact. The root
// of a negative number is an overflow (undefined).
Issue RacineQuadratique(const Quadratique& x, Quadratique& r);
long double ValeurApprochee(const Quadratique& x);

}  // namespace quorvin
