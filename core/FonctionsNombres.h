// The builtin functions on numbers. Each receives the list of its evaluated
// arguments and never raises: a wrong argument, an overflow of the 32-bit
// whole numbers or a division by zero answers ValeurErreur().
#pragma once

#include <span>

#include "core/FonctionDocumentee.h"

namespace quorvin {

class Alo;
class liste;

// "+": the sum, whole when it is integral.
Alo* Somme(liste* arguments);
// "*": whole factors multiply exactly, decimal ones in extended precision.
Alo* Produit(liste* arguments);
// "-": the opposite of the single argument.
Alo* Oppose(liste* arguments);
// "/": whole when two whole numbers divide exactly, otherwise a decimal.
Alo* Quotient(liste* arguments);
// "Div" and "Modulo": on numbers truncated toward zero, the whole quotient
// truncated toward zero and the remainder with the sign of the dividend.
Alo* DivisionEntiere(liste* arguments);
Alo* Modulo(liste* arguments);

// The table of these functions, by name, with their documentation.
std::span<const FonctionDocumentee> FonctionsNombres();

}  // namespace quorvin
