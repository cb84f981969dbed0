// Setting up the algebra, after the expression layer and the operator file:
// its symbols and the table of primes.
#pragma once

namespace quorvin {

void InitialiserAlgebre();

}  // namespace quorvin
