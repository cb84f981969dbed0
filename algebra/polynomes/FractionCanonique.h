// The canonical fraction of a node: its exact normal fraction with the
// common factors of numerator and denominator removed, as an expression.
//
// With at most one variable, G = PgcdPoly(N, D); when G has a positive
// degree and divides both, N and D become their quotients; the result is
// normalised again, which also cancels the integer ratio of their
// contents. So x/x gives 1 and (2x+2)/(x^2-1) gives 2/(x-1). Kept under
// `FractionCanonique`; the failure value when the normal fraction or the
// gcd cannot be computed.
#pragma once

#include <optional>

#include "algebra/polynomes/FractionsNormales.h"
#include "core/Alos.h"

namespace quorvin {

Alo* FractionCanonique(Alo* e);
// The reduced fraction itself.
std::optional<FractionPolynomes<CoefficientExact>> FractionReduite(Alo* e);

}  // namespace quorvin
