// The symbols of the rule system that the predefined vocabulary lacks,
// interned at the rule system's set-up.
#pragma once

#include "core/atomes.h"

namespace quorvin {

namespace zud {
#define QV_SYMBOLE(identifiant, texte) extern ::quorvin::symbole* identifiant;
#include "rules/SymbolesRegles.def"
#undef QV_SYMBOLE
}  // namespace zud

void InternerSymbolesRegles();

}  // namespace quorvin
