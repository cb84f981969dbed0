// The last step of a load: the formulas of the files, kept as
// (DefExpression "text") while the files were read, become expressions read
// by the linear reader in interchange mode.
#pragma once

#include <cstdint>

namespace quorvin {

class ContexteChargement;
struct ObjetsDeLEnsemble;

// Replaces every (DefExpression "text") inside the objects. A text that
// does not read, or reads as an expression holding the placeholder "?" or
// as anything but an expression, a whole number or a list, is a problem of
// the load. Answers the number of formulas read.
int32_t CompilerExpressions(ContexteChargement& chargement, const ObjetsDeLEnsemble& ensemble);

}  // namespace quorvin
