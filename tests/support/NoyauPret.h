// Sets the object core up once for the whole test program.
#pragma once

namespace quorvin::test {

void NoyauPret();

}  // namespace quorvin::test
