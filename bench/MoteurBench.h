// What the benchmarks share: the engine set up once with the installation's
// operator file, as after start-up (values counted from then on).
#pragma once

namespace quorvin {

void MoteurPret();

}  // namespace quorvin
