// The coefficient type of a node: the value type (of the value hierarchy)
// that its numbers need: naturel for digits, variables and digit strings,
// decimal for decimal numbers, reel for roots, joined with entier by an
// opposite and with rationnel by a quotient or a negative exponent, and
// otherwise the join of its arguments' types. Kept under
// `TypeCoefficients`; the failure value for booleans and texts.
#pragma once

#include "core/Alos.h"

namespace quorvin {

Alo* TypeCoefficients(Alo* e);

}  // namespace quorvin
