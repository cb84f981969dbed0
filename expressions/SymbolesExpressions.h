// The symbols of the expression layer: the operators the program names
// (`op::plus` …) and the fields, types and keys it reads (`exs::bloc` …),
// interned at the expression layer's set-up.
#pragma once

#include "core/atomes.h"

namespace quorvin {

namespace op {
#define QV_SYMBOLE(identifiant, texte) extern ::quorvin::symbole* identifiant;
#include "expressions/OperateursNommes.def"
#undef QV_SYMBOLE
}  // namespace op

namespace exs {
#define QV_SYMBOLE(identifiant, texte) extern ::quorvin::symbole* identifiant;
#include "expressions/SymbolesExpressions.def"
#undef QV_SYMBOLE
}  // namespace exs

void InternerSymbolesExpressions();

}  // namespace quorvin
