// Comparing two expressions up to a renaming of their variables: whether a
// predicate holds for (e', f), e' being e with its variables replaced
// one-to-one by those of f. Both must have the same number of variables, at
// most kVariablesRenommables; every bijection is tried, the variables of
// each side taken in the general order, so that the verdict (and the first
// renaming that succeeds) does not depend on the order in which the
// variables first appear in either expression.
#pragma once

#include <cstddef>
#include <functional>

#include "core/Alos.h"

namespace quorvin {

inline constexpr std::size_t kVariablesRenommables = 4;

using PredicatExpressions = std::function<bool(Alo* e, Alo* f)>;

bool ComparerAuRenommagePres(const PredicatExpressions& predicat, Alo* e, Alo* f);

}  // namespace quorvin
