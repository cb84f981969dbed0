// The display form of an exact normal fraction written straight from its
// polynomials, without building the expression `ExpressionDeFraction` gives:
// the same text as the printer's display form of that expression, for a
// fraction whose coefficients are all whole numbers. The printer's own
// operator texts, priorities, juxtaposition rule and final clean-up are used,
// so the text follows the operator file as the printer does.
#pragma once

#include <optional>
#include <string>

#include "algebra/polynomes/FractionsNormales.h"

namespace quorvin {

// Nothing when a coefficient is not a whole number (fractions, roots and
// decimals go through the expression), or in interchange mode.
std::optional<std::string> TexteFractionEntiere(const FractionPolynomes<CoefficientExact>& f);

}  // namespace quorvin
