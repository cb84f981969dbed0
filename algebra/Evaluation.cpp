/*
 * Answers the value slots for atoms only. A zeroaire node is its own approximate value, a digit or
 * a variable has an immediate rational decomposition, and the exact value and quadratic
 * decomposition raise the slot's method error for any node.
 */
#include "algebra/Evaluation.h"

#include "core/Base.h"
#include "core/Nombres.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"

namespace quorvin {

Alo* EvNumReelle(ExpNonEnt* n) {
    if (n->Classe() != ClasseExp::zeroaire) ErreurMethode("EvNumReelle", n);
    return n;
}

Alo* EvNumInteger(ExpNonEnt* n) { ErreurMethode("EvNumInteger", n); }

void DecomposeDansQ(ExpNonEnt* n, int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact) {
    tient = false;
    exact = false;
    // For example, the digit 7 decomposes as 7/1 and any variable as 1/1, both with tient and
    // exact set.
    if (EstChiffre(n)) numerateur = ValeurEntiere(n->FArguments);
    else if (EstAtomeVariable(n)) numerateur = 1;
    else ErreurMethode("CalculDecomposeDansQ", n);
    denominateur = 1;
    tient = true;
    exact = true;
}

Alo* DecomposeDansQRacAlpha(ExpNonEnt* n) { ErreurMethode("CalculDecomposeDansQRacAlpha", n); }

}  // namespace quorvin
