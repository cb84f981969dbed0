// Polynomial arithmetic on the list form, as the rest of the engine and the
// rules hold polynomials: sums, products, natural powers and scaling of
// approximate polynomials (coefficients decimals) and of exact ones
// (coefficients canonical numbers). Each answers the failure value when an
// argument is not a polynomial of its kind or the result cannot be computed
// (overflow, size caps).
#pragma once

#include <cstdint>

#include "core/Alos.h"

namespace quorvin {

Alo* SommePolyMultiVarApprox(Alo* p, Alo* q);
Alo* ProduitPolyMultiVarApprox(Alo* p, Alo* q);
Alo* PuissancePolyMultiVarApprox(Alo* p, int32_t n);
Alo* EchellePolyMultiVarApprox(Alo* p, long double c);

Alo* SommePolyMultiVar(Alo* p, Alo* q);
Alo* ProduitPolyMultiVar(Alo* p, Alo* q);
Alo* PuissancePolyMultiVar(Alo* p, int32_t n);

}  // namespace quorvin
