// Approximate values: the 80-bit extended real a node stands for.
//
// A node's value is computed once and kept on the node (`ValNumReelle`);
// what cannot be evaluated (a variable, a relation, a root of a negative
// number, a division by 0, an overflow of the floating unit) is the
// sentinel kReelImpossible. Nothing here raises.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/Alos.h"

namespace quorvin {

long double EvNumReelle(Alo* e);
// base^n by squaring (a negative n inverts the base first); not finite on
// overflow. The caller excludes a zero base with n below 1.
long double PuissanceReelle(long double base, int32_t n);

// A value given to a variable, by its name symbol.
struct ValeurVariable {
    const Alo* nom;
    long double valeur;
};
// The value of e with its variables given these values. Nodes with a
// variable are evaluated afresh and their kept value left untouched; a
// variable without a value is not evaluable.
long double ValeurNumExp(Alo* e, std::span<const ValeurVariable> valeurs);

// The value of a one-variable expression at x, or the reason it has none:
// "ValeurNumExpUneVar, erreur : exp booléenne", "…: plusieurs variables",
// "ValeurNumExpUneVar, erreur de calcul" (then `valeur` is kReelImpossible).
struct ValeurUneVariable {
    long double valeur;
    std::string erreur;
};
ValeurUneVariable ValeurNumExpUneVar(Alo* e, long double x);

}  // namespace quorvin
