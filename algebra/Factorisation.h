// Factoring data of nodes, by class (the expression slots 44, 45, 52 and
// 53): the factoring degree and anti-degree, the factors, the cofactor of a
// factor.
//
// Atoms know theirs: a digit or a boolean has the factoring degree 0, a
// variable 1 and is its own only factor. Composite nodes are the factoring
// algebra's; until it answers them, asking raises the slot's name.
//
// The exact zeros of an expression come from its factors too: until the
// factoring algebra answers them, they are the failure value, and so are the
// exact values a domain excludes (resolution/SolutionIntervalles.h).
#pragma once

namespace quorvin {

class Alo;

Alo* calculDegreFactorisation(Alo* e);
Alo* calculAntiDegreFactorisationPoly(Alo* e);
Alo* CalculFacteurs(Alo* e);
Alo* CalculCoFacteur(Alo* e, Alo* facteur);
// The list of the exact zeros of e, or the failure value.
Alo* ZerosExacts(Alo* e);

}  // namespace quorvin
