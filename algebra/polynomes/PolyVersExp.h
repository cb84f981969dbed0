// Exact polynomials and fractions back to expressions: each monomial as the
// product of its coefficient and its powers (a coefficient 1 left out, a
// negative one giving `moins` of the positive monomial), the monomials
// summed leading first (x^2+2x+1), the zero polynomial as 0; a fraction as
// its numerator when the denominator is 1, else their quotient.
#pragma once

#include "algebra/polynomes/FractionsNormales.h"
#include "core/Alos.h"

namespace quorvin {

Alo* PolyVersExp(Alo* p);
Alo* ExpressionDePolynome(const Polynome<CoefficientExact>& p);
Alo* ExpressionDeFraction(const FractionPolynomes<CoefficientExact>& f);

}  // namespace quorvin
