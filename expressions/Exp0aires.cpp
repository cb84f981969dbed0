#include "expressions/Exp0aires.h"

#include "core/Nombres.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

bool DeSorte(const Alo* x, const symbole* sorte) {
    const ExpNonEnt* e = CommeExp(const_cast<Alo*>(x));
    return e != nullptr && e->Classe() == ClasseExp::zeroaire && e->FOperateur == sorte;
}

}  // namespace

bool EstChiffre(const Alo* x) { return DeSorte(x, op::chiffre); }
bool EstAtomeVariable(const Alo* x) { return DeSorte(x, op::var); }
bool EstTexteAlgebrique(const Alo* x) { return DeSorte(x, op::TexteAlg); }

bool Exp0aire::inf1(const Alo& autre) const { return Inf(FArguments, static_cast<const Exp0aire&>(autre).FArguments); }

void Exp0aire::CalculExpoMinMax() {
    const bool unChiffre = EstChiffre(this) && ValeurEntiere(FArguments) != 0;
    FExpoMin = 0;
    FExpoMax = unChiffre || EstAtomeVariable(this) ? 1 : 0;
}

}  // namespace quorvin
