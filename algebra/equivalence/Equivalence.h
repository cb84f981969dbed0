// Whether two expressions are equivalent for a problem type: the answer
// the pupil's steps and answers are judged by.
//
// Numeric expressions are compared by `EquivalentesNum`
// (EquivalenceNumerique.h); relations of at most one variable by their
// solution sets, equal as interval lists (bounds within the decimal
// tolerance, bound kinds exactly); linear systems by their reduced forms
// (SystemesLineaires.h); equalities to prove by whether both are identities
// or both are not. None of them raises on what a pupil can type: an
// expression the engine cannot judge is never equivalent to anything.
#pragma once

#include "core/Alos.h"

namespace quorvin {

// The decision for a problem type (null for none): both expressions well
// formed for the type (StatutPourType), then by their kind.
bool EquivalentPourType(Alo* typeProbleme, Alo* e, Alo* f);

bool EquivalentesRel(Alo* e, Alo* f);
bool EquivalentesSyst(Alo* e, Alo* f);

// `vrai` when the equality e is an identity, `faux` when it is not; the
// atoms vrai and faux answer themselves; anything else raises
// "ValeurIdentite, n'est pas une égalité".
Alo* ValeurIdentite(Alo* e);

}  // namespace quorvin
