/*
 * Answers the factoring slots for atoms. Each slot function first requires an atom, raising with
 * the slot's name otherwise, then answers a whole number, a one-element list, or the failure value
 * for atoms it does not handle. ZerosExacts accepts any expression.
 */
#include "algebra/Factorisation.h"

#include "algebra/LectureNoeuds.h"
#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// The atom e; anything else raises the slot's name.
ExpNonEnt* Atome(Alo* e, const char* slot) {
    ExpNonEnt* n = CommeAtome(e);
    if (n == nullptr) LeverErreurAvec(slot, e);
    return n;
}

}  // namespace

Alo* calculDegreFactorisation(Alo* e) {
    ExpNonEnt* n = Atome(e, "calculDegreFactorisation");
    // A digit or a boolean atom has factoring degree 0, and a variable has 1. Any other atom
    // fails.
    if (EstChiffre(n) || n->FOperateur == op::bool_) return Entier(0);
    if (EstAtomeVariable(n)) return Entier(1);
    return Echec();
}

Alo* calculAntiDegreFactorisationPoly(Alo* e) {
    ExpNonEnt* n = Atome(e, "calculAntiDegreFactorisationPoly");
    return EstChiffre(n) || EstAtomeVariable(n) ? Entier(0) : Echec();
}

Alo* CalculFacteurs(Alo* e) {
    ExpNonEnt* n = Atome(e, "CalculFacteurs");
    // A variable's only factor is itself, so the answer is the one-element list of that node.
    return EstAtomeVariable(n) ? Liste1(n) : Echec();
}

Alo* CalculCoFacteur(Alo* e, Alo* facteur) {
    ExpNonEnt* n = Atome(e, "CalculCoFacteur");
    // The factor is compared by identity with the atom, so the cofactor is 1 only when the same
    // node is passed.
    return EstAtomeVariable(n) && facteur == n ? Entier(1) : Echec();
}

Alo* ZerosExacts(Alo* e) {
    // An expression without a variable answers nullptr, which is distinct from the failure value.
    // A bare variable's only zero is 0.
    if (!AUneVariable(e)) return nullptr;
    if (EstAtomeVariable(e)) return Liste1(Entier(0));
    return Echec();
}

}  // namespace quorvin
