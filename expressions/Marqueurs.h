// Editing markers: `curseur` (a text cursor before, inside or after the
// marked expression, the kind in its operator information) and `selection`.
// Most rules look through them to the marked expression.
#pragma once

#include "core/Alos.h"

namespace quorvin {

bool EstMarqueur(Alo* x);
// The expression under every marker of x.
Alo* SousMarqueurs(Alo* x);
// The cursor kind of a `curseur` node (devant, dedans, derriere), else null.
Alo* SorteCurseur(Alo* x);
// `nouveau` wrapped in the markers that wrap `ancien`, outermost first.
Alo* RemettreMarqueurs(Alo* ancien, Alo* nouveau);

}  // namespace quorvin
