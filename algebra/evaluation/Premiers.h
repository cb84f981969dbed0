// The table of primes used to extract squares and cubes.
//
// It is built at the algebra's set-up up to the first prime at or above 100,
// then grows on demand, up to 300 primes: asking for a prime beyond that
// answers the undefined sentinel.
#pragma once

#include <cstdint>

namespace quorvin {

inline constexpr int32_t kPremiersMaximum = 300;

void PreparerPremiers();
// The prime of rank i (from 0: 2, 3, 5 …), the table grown as needed; the
// undefined sentinel 2147483643 for i at or beyond kPremiersMaximum.
int32_t PremierDeRang(int32_t i);
// How many primes the table holds now.
int32_t NombrePremiersConnus();

}  // namespace quorvin
