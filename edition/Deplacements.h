// Moving the cursor in the text of the formula.
//
// A move steps over one token of the grouped text (TexteEdition.h): a
// digit, a letter, an operator, a bracket, or a block's segment (into a
// fraction's numerator, from the numerator to the denominator, out of the
// block), and skips the places that name the gap it comes from, so that
// moving right then left comes back to the same cursor. A tabulation goes
// to the next (previous) slot of a block, or to the end (start) of the
// formula. With a selection, a left or right move goes to that end of it.
#pragma once

#include "edition/EtatEdition.h"

namespace quorvin {

// Raise "curseurAdroite, curseur en fin d'expression" and "curseurAGauche,
// curseur en début d'expression" at the ends.
EtatEdition curseurAdroite(const EtatEdition& etat);
EtatEdition curseurAGauche(const EtatEdition& etat);
// Raise "tabdroite, curseur en fin d'expression" and "tabGauche, curseur en
// début d'expression" at the ends.
EtatEdition tabdroite(const EtatEdition& etat);
EtatEdition tabGauche(const EtatEdition& etat);
// The cursor at the start (`Debut`) or the end (`Fin`) of the formula.
EtatEdition CurseurAuDebut(const EtatEdition& etat);
EtatEdition CurseurALaFin(const EtatEdition& etat);

}  // namespace quorvin
