/*
 * Gives approximate and exact coefficients the same overloaded operations, so polynomial code can
 * be written once for both. Real operations compute in long double and fail on a result that is
 * not finite. Exact operations hand the work to the quadratic arithmetic, succeed only on
 * Issue::exacte, and carry the decimal mark along.
 */
#include "algebra/polynomes/CoefficientsPolynomes.h"

#include <cmath>

#include "algebra/evaluation/EvaluationReelle.h"
#include "core/Nombres.h"

namespace quorvin {

namespace {

// The value is stored even when it is not finite; only the returned flag tells whether it may be
// used.
bool Fini(long double v, long double& r) {
    r = v;
    return std::isfinite(v);
}

}  // namespace

bool EstCoefficientNul(long double c) { return EstNul(c); }
bool EstCoefficientNul(const CoefficientExact& c) { return c.valeur.EstNul(); }
bool EstCoefficientUn(long double c) { return c == 1; }
bool EstCoefficientUn(const CoefficientExact& c) {
    // One means the rational 1/1 with no radical part.
    return c.valeur.EstRationnel() && c.valeur.a == Rationnel{1, 1};
}
long double CoefficientUn(long double) { return 1; }
CoefficientExact CoefficientUn(const CoefficientExact&) {
    return {QuadratiqueRationnel(Rationnel{1, 1}), true};
}

bool SommeCoefficients(long double a, long double b, long double& r) { return Fini(a + b, r); }

bool SommeCoefficients(const CoefficientExact& a, const CoefficientExact& b, CoefficientExact& r) {
    // The result is decimal only when both operands are; 0.5 + 0.25 stays decimal.
    r.decimal = a.decimal && b.decimal;
    return SommeQuadratiques(a.valeur, b.valeur, r.valeur) == Issue::exacte;
}

bool ProduitCoefficients(long double a, long double b, long double& r) { return Fini(a * b, r); }

bool ProduitCoefficients(const CoefficientExact& a, const CoefficientExact& b, CoefficientExact& r) {
    r.decimal = a.decimal && b.decimal;
    return ProduitQuadratiques(a.valeur, b.valeur, r.valeur) == Issue::exacte;
}

bool InverseCoefficient(long double a, long double& r) { return a != 0 && Fini(1 / a, r); }

bool InverseCoefficient(const CoefficientExact& a, CoefficientExact& r) {
    // An inverse is never marked decimal, even that of a decimal such as 0.5.
    r.decimal = false;
    return InverseQuadratique(a.valeur, r.valeur) == Issue::exacte;
}

bool PuissanceCoefficient(long double a, int32_t n, long double& r) {
    // A zero base to a zero or negative power is refused before computing, so 0^0 and 0^−1 fail.
    return !(a == 0 && n <= 0) && Fini(PuissanceReelle(a, n), r);
}

bool PuissanceCoefficient(const CoefficientExact& a, int32_t n, CoefficientExact& r) {
    // A negative power is an inverse, so it loses the decimal mark, as InverseCoefficient does.
    r.decimal = a.decimal && n >= 0;
    return PuissanceQuadratique(a.valeur, n, r.valeur) == Issue::exacte;
}

long double OpposeCoefficient(long double a) { return -a; }
CoefficientExact OpposeCoefficient(const CoefficientExact& a) { return {OpposeQuadratique(a.valeur), a.decimal}; }

long double ValeurApprochee(long double a) { return a; }
long double ValeurApprochee(const CoefficientExact& a) { return ValeurApprochee(a.valeur); }

}  // namespace quorvin
