// Inserting an expression at the cursor with an operator: what pasting and
// dropping do. The expression a goes beside the sub-expression at the
// cursor under an operator (a sum, a product, a system …), at the level the
// priorities call for, and becomes the selection. Several operators may
// fit; the first is used, and `changerCollage` (paste otherwise) replaces
// the result by the insertion with the next one.
#pragma once

#include <optional>

#include "core/Alos.h"

namespace quorvin {

class symbole;

// e with a inserted at the cursor under the operator o, a marked as the
// selection. `haut` is the cursor raised (its path reaches the highest
// sub-expression at whose edge the cursor stands), `bas` the cursor lowered,
// both relative to e; `parent` is e's parent (null at the root) and
// `index` e's place in it.
Alo* insererSurCurs(Alo* e, Alo* haut, Alo* bas, Alo* o, Alo* a, Alo* parent = nullptr, int32_t index = -1);

struct Insertion {
    Alo* expression;
    Alo* selection;
};
// a inserted at the cursor; `operateur` (or null) is tried first, and when
// the result would be `reference` itself another operator is used. A
// cursor in an empty slot puts a in its place.
Insertion InsererAuCurseur(Alo* e, Alo* curseur, Alo* a, Alo* operateur = nullptr, Alo* reference = nullptr);
// The last insertion done again with its next operator, when e and its
// selection are still what it left; nothing otherwise.
std::optional<Insertion> changerCollage(Alo* e, Alo* selection);
// Forgets the last insertion.
void OublierDerniereInsertion();

// The drop of the selection at the cursor: when both lie among the arguments
// of one commutative operator (a term moved within a sum), that operator,
// else null.
Alo* OperateurDeGlisser(Alo* e, Alo* selection, Alo* curseur);

}  // namespace quorvin
