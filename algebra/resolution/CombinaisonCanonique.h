// The canonical relation equivalent to a boolean expression of one
// variable whose bounds are constants written in it: x > 2 ou x >= 3 gives
// x > 2, x < 1 ou x > 1 gives x ≠ 1.
//
// The solution set is written back as relations: a point as v = c, each
// interval by its bounds (v > c, v >= c, v < c, v <= c) joined by "et",
// an excluded point between two touching intervals as v ≠ c in the same
// conjunction, the intervals joined by "ou" in increasing order; the empty
// set is faux and the whole line vrai. Each bound is the constant side of a
// relation of e whose value is nearest, within 1E-10.
#pragma once

namespace quorvin {

class Alo;

// Kept under `CombCanoRelVarCteMonoVar`; the failure value when the set
// cannot be computed. Raises "CombinaisonCanoniqueRelationVarCteMonoVar,
// n'est pas monovar" for several variables, and "valeur exacte non trouvée
// pour …" for a bound that no written constant gives.
Alo* CombCanoRelVarCteMonoVar(Alo* e);

}  // namespace quorvin
