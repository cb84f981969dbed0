// The step check of the work window: whether the pupil's current step is
// equivalent to the previous one, for the problem type of the exercise.
//
// The check runs when the program's setting `verification` is `permanente`
// (the default while the preferences give it no value), or when it is
// `a_la_demande` and the current step carries `CalculEquivalenceDemande` =
// `vrai`; the setting `jamais` turns it off. It is read through the
// program's table of services (`ServicesProgramme::reglage`). A check
// made resets `CalculEquivalenceDemande` of the current step to `faux`.
//
// A step is an `etape` node whose first argument is its expression; a set
// of attempts (`essais`) or a series (`donne`) stands for its first
// element; a bare expression stands for itself.
#pragma once

#include "core/Alos.h"

namespace quorvin {

enum class ResultatEtape : int {
    equivalentes = 0,
    indecidable = 1,  // one step is not well formed for the problem type
    pasEquivalentes = 2,
    nonVerifiee = 3,  // checking is off, or was not asked for this step
};

ResultatEtape VerifierEtape(Alo* precedente, Alo* courante, Alo* typeProbleme);

// The expression a step, a set of attempts or a series stands for.
Alo* ExpressionDeLEtape(Alo* etape);

}  // namespace quorvin
