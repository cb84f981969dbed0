/*
 * Defines each symbol of SymbolesAlgebre.def as a null pointer. InternerSymbolesAlgebre then
 * interns each text into it, so no symbol is usable before that call.
 */
#include "algebra/SymbolesAlgebre.h"

#include "core/Cp1252.h"

namespace quorvin {

namespace alg {
#define QV_SYMBOLE(identifiant, texte) ::quorvin::symbole* identifiant = nullptr;
#include "algebra/SymbolesAlgebre.def"
#undef QV_SYMBOLE
}  // namespace alg

void InternerSymbolesAlgebre() {
#define QV_SYMBOLE(identifiant, texte) alg::identifiant = Symbole(texte##_cp);
#include "algebra/SymbolesAlgebre.def"
#undef QV_SYMBOLE
}

}  // namespace quorvin
