// The status of an expression seen as the expression of a problem of a
// given type. It is the node's own status, except for a proof: an equality
// to prove is well formed when both its sides are well formed and neither is
// a boolean, and out of domain otherwise (a relation other than an
// equality, or an equality with a faulty side, cannot be proved). A status
// already worse than out of domain (unfinished, undefined) is kept as it is.
#pragma once

#include "core/Alos.h"

namespace quorvin {

Alo* StatutPourType(Alo* e, Alo* typeProbleme);

}  // namespace quorvin
