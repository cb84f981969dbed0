// The engine set up once, with a small operator table of school algebra
// (donnees/algebre/operateurs.zud), so that the tests do not depend on the
// installation's operator file.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/Alos.h"
#include "tests/support/NoyauPret.h"

namespace quorvin::test {

void ExpressionsPretes();

// A test run with the expression layer set up and values counted.
using TestExpressions = TestCompte<ExpressionsPretes>;

// Shorthands: a variable, and nodes built with CreerExp.
Alo* V(std::string_view nom);
Alo* E(Alo* operateur, std::initializer_list<Alo*> arguments, Alo* infos = nullptr);

}  // namespace quorvin::test
