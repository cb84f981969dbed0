// Linear equations and systems of linear equations.
//
// The canonical linear form of an equation is the approximate polynomial of
// its left side minus its right side, when both sides are polynomials of
// degree at most 1: `vrai` when it is identically zero, `faux` when it is a
// non-zero constant. Kept under `FormeCanoRelationLineaire`.
//
// A system (an equation, or "et" of equations and of booleans without
// variable) is reduced by Gauss-Jordan elimination. Its reduced form is
// `faux` when it is inconsistent, else the list (free variables, reduced
// equations…): the number of variables minus the rank, then one reduced
// equation per pivot, as an approximate polynomial whose pivot variable has
// the coefficient 1. Kept under `FormeCanoSystEqLineaire`.
//
// The columns are the variables in the general order of variables, whatever
// the order in which they first appear and the order of the equations, so
// that "y=1 et x=1" and "x=1 et y=1" reduce to the same form.
#pragma once

#include <optional>
#include <vector>

#include "algebra/polynomes/Polynomes.h"
#include "core/Alos.h"

namespace quorvin {

inline constexpr std::size_t kSystemeMaximum = 10;

Alo* FormeCanoRelationLineaire(Alo* e);
Alo* FormeCanoSystEqLineaire(Alo* e);

// The reduced form of a list of linear forms (polynomials of degree at most
// 1); the failure value beyond kSystemeMaximum equations or variables.
Alo* ResolutionSystEqLineaire(const std::vector<Polynome<long double>>& formes);

// An equation whose canonical linear form is computable, or "et" of such
// equations and of booleans without variable, possibly in brackets.
bool EstSystemeLineaire(Alo* e);

}  // namespace quorvin
