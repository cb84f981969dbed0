// Exponent ranges: the lowest and highest powers of ten of a value.
#pragma once

#include <cstdint>
#include <string>

#include "expressions/Exps.h"

namespace quorvin {

struct Exposants {
    int32_t min = 0;
    int32_t max = 0;
};

// The range of a value other than a node: a whole number's measures.
Exposants ExposantsValeur(Alo* x);
// The range of an argument (a node's fields, a whole number's measures).
inline Exposants ExposantsDe(Alo* x) {
    if (const ExpNonEnt* e = CommeExp(x)) return {e->FExpoMin, e->FExpoMax};
    return ExposantsValeur(x);
}
// The range of a written digit string: trailing zeros, and the number of
// digits after the leading zeros, less one for a power of ten.
Exposants ExposantsChiffres(const std::string& chiffres);
// The digits of a whole number or a digit string.
std::string ChiffresEcrits(Alo* x);

}  // namespace quorvin
