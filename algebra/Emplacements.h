// The object core's slots of an expression node that the algebra answers
// (expressions/ServicesAlgebre.h): the values and decompositions (slots 34
// to 37) from the numeric evaluation (evaluation/), the type of the
// coefficients and the normal fractions (slots 39 to 41) from the
// polynomial algebra (polynomes/). Each is computed once and kept on the
// node; the answers are those of the core's slots.
#pragma once

#include <cstdint>

namespace quorvin {

class Alo;
class ExpNonEnt;

namespace emplacements {

// Keep the approximate (the exact integer) value on the node; answer the
// node.
Alo* EvNumReelle(ExpNonEnt* n);
Alo* EvNumInteger(ExpNonEnt* n);
// The rational decomposition where every variable counts as 1.
void DecomposeDansQ(ExpNonEnt* n, int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact);
// The kept quadratic decomposition (a b α exact tient), where every
// variable counts as 1.
Alo* DecomposeDansQRacAlpha(ExpNonEnt* n);

Alo* TypeCoef(ExpNonEnt* n);
// The kept lists (N D), or the failure value.
Alo* FractionNormale(ExpNonEnt* n);
Alo* FractionNormaleApprox(ExpNonEnt* n);

}  // namespace emplacements

}  // namespace quorvin
