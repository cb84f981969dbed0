// The symbols of the algebra (`alg::…`), interned at the algebra's set-up.
#pragma once

#include "core/atomes.h"

namespace quorvin {

namespace alg {
#define QV_SYMBOLE(identifiant, texte) extern ::quorvin::symbole* identifiant;
#include "algebra/SymbolesAlgebre.def"
#undef QV_SYMBOLE
}  // namespace alg

void InternerSymbolesAlgebre();

}  // namespace quorvin
