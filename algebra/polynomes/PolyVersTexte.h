// The display form of an exact normal fraction written straight from its
// polynomials, without building the expression `ExpressionDeFraction` gives:
// the same text as the printer's display form of that expression, for a
// fraction whose coefficients are all whole numbers, and for a number (a
// constant fraction): a fraction, a quadratic irrational, a decimal number.
// The printer's own operator texts, priorities, juxtaposition rule and final
// clean-up are used, so the text follows the operator file as the printer
// does.
#pragma once

#include <optional>
#include <string>

#include "algebra/polynomes/FractionsNormales.h"

namespace quorvin {

// Nothing for a polynomial with a coefficient that is not a whole number and
// for a decimal number with a digit string the reader keeps as digits (more
// than nine, a leading zero): they go through the expression; nothing in
// interchange mode.
std::optional<std::string> TexteFractionDirecte(const FractionPolynomes<CoefficientExact>& f);

}  // namespace quorvin
