// What tests of exercise lists share: the engine set up once with the
// installation's operator file, as after start-up; the lists of the test
// data; scratch files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Alos.h"
#include "tests/support/NoyauPret.h"

namespace quorvin::test {

void ListesPretes();

// A test run with lists ready, values counted, and a scratch directory.
class TestListes : public TestCompte<ListesPretes> {
protected:
    TestListes();
    ~TestListes() override;

    // A path in the scratch directory.
    std::string Chemin(std::string_view nom) const;
    void Ecrire(std::string_view nom, std::string_view octets) const;
    std::string Lire(std::string_view nom) const;

private:
    std::string dossier_;
};

// The path of a list of the test data ("mixte.exo"), and its bytes.
std::string CheminListe(std::string_view nom);
std::string OctetsListe(std::string_view nom);

}  // namespace quorvin::test
