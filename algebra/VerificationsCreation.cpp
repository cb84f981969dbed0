#include "algebra/VerificationsCreation.h"

#include "expressions/StatutNoeud.h"

namespace quorvin {

void VerifierArguments(ExpNonEnt*, VerdictNoeud&) {}

bool ValeurEtExposants(ExpNonEnt*, VerdictNoeud&, Alo*) { return false; }

void VerifierLimites(ExpNonEnt*, VerdictNoeud&) {}

}  // namespace quorvin
