#include "core/ExposantsDecimaux.h"

#include <array>
#include <cstddef>

namespace quorvin {

namespace {

// The number of decimal digits of x > 0: ⌊log10 2 · bits⌋ (1233 / 4096),
// plus one when x reaches the next power of ten.
int32_t NombreDeChiffres(uint64_t x) {
    static constexpr auto kPuissancesDeDix = [] {
        std::array<uint64_t, 20> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    const int32_t estimation = (64 - __builtin_clzll(x)) * 1233 >> 12;
    return estimation + (x >= kPuissancesDeDix[static_cast<std::size_t>(estimation)] ? 1 : 0);
}

}  // namespace

ExposantsDecimaux ExposantsDecimauxDe(uint64_t m) {
    if (m == 0) return {};
    int32_t zeros = 0;
    for (; m % 10 == 0; m /= 10) ++zeros;
    if (m == 1) return {zeros, zeros};
    return {zeros, zeros + NombreDeChiffres(m)};
}

}  // namespace quorvin
