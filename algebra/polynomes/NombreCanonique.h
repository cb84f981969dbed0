// The canonical number of a constant expression: its exact value written as
// a whole number, a decimal number, a fraction or a + b√α.
//
// From the rational decomposition when it is exact and fits (a fraction
// that does not fit has none); else from the quadratic decomposition; else
// the knowledge base's methods `developper` then `reduire` are applied to
// the expression rewritten with fractions, the node being marked in progress
// meanwhile so that a method asking for it again gets the failure value.
// The value is written as a decimal number when the expression can be
// (EcrituresNombres.h) and its expansion is finite, else as a fraction.
// Kept under `NombreCanonique`; the failure value for an expression with a
// variable or without a computable value.
#pragma once

#include <optional>

#include "algebra/polynomes/CoefficientsPolynomes.h"
#include "core/Alos.h"

namespace quorvin {

Alo* NombreCanonique(Alo* e);
// The same as an exact coefficient.
std::optional<CoefficientExact> ValeurCanonique(Alo* e);

// e with its decimal numbers written as fractions: what the knowledge base's
// methods receive.
Alo* ReecrireAvecFractions(Alo* e);

}  // namespace quorvin
