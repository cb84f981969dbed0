// Marks carried inside an expression during a tree edit.
//
// A tree edit builds its result with marks where the cursor and the
// selection must end: a `curseur` node around the sub-expression the cursor
// stands at (its operator information: the cursor kind, or a position
// relative to the marked node ending with one, such as (2 devant) between
// two digits), and `selection` nodes around what is selected (`tout`: the
// whole marked node; `partie`: a negation built round a selection, whose
// selected part is marked inside it; or a selection position relative to
// the marked node).
//
// `Demarquer` removes the marks and rebuilds the nodes that held them with
// CreerExp, so that the result is normalised (sums flattened, brackets
// added, digit strings joined into numbers, product signs recomputed), and
// follows each mark through that rebuilding to give the cursor and the
// selection as positions of the result.
#pragma once

#include "core/Alos.h"

namespace quorvin {

Alo* MarquerCurseur(Alo* x, Alo* sorte);
Alo* MarquerSelection(Alo* x, Alo* info);
// The placeholder with the cursor inside it.
Alo* PlaceholderMarque();

struct ExpressionDemarquee {
    Alo* expression;
    Alo* curseur;    // the first cursor mark, or `rien`
    Alo* selection;  // the selection marks joined, or `rien`
};
ExpressionDemarquee Demarquer(Alo* marquee);

// Whether x holds a mark anywhere.
bool ContientMarque(Alo* x);

}  // namespace quorvin
