// Exact arithmetic on 32-bit whole numbers.
//
// Every product and sum is computed on 64 bits and checked before it is
// narrowed: a value fits when its magnitude stays below 2147483643, the
// first of the sentinels (undefined 2147483643, overflow 2147483644, not a
// whole number 2147483645). Nothing wraps silently.
#pragma once

#include <cstdint>
#include <optional>

#include "expressions/Exps.h"

namespace quorvin {

inline bool TientSur32Bits(int64_t v) { return v > -kEntierIndefini && v < kEntierIndefini; }
// A whole value, as opposed to one of the sentinels.
inline bool EstEntierDefini(int32_t v) { return v > -kEntierIndefini && v < kEntierIndefini; }

// Euclid on absolute values; the undefined sentinel when either argument is
// not a defined whole value.
int32_t pgcd(int32_t a, int32_t b);
// The undefined sentinel on overflow.
int32_t ppcm(int32_t a, int32_t b);

// n = reste · facteur^k with `reste` free of k-th powers and carrying the
// sign. For squares, `reste` is the undefined sentinel when a prime beyond
// the table would be needed to decide.
struct Extraction {
    int32_t reste;
    int32_t facteur;
};
Extraction ExtraireCarres(int32_t n);
Extraction ExtraireCubes(int32_t n);

// The sign moved to p and both divided by their gcd; the undefined sentinel
// for both when the gcd is undefined, (0, 0) for (0, 0).
struct Fraction {
    int32_t p;
    int32_t q;
};
Fraction NormaliserFraction(int32_t p, int32_t q);

// b^n for n >= 0 by squaring, nullopt as soon as a partial result does not
// fit: instant for 0, 1 and -1 whatever n.
std::optional<int32_t> PuissanceNaturelle(int32_t b, int32_t n);

}  // namespace quorvin
