// The smallest selection that encloses two positions: what a mouse drag
// from one place to another selects.
#pragma once

#include "core/Alos.h"

namespace quorvin {

// As a set of arguments: two arguments apart give (m i j).
Alo* pppe(Alo* p, Alo* q, Alo* e);
// As a contiguous run: two arguments apart give (m i i+1 … j). Digit
// strings are always selected in runs.
Alo* pppeConnexe(Alo* p, Alo* q, Alo* e);

}  // namespace quorvin
