// Whether a node has an approximate normal fraction, told without computing
// it when its arguments' kept forms already decide it.
//
// The status check of a new node only asks whether the fraction exists. The
// fraction of a sum, a product, an opposite or a bracket fails only when an
// argument's fails, when a size cap is passed (kMonomesMaximum monomials,
// kTravailProduitMaximum pairs in a product), when an exponent leaves the
// 32-bit range (the node's formal degrees, which the check has computed
// before, bound them) or when a coefficient leaves the finite range. From
// the kept fractions of the arguments (their numbers of monomials and largest
// coefficients), bounds on every intermediate result of that computation
// show that none of these can happen; the fraction is then known to exist and
// is left to be computed when it is first read. A node without variable has
// one exactly when its value can be evaluated.
//
// Nothing when the kept forms do not decide: an argument whose fraction is
// not kept yet, a bound that does not hold, another operator (quotients and
// powers are mostly arguments of a larger node, which needs their fraction
// anyway). The caller then computes the fraction.
#pragma once

#include <optional>

namespace quorvin {

class ExpNonEnt;

std::optional<bool> ExistenceFractionApprochee(ExpNonEnt* n);

}  // namespace quorvin
