// The display set up once for the whole test program: a toolkit application
// on the offscreen platform, the engine with the test operator table, and
// the display tables with the pinned fonts (Times New Roman 18 and
// MS Sans Serif 10, drawn with their Liberation stand-ins).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "tests/support/NoyauPret.h"

namespace quorvin {
class TBoite;
}

namespace quorvin::test {

void AffichagePret();
// The same with the installation's operator file (tests/expressions/OperateursReels.h);
// one test program calls one of the two.
void AffichageOperateursReelsPret();

// A test run with the display set up and values counted, as after start-up.
using TestAffichage = TestCompte<AffichagePret>;
using TestAffichageReel = TestCompte<AffichageOperateursReelsPret>;

// A box's width, ascent and descent, compared and printed as one value.
struct Taille {
    int largeur, haut, bas;
    bool operator==(const Taille&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Taille& t);
Taille TailleDe(const TBoite* b);

// The boxes of the notation (display/NotationBoites.h) at `taille` points,
// laid out.
TBoite* Boites(std::string_view notation, int taille = 18);

}  // namespace quorvin::test
