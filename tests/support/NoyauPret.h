// The engine set up once for the whole test program, as far as its tests
// need it: the engine's steps (engine/PreparationMoteur.h) run in their
// order, each once per process, with the program's services of a run
// without windows.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/Alos.h"
#include "core/Temporaire.h"

namespace quorvin::test {

// The object core alone. The expression layer's services that the core
// calls stand in for a layer that is absent: no node to purge or count, and
// an error value of the tests; the others fail when called.
void NoyauPret();
// Every step, with the operator file of `repertoireAlgebre` (the same
// directory in every call of one test program), then the check of the
// services.
void MoteurPret(std::string_view repertoireAlgebre);

// A test run with values counted, as after start-up, once `Preparer` has
// set up what the tests need.
template <void (*Preparer)()>
class TestCompte : public testing::Test {
protected:
    TestCompte() : niveaux_((Preparer(), niveauxCreation), kNiveauxComptes) {}

private:
    Temporaire<NiveauxCreation> niveaux_;
};

// A test run with the core set up.
using TestNoyauCompte = TestCompte<NoyauPret>;

}  // namespace quorvin::test
