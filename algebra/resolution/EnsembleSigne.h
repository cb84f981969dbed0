// Where a polynomial of one variable vanishes or is negative.
#pragma once

#include <optional>

#include "algebra/resolution/Intervalles.h"
#include "algebra/resolution/Racines.h"

namespace quorvin {

// strict off: {P = 0} (empty unless `racines`); strict on: {P < 0}, with
// the roots added when `racines` is on ({P ≤ 0}). The zero polynomial gives
// the whole line when `racines` is on, else the empty set. Nothing when the
// roots cannot be computed (a degree above 4).
std::optional<EnsembleSolutions> EnsembleSigne(const Coefficients& p, bool strict, bool racines);

// The same set from the distinct roots of p, a polynomial that is not zero,
// for the callers that ask for several sets of one polynomial.
EnsembleSolutions EnsembleSigneDesRacines(const Coefficients& p, const std::vector<Racine>& distinctes, bool strict,
                                          bool racines);

}  // namespace quorvin
