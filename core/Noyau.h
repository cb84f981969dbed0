// Setting up the object core, first of the start-up sequence.
#pragma once

namespace quorvin {

// The empty string, the symbol table, the shared numbers and the predefined
// symbols, in that order; all permanent.
void InitialiserNoyau();

}  // namespace quorvin
