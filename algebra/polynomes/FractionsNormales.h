// Normal forms of a node: its approximate polynomial, and its normal
// fraction (N, D), a quotient of two polynomials, approximate or exact.
//
// Each form is computed once per node from its arguments' forms and kept on
// the node: under `MultiPolyNormalApprox` the polynomial list, under
// `FractionNormaleApprox` and `FractionNormale` the list (N D); the failure
// value when the form cannot be computed (a root of a variable expression, a
// relation, a non-integer exponent, a division by the zero polynomial, a
// coefficient or a size out of bounds).
//
// The exact fraction is normalised: an empty N gives (empty, 1); when D has
// several monomials or a variable, N and D are multiplied by the lcm of
// their coefficients' denominators, then divided by the gcd of their
// numerators; a constant D is divided into N. No common factor is removed
// (FractionCanonique.h does that), so x/x stays (x, x).
#pragma once

#include <optional>

#include "algebra/polynomes/Polynomes.h"
#include "core/Alos.h"

namespace quorvin {

template <class C>
struct FractionPolynomes {
    Polynome<C> numerateur;
    Polynome<C> denominateur;
};

// The kept forms, as lists, or the failure value.
Alo* PolyMultiVarApprox(Alo* e);
Alo* FractionNormaleApprox(Alo* e);
Alo* FractionNormale(Alo* e);

// The same in vector form; nothing for the failure value.
std::optional<Polynome<long double>> PolynomeApproxDe(Alo* e);
std::optional<FractionPolynomes<long double>> FractionApproxDe(Alo* e);
std::optional<FractionPolynomes<CoefficientExact>> FractionExacteDe(Alo* e);

// The normalisation of an exact fraction; nothing when a coefficient leaves
// the integer range.
std::optional<FractionPolynomes<CoefficientExact>> NormaliserFractionExacte(
    FractionPolynomes<CoefficientExact> f);

}  // namespace quorvin
