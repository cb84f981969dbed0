// The engine set up once with the installation's operator file and the
// algebra, as after start-up; expressions read from typed text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Alos.h"

namespace quorvin::test {

void AlgebrePrete();

// A test run with the algebra set up and values counted.
class TestAlgebre : public testing::Test {
protected:
    TestAlgebre() : niveaux_(Preparer()) {}

private:
    static NiveauxCreation Preparer() {
        AlgebrePrete();
        return kNiveauxComptes;
    }
    NiveauxCreationTemporaires niveaux_;
};

// The expression typed in `texte` (UTF-8).
Alo* Lue(std::string_view texte);
// The display form of an expression, in UTF-8.
std::string Affichee(Alo* e);

}  // namespace quorvin::test
