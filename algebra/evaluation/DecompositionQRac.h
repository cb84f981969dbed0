// The quadratic decomposition of a node: its exact value a + b·√α, with a
// and b exact rational numbers and α a square-free whole number (1 when
// there is no radical part), flagged like the rational decomposition.
//
// Rational parts combine as in DecompositionQ; a root of a rational r =
// p/q is f/q'·√s from the square extraction; a root of a + b√α is denested
// as f + g√α (taken positive) when that is possible; sums and products
// combine in the field Q(√α); a quotient is multiplied by the conjugate of
// its divisor; powers go by squaring. Two different α make the result not
// exact, except in a product of two pure radicals: √8·√10 = 4√5. Kept under `DecompQRac` as (a b α exact tient), a and b written as
// expressions (whole numbers or fractions), in the form where every
// variable counts as 1; the public read answers a = b = 0 and α = -1 for a
// node with a variable.
#pragma once

#include "algebra/evaluation/NombresExacts.h"
#include "core/Alos.h"

namespace quorvin {

struct DecompositionQRac {
    Quadratique valeur;
    bool exact = false;
    bool tient = false;

    bool Connue() const { return exact && tient; }
    // α, or -1 when the value is not known.
    int32_t Alpha() const { return Connue() ? valeur.alpha : -1; }
};

DecompositionQRac DecompQRac(Alo* e);
DecompositionQRac DecompQRacVariablesUnite(Alo* e);
// The kept list (a b α exact tient) of the form where every variable counts
// as 1, written afresh for a whole number.
Alo* DecompQRacGardee(Alo* e);

}  // namespace quorvin
