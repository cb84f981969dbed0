// A total order on expressions: the general order (`Inf`), its ties broken
// by the structure of the nodes. The general order compares numbers by their
// values, so 1/2 and 0,5 tie; a sort by it alone leaves tied arguments in
// the order they came, and two sums that differ only by that order would
// keep different forms. Ties are rare (equal values written differently),
// so the structural comparison runs only for them.
#pragma once

#include "core/Alos.h"

namespace quorvin {

// Whether a comes before b: by `Inf`, then, when neither comes first, by
// whole number value, class, operator name, atom text, arguments in turn
// and operator information. Two distinct nodes never tie.
bool InfTotal(Alo* a, Alo* b);

}  // namespace quorvin
