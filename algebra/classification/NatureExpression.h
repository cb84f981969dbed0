// What the classification of problems reads on an expression: whether it is
// a boolean (a relation, or a connective of them), the expression a bracket
// stands for, and the sides of an equality. None of them raises: a text, a
// faulty node or a whole number simply answers no.
#pragma once

#include "core/Alos.h"

namespace quorvin {

// True for an expression whose value is a boolean, also when a faulty
// argument gave it the type `erreur` while its operator yields a boolean.
bool EstBooleen(Alo* e);

// The expression without the brackets and editing markers around it.
Alo* SansEnveloppe(Alo* e);

}  // namespace quorvin
