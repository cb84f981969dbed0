// The dense coefficient list of a one-variable polynomial: (c0 c1 … cd),
// approximate, by increasing powers, trailing zeros kept as computed.
//
// Defined for a non-boolean node with exactly one variable (not the
// placeholder ?) and a polynomial degree, built from its arguments' lists
// (sums, products, natural powers, division by a constant); a node without
// variable gives (its value). Kept under `coefficients`; the failure value
// otherwise, and beyond kDegreDenseMaximum.
#pragma once

#include <optional>
#include <vector>

#include "core/Alos.h"

namespace quorvin {

inline constexpr int32_t kDegreDenseMaximum = 1000;

Alo* Coefficients(Alo* e);
std::optional<std::vector<long double>> CoefficientsDe(Alo* e);

}  // namespace quorvin
