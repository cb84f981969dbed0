// What a node is worth: its approximate and exact values and its rational
// and quadratic decompositions, by class of node (the object core's slots
// 34 to 37 for expression nodes).
//
// Atoms know theirs from their creation: a digit is its value, a variable
// decomposes as 1 (variables count as 1 in the decompositions). Composite
// nodes are evaluated by the numeric evaluation of the algebra; until it
// answers them, asking raises the method error of the slot.
#pragma once

#include <cstdint>

namespace quorvin {

class Alo;
class ExpNonEnt;

// Keeps the value the node has (an atom's, set at its creation); answers
// the node.
Alo* EvNumReelle(ExpNonEnt* n);
Alo* EvNumInteger(ExpNonEnt* n);
void DecomposeDansQ(ExpNonEnt* n, int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact);
Alo* DecomposeDansQRacAlpha(ExpNonEnt* n);

}  // namespace quorvin
