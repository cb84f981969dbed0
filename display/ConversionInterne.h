// What the two halves of the conversion share: operators (ConversionOperateurs.cpp)
// and the worksheet structures (ConversionTravail.cpp).
#pragma once

#include "display/UInterfaceExpBoite.h"

namespace quorvin {

class ExpNonEnt;

// Convertir of e, `parent` being the expression whose argument e is (null
// at the top): a step's layout depends on where it stands.
TBoite* ConvertirDans(Alo* e, int taille, Couleur encre, const OptionsConversion& options, Alo* parent);

// The box of a worksheet structure (problem, section, attempts, series,
// step); null when e is none.
TBoite* ConvertirStructure(ExpNonEnt* e, int taille, Couleur encre, const OptionsConversion& options, Alo* parent);

// A list of child indices, for an argument map entry.
liste* Chemin(std::initializer_list<int> rangs);

}  // namespace quorvin
