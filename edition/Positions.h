// Positions in an expression, and what the editor asks of them.
//
// Design note
// -----------
// A position (`PositionExp`) is a plain list of the object core, so that it
// is stored, printed and exchanged with the rules like any value:
//
//     ()                  the whole expression
//     rien                no position
//     (1 0)               argument 0 of argument 1: a selection
//     (1 0 devant)        the gap before that sub-expression: a cursor
//     (1 derriere)        the gap after argument 1
//     (2 dedans)          inside argument 2, an empty slot "?"
//     (1 operateur)       the sign of argument 1, a unary minus
//     (1 (m 0 2))         arguments 0 and 2 of argument 1 (increasing)
//     (1 (m operateur (0 (m 0 1))))
//                         the minus of argument 1 with factors 0 and 1 of
//                         the product it negates
//
// Whole numbers count their digits as arguments: (… 2 devant) inside 572 is
// the gap before 2; a negative number goes first through 0, its absolute
// value. The reader of typed text keeps the cursor at a number's edges as
// (devant) or (derriere) of the number, never inside it at digit 0 or after
// its last digit, and `DescendreCurseur` treats written numbers as leaves.
//
// One gap has several names: before a + b, (devant) and (0 devant) are the
// same place. `DescendreCurseur` gives the lowest name (the one the editor
// keeps), `RemonterCurseur` the highest; in a product with a hidden sign and
// in a digit string (k derriere) and (k+1 devant) are one gap
// (`CurseurEquivalent`).
//
// A lookup that fails answers the failure marker, the boolean leaf `erreur`
// (`Echec()`).
#pragma once

#include <vector>

#include "core/Alos.h"

namespace quorvin {

class liste;

// The sub-expression a position designates (an `m` selection gives a new
// node of the operator with the selected arguments), or the failure marker.
Alo* SousExpression(Alo* position, Alo* e);

// The expressions passed from the root (e first), the argument numbers and
// the final cursor kind (null when the position ends with a number).
struct PositionDecomposee {
    std::vector<Alo*> expressions;
    std::vector<int32_t> indices;
    Alo* sorte = nullptr;
};
PositionDecomposee DecomposerPosition(Alo* position, Alo* e);

// (0 0 … 0) down to the leftmost leaf.
liste* PositionPremiereFeuille(Alo* e);
// The path of the sub-expression object `sous` (by identity), or `rien`.
Alo* PositionDansExpression(Alo* sous, Alo* e);
// The position of the single changed sub-expression between two states:
// `rien` when nothing changed, the empty list when the whole did.
Alo* PositionDeDifference(Alo* ancienne, Alo* nouvelle);
// Whether the position designates a part of a written number.
bool DansUnNombre(Alo* position, Alo* e);

// The cursor at the left (`gauche`) or right (`droite`) end of a selection.
// Raises "PositionDeBoutDeSelection, position incorrecte".
liste* PositionDeBoutDeSelection(Alo* e, Alo* selection, Alo* cote);
// A selection of a single digit of a number widened to the number. Raises
// "CorrigerSelection" for a position that goes on inside a digit.
Alo* CorrigerSelection(Alo* selection, Alo* e);
// A position on the sign of a unary minus widened to the whole negation, or
// to the sign with the first factor of the product it negates. Raises
// "CurseurPasMoinsSeul, operateur <> moins".
Alo* CurseurPasMoinsSeul(Alo* position, Alo* e);

}  // namespace quorvin
