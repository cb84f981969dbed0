// Editing markers: `curseur` (a text cursor before, inside or after the
// marked expression, the kind in its operator information) and `selection`.
// Most rules look through them to the marked expression.
#pragma once

#include "core/Alos.h"
#include "core/Listes.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

inline bool EstMarqueur(Alo* x) {
    const ExpNonEnt* e = CommeExp(x);
    return e != nullptr && (e->FOperateur == op::curseur || e->FOperateur == op::selection);
}
// The expression under every marker of x.
inline Alo* SousMarqueurs(Alo* x) {
    while (EstMarqueur(x)) x = Premier(static_cast<ExpNonEnt*>(x)->FArguments);
    return x;
}
// The cursor kind of a `curseur` node (devant, dedans, derriere), else null.
Alo* SorteCurseur(Alo* x);
// `nouveau` wrapped in the markers that wrap `ancien`, outermost first.
Alo* RemettreMarqueurs(Alo* ancien, Alo* nouveau);

}  // namespace quorvin
