// The comparison modes of an exercise's answers, as one function that the
// item verification, the work window and the rules call alike.
//
//   idem         the same expression (core equality: the same shared node,
//                numbers within the decimal tolerance)
//   =AC01        the same form modulo associativity, commutativity and the
//                neutral 0 and 1 (`NormeAC01`)
//   Equiv        equivalent for the problem type (`EquivalentPourType`)
//   …-subst      the base mode after some one-to-one renaming of the
//                variables (`ComparerAuRenommagePres`), up to 4 variables
//
// A refusal carries, when the engine can tell it in the system's words, the
// language key of its reason and the value the text is formatted with: a
// side not well formed for the type (with its diagnostic), domains that
// differ, too many variables to rename.
#pragma once

#include <string>
#include <string_view>

#include "core/Alos.h"

namespace quorvin {

struct VerdictComparaison {
    bool accepte = false;
    std::string_view cle;  // the reason's language key; empty when none is told
    std::string valeur;

    // The reason in the program's language (Windows-1252), "^1" replaced by
    // the value; empty when none is told.
    std::string Raison() const;
};

// Whether `mode` is one of the comparison modes above.
bool EstModeComparaison(Alo* mode);

// The comparison of e with f in the mode, for the problem type (null for
// none); a symbol that is no mode refuses, with no reason.
VerdictComparaison ComparerSelonMode(Alo* mode, Alo* e, Alo* f, Alo* typeProbleme = nullptr);

// Why e and f are not equivalent for the problem type, when it can be told
// (an empty key otherwise).
VerdictComparaison RaisonNonEquivalence(Alo* typeProbleme, Alo* e, Alo* f);

}  // namespace quorvin
