// The written form of solution sets and of the numbers in them, as
// quorvin-calcul prints them and the tests compare them: plain ASCII,
// numbers exact where they are fractions of small denominator.
#pragma once

#include <cstdint>
#include <string>

#include "algebra/resolution/Intervalles.h"

namespace quorvin {

// A bound or a root: "p/q" when it is a fraction of denominator at most
// kDenominateurExactMaximum within 1E-12 (relative), else up to 9
// significant digits.
inline constexpr int64_t kDenominateurExactMaximum = 10000;
std::string TexteNombreSolution(long double x);
// "]-inf;0] U {1} U ]2;3[": intervals in increasing order joined by " U ",
// consecutive points as one "{2;3}", "{}" for the empty set.
std::string TexteEnsemble(const EnsembleSolutions& e);

}  // namespace quorvin
