// Polynomials between their list form, kept on nodes, and their vector form
// for computing (Polynomes.h). An exact coefficient is written as its
// canonical number: a whole number, a decimal number when it has the decimal
// mark and a finite expansion, else a fraction or a + b√α.
#pragma once

#include <optional>

#include "algebra/polynomes/Polynomes.h"
#include "core/Alos.h"

namespace quorvin {

liste* ListeDePolynome(const Polynome<long double>& p);
liste* ListeDePolynome(const Polynome<CoefficientExact>& p);
// Nothing when the list is not a well-made polynomial.
std::optional<Polynome<long double>> PolynomeApproxDeListe(Alo* l);
std::optional<Polynome<CoefficientExact>> PolynomeExactDeListe(Alo* l);

// An exact coefficient as its canonical number, and back.
Alo* ExpressionCoefficient(const CoefficientExact& c);
std::optional<CoefficientExact> CoefficientDeExpression(Alo* e);

}  // namespace quorvin
