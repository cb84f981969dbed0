// The syntactic normal forms: equality modulo associativity and
// commutativity (`NormeAc`), and modulo the neutral 0 and 1 as well
// (`NormeAC01`). Two expressions have the same form exactly when their forms
// are the same shared node.
//
// `NormeAc`: whole numbers and atoms are their own form; brackets give the
// form of their content; any other node is rebuilt from its arguments'
// forms, the arguments of an n-ary node (digit strings aside) flattened
// first (an argument of the same operator, seen through editing markers,
// gives its own arguments in its place) and sorted when the node is n-ary
// or its operator commutative. The sort is by the general order with ties
// broken by structure (OrdreTotal.h), so 1/2+0,5 and 0,5+1/2 share a form.
//
// `NormeAC01`: the same from the arguments' `NormeAC01` forms, and a
// product holding 0 is 0, factors 1 and terms 0 are dropped, a product or
// a sum left with one argument is that argument (with none, 1 or 0).
//
// Both are kept on the node under their names.
#pragma once

#include "core/Alos.h"

namespace quorvin {

Alo* NormeAc(Alo* e);
Alo* NormeAC01(Alo* e);

}  // namespace quorvin
