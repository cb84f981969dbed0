// Formal degrees: the degrees of a node's numerator and denominator as it
// is written, without cancellation (x/x has (1, 1)), which bound what a
// problem may ask. Kept under `DegreFormelFrac` as the list (dn dd); the
// failure value for a node without one (a text, a non-integer exponent, a
// root of a variable expression, an operator outside the table, a degree
// beyond the 32-bit range).
#pragma once

#include <cstdint>
#include <optional>

#include "core/Alos.h"

namespace quorvin {

struct DegresFormels {
    int32_t numerateur;
    int32_t denominateur;
};

Alo* DegreFormelFrac(Alo* e);
std::optional<DegresFormels> DegresFormelsDe(Alo* e);
// The polynomial degree: dn when dd is 0, else the undefined sentinel.
int32_t DegrePoly(Alo* e);

}  // namespace quorvin
