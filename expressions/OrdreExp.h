// The general order between two expressions that are not both whole
// numbers: integer values, canonical fractions, approximate values, then
// variables, degrees and structure.
#pragma once

namespace quorvin {

class Alo;

bool InfExpressions(const Alo* a, const Alo* b);

}  // namespace quorvin
