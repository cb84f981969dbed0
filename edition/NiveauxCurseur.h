// The names of one gap: a cursor before an expression is also before its
// first argument when the expression's text begins with that argument (a
// sum, a product, a relation, a power by its base), and after it is after
// its last argument when the text ends with it (a sum, an opposite).
// Prefix, framing and postfix operators and blocks that do not absorb the
// argument on that side keep the cursor outside; written numbers are leaves.
#pragma once

#include "core/Alos.h"

namespace quorvin {

// The lowest name of the gap: (devant) on a + b gives (0 devant); a cursor
// that reaches the placeholder ends with `dedans`.
Alo* DescendreCurseur(Alo* curseur, Alo* e);
// The highest name of the gap; a cursor on the placeholder becomes `dedans`,
// a `dedans` cursor is unchanged.
Alo* RemonterCurseur(Alo* curseur, Alo* e);
// In a product whose sign there is hidden and in a digit string, (k devant)
// is also (k-1 derriere), and (k derriere) is (k+1 devant): the other name,
// or `rien`.
Alo* CurseurEquivalent(Alo* curseur, Alo* e);

// Whether the cursor may go into x from its left (from its right).
bool EntrableAGauche(Alo* x);
bool EntrableADroite(Alo* x);

}  // namespace quorvin
