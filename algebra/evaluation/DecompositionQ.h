// The rational decomposition of a node: its exact value p/q as a fraction of
// two 32-bit whole numbers, with two flags: `exact` when the node is of a
// rational kind (its structure allows an exact fraction), `tient` when the
// computation succeeded without overflow and with a non-zero denominator.
//
// It is computed and kept (under `DecompQ`, as the list (p q exact tient),
// (0 0) in place of p and q unless both flags hold) in the form where every
// variable counts as 1, which bounds the size of the numbers of an
// expression. The public read hides that form: a node with a variable
// answers neither exact nor fitting.
#pragma once

#include <cstdint>

#include "algebra/evaluation/NombresExacts.h"
#include "core/Alos.h"

namespace quorvin {

struct DecompositionQ {
    int32_t p = 0;
    int32_t q = 0;
    bool exact = false;
    bool tient = false;

    bool Connue() const { return exact && tient; }
    Rationnel Valeur() const { return Rationnel{p, q}; }
};

DecompositionQ DecompQ(Alo* e);
DecompositionQ DecompQVariablesUnite(Alo* e);
// Whether a divisor holding a variable, which counts as 0 once its
// variables count as 1, is taken as 1 in that form: when it is not
// identically 0.
bool DiviseurCompteUn(Alo* diviseur);

}  // namespace quorvin
