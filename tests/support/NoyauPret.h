// Sets the object core up once for the whole test program.
#pragma once

#include <gtest/gtest.h>

#include "core/Alos.h"

namespace quorvin::test {

void NoyauPret();

// A test run with the core set up and values counted, as after start-up.
class TestNoyauCompte : public testing::Test {
protected:
    TestNoyauCompte() : niveaux_(Preparer()) {}

private:
    static NiveauxCreation Preparer() {
        NoyauPret();
        return kNiveauxComptes;
    }
    NiveauxCreationTemporaires niveaux_;
};

}  // namespace quorvin::test
