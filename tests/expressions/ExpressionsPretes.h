// The expression layer set up once, with a small operator table of school
// algebra defined from literals, so that the tests do not depend on the
// installation's operator file.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/Alos.h"

namespace quorvin::test {

void ExpressionsPretes();

// A test run with the expression layer set up and values counted.
class TestExpressions : public testing::Test {
protected:
    TestExpressions() : niveaux_(Preparer()) {}

private:
    static NiveauxCreation Preparer() {
        ExpressionsPretes();
        return kNiveauxComptes;
    }
    NiveauxCreationTemporaires niveaux_;
};

// Shorthands: a variable, and nodes built with CreerExp.
Alo* V(std::string_view nom);
Alo* E(Alo* operateur, std::initializer_list<Alo*> arguments, Alo* infos = nullptr);

}  // namespace quorvin::test
