// Comparing two selections, and taking one out of another (the Ctrl-click
// that unselects a part of a selection).
#pragma once

#include "core/Alos.h"

namespace quorvin {

// `egal`, `contenu` (p inside q), `contient` (p contains q), `disjoint`,
// `chevauche` (overlap), or the failure marker for positions that cannot be
// compared (a cursor, `rien` against a position).
Alo* comparePositions(Alo* p, Alo* q);
// What is left of the selection p once q is taken out of it: p when they are
// disjoint, `rien` when nothing is left or when p lies inside q.
Alo* subposition(Alo* p, Alo* q);

}  // namespace quorvin
