/*
 * Answers the polynomial slots for atoms only. A digit or a variable gets the natural coefficient
 * type and a degree pair. Composite nodes get the method error, or an error naming the slot.
 * DegrePolynome reduces the pair to one degree.
 */
#include "algebra/Polynomes.h"

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

Alo* CalculTypeCoef(ExpNonEnt* n) {
    if (n->Classe() != ClasseExp::zeroaire) ErreurMethode("CalculTypeCoef", n);
    return EstChiffre(n) || EstAtomeVariable(n) ? sym::naturel : Echec();
}

Alo* CalculFractionNormale(ExpNonEnt* n) { ErreurMethode("CalculFractionNormale", n); }

Alo* CalculFractionNormaleApprox(ExpNonEnt* n) { ErreurMethode("CalculFractionNormaleApprox", n); }

Alo* calculDegreFormelFrac(Alo* e) {
    ExpNonEnt* atome = CommeAtome(e);
    if (atome == nullptr) LeverErreurAvec("calculDegreFormelFrac", e);
    if (EstChiffre(atome) || atome->FOperateur == op::bool_) return Liste2(Entier(0), Entier(0));
    if (EstAtomeVariable(atome)) return Liste2(Entier(1), Entier(0));
    return Echec();
}

Alo* CalculCoefficientsPolyMonoVar(Alo* e) { LeverErreurAvec("CalculCoefficientsPolyMonoVar", e); }

Alo* CalculPolyMultiVarApprox(Alo* e) { LeverErreurAvec("CalculPolyMultiVarApprox", e); }

int32_t DegrePolynome(Alo* e) {
    // Anything that is not an expression, and any whole number, has degree 0.
    if (!EstExpression(e) || EstEntier(e)) return 0;
    if (CommeAtome(e) == nullptr) return kEntierIndefini;
    Alo* degres = calculDegreFormelFrac(e);
    // A variable gives (1 0) and so the degree 1. A pair whose second element is not 0 gives
    // kEntierIndefini.
    if (!EstEntier(Premier(degres)) || Second(degres) != Entier(0)) return kEntierIndefini;
    return ValeurEntiere(Premier(degres));
}

}  // namespace quorvin
