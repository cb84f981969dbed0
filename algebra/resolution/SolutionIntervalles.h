// The solution set of a boolean expression of one variable, and the domain
// of an expression.
//
// `SolutionUIntervalle` works on relations whose sides are polynomials or
// rational fractions of degree at most 4, on "et", "ou", "non" of them and
// on the booleans; anything else, several variables or a degree above 4
// give the failure value. The set is kept on the node under
// `IntervallesSolution` (Intervalles.h gives its list form).
//
// A relation L op R is solved from P = L − R. When both sides are
// polynomials (formal denominator degree 0), op is brought to =, < or ≤
// (≠, > and ≥ as complements) and the set comes from the sign of P. When a
// side has a variable denominator, or when that route gives nothing or the
// empty set, P is taken as its normal fraction N/D and the set is made of
// the signs of N and D, intersected with the domain of the relation.
#pragma once

#include <optional>

#include "algebra/resolution/Intervalles.h"

namespace quorvin {

// The list form, or the failure value.
Alo* SolutionUIntervalle(Alo* e);
std::optional<EnsembleSolutions> SolutionsDe(Alo* e);

// (set where e is defined, exact values it excludes), or the failure value
// for several variables. The exact values are the exact zeros of the
// denominators (Factorisation.h): the failure value while they cannot be
// computed.
Alo* Domaine(Alo* e);
std::optional<EnsembleSolutions> DomaineDe(Alo* e);

// Whether the operator is a relation (= ≠ < ≤ > ≥).
bool EstOperateurRelation(Alo* operateur);

}  // namespace quorvin
