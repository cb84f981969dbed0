// The algebra's checks of a new composite node, called by the expression
// layer at their place among its own checks (expressions/StatutNoeud.h).
//
// They need the algebra's values, polynomials and solution sets:
//   - `VerifierArguments`: the conditions of "avec" (x with condition c:
//     x of at most one variable, c a condition on it that leaves more than
//     isolated points) and the non_nul and positif_ou_nul constraints of
//     the operator on its arguments;
//   - `ValeurEtExposants`: the exact value and the exponent range it gives,
//     every variable counted as 1 (so 50000x·40000 has ten digits and is out
//     of domain, x^10 is not); an exact value that does not fit is out of
//     domain;
//   - `VerifierLimites`: the formal degrees, an approximate normal fraction
//     for a numeric node, a relation of one variable of degree below 5 that
//     the solver solves, a system of several variables that is linear, a
//     quotient of one variable whose reduced degrees are at most 4 and 2.
// Solving a relation at its creation creates no node, so it cannot ask for
// the node being created.
#pragma once

namespace quorvin {

class Alo;
class ExpNonEnt;
struct VerdictNoeud;

void VerifierArguments(ExpNonEnt* n, VerdictNoeud& verdict);
// Answers whether it set the node's exponent range.
bool ValeurEtExposants(ExpNonEnt* n, VerdictNoeud& verdict, Alo* statutArguments);
void VerifierLimites(ExpNonEnt* n, VerdictNoeud& verdict);

}  // namespace quorvin
