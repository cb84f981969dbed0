// The relation indicators (the expression slots 46 to 49): measures of how
// far a relation or a system of relations stands from a solved form. Each
// answers a natural number, or kEntierIndefini where it is not defined.
//
// A relation of two sides (egal, inferieur …, an operator marked
// `relationnel vrai`) in one variable: with d its polynomial degree (the
// algebra's, through its table), and undefined when d is:
//   1: 0 when d = 0; 2d-1 when d >= 2; when d = 1, 0 when one side is a bare
//      variable and the other has none, else 1;
//   2: 1 when d = 0, else 2d-1;
//   3: (egal) 0 without variable, 2 when both sides have one, 0 when the
//      left side is a bare variable, else 1;
//   4: (egal) 2.
// `opAvec` answers its first argument's. A conjunction or disjunction in one
// variable sums its relations' indicators 1 and 2, plus 1 for each nested
// conjunction or disjunction. A conjunction of k relations has the
// indicator 4 of 2k+1, and an indicator 3 that measures the elimination of
// its variables (IndicateurRelation3 below).
#pragma once

#include <cstdint>

namespace quorvin {

class Alo;

int32_t IndicateurRelation1(Alo* e);
int32_t IndicateurRelation2(Alo* e);
// For a conjunction: each relation whose right side is a bare variable and
// whose left side is not a variable that comes before it has its sides
// exchanged (its operator becoming its `commute_en`); then, as long as some
// variable of the system (in the order of its variables) stands in exactly
// one of the remaining relations, that relation is taken out with its
// variables. Nothing left: 0 when every relation taken out has a bare
// variable on its left, else 1; otherwise 1, plus 2 for each relation left
// with several variables and 1 for each other.
int32_t IndicateurRelation3(Alo* e);
int32_t IndicateurRelation4(Alo* e);

}  // namespace quorvin
