/*
 * Defines the op and exs symbol pointers listed in the two .def files, each expanded twice. The
 * pointers stay null until InternerSymbolesExpressions interns every one from its text, so they
 * may be read only after that call.
 */
#include "expressions/SymbolesExpressions.h"

#include "core/Alos.h"
#include "core/Cp1252.h"

namespace quorvin {

namespace op {
#define QV_SYMBOLE(identifiant, texte) ::quorvin::symbole* identifiant = nullptr;
#include "expressions/OperateursNommes.def"
#undef QV_SYMBOLE
}  // namespace op

namespace exs {
#define QV_SYMBOLE(identifiant, texte) ::quorvin::symbole* identifiant = nullptr;
#include "expressions/SymbolesExpressions.def"
#undef QV_SYMBOLE
}  // namespace exs

void InternerSymbolesExpressions() {
#define QV_SYMBOLE(identifiant, texte) op::identifiant = Symbole(texte##_cp);
#include "expressions/OperateursNommes.def"
#undef QV_SYMBOLE
#define QV_SYMBOLE(identifiant, texte) exs::identifiant = Symbole(texte##_cp);
#include "expressions/SymbolesExpressions.def"
#undef QV_SYMBOLE
}

}  // namespace quorvin
