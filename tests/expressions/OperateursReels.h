// The expression layer set up once with the installation's operator file,
// plus a few operators that the file does not define and that only these
// tests use: a function of the sine kind, blocks absorbing their last
// argument, a postfix operator and an arity-0 operator without a value.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Alos.h"
#include "tests/support/NoyauPret.h"

namespace quorvin::test {

void OperateursReels();

// A test run with the real operators and values counted.
using TestOperateursReels = TestCompte<OperateursReels>;

// Shorthands: a variable, a node built with CreerExp, a UTF-8 text in
// Windows-1252, and the printed forms.
Alo* Var(std::string_view nom);
Alo* Noeud(std::string_view op, std::initializer_list<Alo*> arguments, Alo* infos = nullptr);
std::string Cp(std::string_view utf8);
std::string Groupe(Alo* e);
std::string GroupeEchange(Alo* e);

}  // namespace quorvin::test
