// The two kinds of polynomial coefficients and their arithmetic.
//
// Approximate coefficients are 80-bit extended reals; a coefficient whose
// magnitude is below 1E-10 is zero, and an operation that leaves the finite
// range fails. Exact coefficients are canonical numbers: quadratic
// irrationals a + b√α, with the mark of a value that is written as a
// decimal number when its expansion is finite (a sum or product of decimal
// writings stays one; a quotient does not).
#pragma once

#include "algebra/evaluation/NombresExacts.h"

namespace quorvin {

struct CoefficientExact {
    Quadratique valeur;
    bool decimal = false;
};

bool EstCoefficientNul(long double c);
bool EstCoefficientNul(const CoefficientExact& c);
bool EstCoefficientUn(long double c);
bool EstCoefficientUn(const CoefficientExact& c);
long double CoefficientUn(long double);
CoefficientExact CoefficientUn(const CoefficientExact&);

// Each answers false when the result does not exist or does not fit.
bool SommeCoefficients(long double a, long double b, long double& r);
bool SommeCoefficients(const CoefficientExact& a, const CoefficientExact& b, CoefficientExact& r);
bool ProduitCoefficients(long double a, long double b, long double& r);
bool ProduitCoefficients(const CoefficientExact& a, const CoefficientExact& b, CoefficientExact& r);
bool InverseCoefficient(long double a, long double& r);
bool InverseCoefficient(const CoefficientExact& a, CoefficientExact& r);
bool PuissanceCoefficient(long double a, int32_t n, long double& r);
bool PuissanceCoefficient(const CoefficientExact& a, int32_t n, CoefficientExact& r);
long double OpposeCoefficient(long double a);
CoefficientExact OpposeCoefficient(const CoefficientExact& a);
long double ValeurApprochee(long double a);
long double ValeurApprochee(const CoefficientExact& a);

}  // namespace quorvin
