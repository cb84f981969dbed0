// What the tests of the algebra share: the engine set up once with the
// installation's operator file, values counted, and formulas read in their
// typed form.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Alos.h"
#include "tests/support/NoyauPret.h"

namespace quorvin::test {

void AlgebrePrete();

using TestAlgebre = TestCompte<AlgebrePrete>;

// The formula of a typed text (UTF-8).
Alo* Formule(std::string_view texte);
// The display form of an expression, in UTF-8.
std::string Affichee(Alo* e);

}  // namespace quorvin::test
