// The text printf's "%.12Lg" gives of a number, found without printf for the
// usual values: whole numbers below 10^12, and numbers from 10^-4 to 10^12
// whose digits are not within a hair of a rounding tie.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace quorvin {

// The same for a number that is not one of those whole numbers.
std::string TexteDouzeChiffresNonEntier(long double v);

inline std::string TexteDouzeChiffres(long double v) {
    if (v >= 0 && v < 1E12L && v == std::trunc(v)) return std::to_string(static_cast<int64_t>(v));
    return TexteDouzeChiffresNonEntier(v);
}

}  // namespace quorvin
