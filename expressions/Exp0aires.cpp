/*
 * Orders atoms by their arguments and gives each atom an exponent range of zero, or up to one for
 * a non-zero digit or a variable.
 */
#include "expressions/Exp0aires.h"

#include "core/Nombres.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

bool Exp0aire::inf1(const Alo& autre) const { return Inf(FArguments, static_cast<const Exp0aire&>(autre).FArguments); }

void Exp0aire::CalculExpoMinMax() {
    // The digit zero is excluded, so its range stays {0,0}.
    const bool unChiffre = EstChiffre(this) && ValeurEntiere(FArguments) != 0;
    FExpoMin = 0;
    FExpoMax = unChiffre || EstAtomeVariable(this) ? 1 : 0;
}

}  // namespace quorvin
