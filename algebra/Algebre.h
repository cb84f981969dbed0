// Setting up the algebra: its symbols, the table of primes, and its
// services to the expression layer (expressions/ServicesAlgebre.h). A step
// of the engine's set-up (engine/PreparationMoteur.h).
#pragma once

namespace quorvin {

void InitialiserAlgebre();

}  // namespace quorvin
