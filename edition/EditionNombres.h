// Tree edits among the digits of a written number: the digits are its
// arguments, but a number is rebuilt from its digit list (leading zeros
// and more than ten digits keep a digit string), and a mark inside it
// gives its position relative to the number (digits cannot carry marks).
#pragma once

#include <vector>

#include "core/Alos.h"

namespace quorvin {

// The digits `selection` (increasing, or the one at which to insert)
// replaced by a, deleted (a = `rien`), or a inserted before (`devant`) or
// after (`derriere`) the digit when `sorteInsertion` is given. Inserting
// something other than digits splits the number into a product.
Alo* RemplacerChiffres(Alo* nombre, const std::vector<int32_t>& selection, Alo* a, bool marques,
                       Alo* sorteInsertion);
// Deletes digits of the number that a cursor mark holds (the drop cursor):
// the mark's gap moves back by the digits deleted before it.
Alo* SupprimerChiffresSousCurseur(Alo* marque, const std::vector<int32_t>& selection);

}  // namespace quorvin
