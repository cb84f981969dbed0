#include "tests/support/NoyauPret.h"

#include "core/Noyau.h"

namespace quorvin::test {

void NoyauPret() {
    static const bool pret = [] {
        InitialiserNoyau();
        return true;
    }();
    (void)pret;
}

}  // namespace quorvin::test
