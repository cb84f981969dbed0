// Typing a text at the cursor, or a template over the selection.
#pragma once

#include <string_view>

#include "edition/EtatEdition.h"

namespace quorvin {

// Without a selection, the part of the text before ";" is typed at the
// cursor (a "?" in it is where the cursor goes, else after it; "£" is an
// empty slot; a lone "(" or ")" is a bracket without partner until its
// partner is typed). With a selection, the part after ";" applies to it: an
// operator's typed text applies that operator (a leaf replaces it; "-" and
// "non" on a negation remove it), a bracket puts it between brackets, and a
// template puts it in its slot "£" (or the slot that "{@" or "@}" absorbs,
// or its single "?") and the cursor in its empty slot. Raises the reader's
// errors, "curseur incorrect", "InsererTexte, rien à insérer" and
// "InsererTexte, modèle à deux emplacements vides sur une sélection".
EtatEdition InsererTexte(const EtatEdition& etat, std::string_view texte);

}  // namespace quorvin
