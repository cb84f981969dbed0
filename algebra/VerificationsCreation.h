// The algebra's checks of a new composite node, called by the expression
// layer at their place among its own checks (expressions/StatutNoeud.h).
//
// They need the algebra's values, polynomials and solution sets: the opAvec
// conditions and the non_nul and positif_ou_nul constraints, the exact value
// and the exponent range it gives, the limits of degree and of solving. The
// algebra makes each of them as it learns to compute what it rests on; so
// far none is made, and the exponent range comes from the arguments' ranges.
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
