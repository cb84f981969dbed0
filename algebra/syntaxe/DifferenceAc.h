// Taking terms out of a sum, the terms recognised by their `NormeAc` form:
// the sum less one occurrence of each given term, as a `NormeAc` form (0
// when nothing is left, the term itself when one is), or null when one of
// the terms is not there. An expression that is not a sum is a sum of one
// term.
#pragma once

#include "core/Alos.h"

namespace quorvin {

class liste;

Alo* DifferenceAC(Alo* e, liste* termes);

}  // namespace quorvin
