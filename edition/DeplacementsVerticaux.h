// Moving the cursor up and down through fractions, systems and powers: a
// move in the tree of the whole expression, not in its text.
#pragma once

#include "edition/EtatEdition.h"

namespace quorvin {

// `sens` is `haut` or `bas`. From the cursor (or the right end of the
// selection): into a fraction or a system next to it (its first argument
// going up, its last going down) or into a power's exponent going up from
// after it; else from the argument it stands in to the one above or below
// (numerator and denominator, the conditions of a system, a power's base
// and exponent). Raises "haut, rien au-dessus" or "bas, rien au-dessous"
// when there is none.
EtatEdition DeplacerVerticalement(const EtatEdition& etat, Alo* sens);

}  // namespace quorvin
