// Whether the engine can judge a problem: a problem type (calculate,
// expand, factor, solve, prove) on an expression, in a profile.
//
// The order of the checks decides which diagnostic a faulty problem gets:
//
//   1. the status for the type (StatutPourType.h): neither well formed nor
//      out of domain → "ExpPasbienformee";
//   2. solve: a boolean; of several variables, a linear system within the
//      profile's number of unknowns; of one variable, a relation whose
//      degree is defined and within the profile's limit for an equation or
//      an inequation (a relation of undefined degree, as a rational
//      equation, gets its own diagnostic), or "ou", "et", "non" whose
//      arguments pass in turn (the first refusal is the answer);
//   3. prove: an equality;
//   4. any other type: not a boolean;
//   5-8. expand a polynomial; factor a polynomial of one variable, or of two
//      of degree at most 2 (degree at most 2 in the `resolution` profile);
//      calculate without variable; a type the engine does not know;
//   9. accepted so far but out of domain → "ExpHorsDomaine".
//
// The check never raises.
#pragma once

#include "algebra/classification/DiagnosticsProbleme.h"
#include "core/Alos.h"

namespace quorvin {

VerdictProbleme VerifierTypeProbleme(Alo* profil, Alo* e, Alo* typeProbleme);

// Accepted when the expression is well formed; "ExpHorsDomaine" when out of
// domain, "ExpPasbienformee" otherwise.
VerdictProbleme VerifierBienFormee(Alo* e);
// The same once every placeholder "?" is replaced by 1: for expressions in
// which the author left holes (the diagnostic shows them as written).
VerdictProbleme VerifierBienFormeeSansTrou(Alo* e);

}  // namespace quorvin
