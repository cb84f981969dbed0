// Polynomial data of nodes, by class: the type of the coefficients, the
// normal fractions, the formal degrees, the coefficients (the object core's
// slots 39 to 41 and the expression slots 43, 50 and 51), and the degree
// that the general order compares.
//
// Atoms know theirs: a digit or a boolean has the degrees (0 0), a variable
// (1 0); their coefficients are stored at their creation. Composite nodes
// are the polynomial algebra's; until it answers them, asking raises the
// slot's name (or the method error for the object core's slots), and the
// order finds no degree for them.
#pragma once

#include <cstdint>

namespace quorvin {

class Alo;
class ExpNonEnt;

Alo* CalculTypeCoef(ExpNonEnt* n);
Alo* CalculFractionNormale(ExpNonEnt* n);
Alo* CalculFractionNormaleApprox(ExpNonEnt* n);

// The pair (numerator degree, denominator degree), or the failure value.
Alo* calculDegreFormelFrac(Alo* e);
Alo* CalculCoefficientsPolyMonoVar(Alo* e);
Alo* CalculPolyMultiVarApprox(Alo* e);

// The numerator's formal degree when the denominator's is 0, else
// kEntierIndefini; a whole number has the degree 0.
int32_t DegrePolynome(Alo* e);

}  // namespace quorvin
