// Exponent ranges: the lowest and highest powers of ten of a value.
#pragma once

#include <cstdint>
#include <string>

namespace quorvin {

class Alo;

struct Exposants {
    int32_t min = 0;
    int32_t max = 0;
};

// The range of an argument (a node's fields, a whole number's measures).
Exposants ExposantsDe(Alo* x);
// The range of a written digit string: trailing zeros, and the number of
// digits after the leading zeros, less one for a power of ten.
Exposants ExposantsChiffres(const std::string& chiffres);
// The digits of a whole number or a digit string.
std::string ChiffresEcrits(Alo* x);

}  // namespace quorvin
