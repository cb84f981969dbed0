// Whether two numeric expressions are equivalent: the same domain of
// definition and the same rational function.
//
// Exact numbers stay exact
// ------------------------
// The rational functions are compared on the cross products of the normal
// fractions, N1·D2 against N2·D1. When both expressions have an exact
// normal fraction (whole numbers, fractions and decimal numbers as they are
// written, quadratic irrationals, every coefficient within the 32-bit
// range), the products are compared exactly: 452 and 4,52*10^2 are equal,
// 0,1+0,2 and 0,3 are equal, 1/3 and 0,333333333 are not.
// When both are of an exact kind (no root other than a square root, no
// approximate value) but a number leaves the 32-bit range (0,3333333333
// has ten digits), the 80-bit approximate fractions are compared within
// 1E-15 (`kToleranceExacte`), so a fraction or a square root and a decimal
// still differ up to 15 significant digits (rac(2) and 1,41421356237 are
// not equivalent). Only when one side holds another root or an approximate
// value is the decimal tolerance of approximate values applied (`Proche`:
// relative 1E-10 above 1, absolute below).
//
// The domain test comes first and only for expressions of at most one
// variable: both domains (SolutionIntervalles.h) must be computable and
// equal, so x/x and 1 are not equivalent.
#pragma once

#include "algebra/polynomes/Polynomes.h"
#include "core/Alos.h"

namespace quorvin {

bool EquivalentesNum(Alo* e, Alo* f);

// Whether the domains of two expressions of at most one variable each are
// both computable and different.
bool DomainesDifferents(Alo* e, Alo* f);

inline constexpr long double kToleranceExacte = 1E-15L;

// The same monomials in the same order, the coefficients equal within the
// decimal tolerance.
bool PolynomesProches(const Polynome<long double>& p, const Polynome<long double>& q);

}  // namespace quorvin
