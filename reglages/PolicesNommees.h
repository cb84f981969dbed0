// The fonts the language texts name, before any window toolkit makes them:
// the interface family "@nom_police" ("ms sans serif" when blank) at
// "@taille_police" points (8 when it is not a positive whole number), the
// running text in the same family at 10 points, the mathematics family
// "@NomFonteAlg" ("Times New Roman" when blank) at 18 points for the
// worksheet steps and 12 for messages. Families in Windows-1252.
#pragma once

#include <string>

namespace quorvin {

struct PolicesNommees {
    std::string interface;
    int tailleInterface = 8;
    int tailleTexte = 10;
    std::string math;
    int tailleMathEtapes = 18;
    int tailleMathMessages = 12;
};

// From the language texts loaded now.
PolicesNommees PolicesDesTextes();

}  // namespace quorvin
