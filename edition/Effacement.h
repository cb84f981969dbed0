// BackSpace and Delete next to the cursor, and deleting the selection.
#pragma once

#include <string_view>

#include "edition/EtatEdition.h"

namespace quorvin {

// `touche` is "BackSpace" (the token before the cursor) or "delete" (the
// token after it). `info` is `structure` (a bracket goes with its partner,
// a block with its arguments) or another symbol (`texte`, `Fort`: the
// partner stays as a bracket without partner, a block leaves its principal
// argument). Deleting at the start of a block's argument joins it to the
// previous one (a fraction a/b becomes ab) or, for the first one, dissolves
// the block; in an empty slot, the operator that made the slot goes.
// Raises "Effacer, rien à effacer", "curseur incorrect", the reader's
// errors and majDesDieses's.
EtatEdition Effacer(const EtatEdition& etat, Alo* info, std::string_view touche);

}  // namespace quorvin
