// The powers of ten that bound a whole number's magnitude, as its exponent
// range reads them.
#pragma once

#include <cstdint>

namespace quorvin {

// The trailing zeros of m, and its number of digits less one for a power of
// ten; both 0 for 0.
struct ExposantsDecimaux {
    int32_t min = 0;
    int32_t max = 0;
};
ExposantsDecimaux ExposantsDecimauxDe(uint64_t m);

}  // namespace quorvin
