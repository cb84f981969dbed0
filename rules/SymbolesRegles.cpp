/*
 * Expands SymbolesRegles.def twice: once to define each zud symbol pointer as null, once in
 * InternerSymbolesRegles to intern its text.
 */
#include "rules/SymbolesRegles.h"

namespace quorvin {

namespace zud {
#define QV_SYMBOLE(identifiant, texte) ::quorvin::symbole* identifiant = nullptr;
#include "rules/SymbolesRegles.def"
#undef QV_SYMBOLE
}  // namespace zud

void InternerSymbolesRegles() {
#define QV_SYMBOLE(identifiant, texte) zud::identifiant = Symbole(texte);
#include "rules/SymbolesRegles.def"
#undef QV_SYMBOLE
}

}  // namespace quorvin
