// What a new node's arguments need to read back as written: brackets around
// the arguments that the priorities would otherwise regroup, and the shown
// product signs.
#pragma once

#include <span>

#include "core/Alos.h"

namespace quorvin {

class liste;

// The first and last displayed elements of x: an atom, or the operator
// symbol that is displayed first (last).
Alo* PremierAffiche(Alo* x);
Alo* DernierAffiche(Alo* x);
// A non-negative whole number, a digit or a digit string.
bool EstNaturelEcrit(Alo* x);

// The arguments of a node of `operateur`, each wrapped in a `parenthese`
// node when the bracketing rule says so.
liste* ParentheserArguments(Alo* operateur, liste* arguments);
// The numbers of the factors of a product shown with a sign before them:
// those the rule gives, merged with the creator's, increasing.
liste* SignesAffiches(liste* facteurs, Alo* infosCreateur);
// The same for the factors given one by one: the elements of that list, in
// storage kept until the next call.
std::span<Alo* const> SignesAffiches(std::span<Alo* const> facteurs, Alo* infosCreateur);

}  // namespace quorvin
