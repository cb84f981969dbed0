// Exact integer values: the 32-bit whole number a node stands for, or one
// of the sentinels: undefined (2147483643: no integer value, a variable, an
// argument without one), overflow (2147483644, also 0 to a power not above
// 0) and not a whole number (2147483645). Kept on the node
// (`ValNumInteger`); nothing here raises.
#pragma once

#include <cstdint>

#include "algebra/evaluation/Arithmetique.h"
#include "core/Alos.h"

namespace quorvin {

int32_t EvNumInteger(Alo* e);

}  // namespace quorvin
