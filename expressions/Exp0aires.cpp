#include "expressions/Exp0aires.h"

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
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

void Exp0aire::CalculDecomposeDansQ(int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact) {
    if (EstChiffre(this)) numerateur = ValeurEntiere(FArguments);
    else if (EstAtomeVariable(this)) numerateur = 1;
    else return ExpNonEnt::CalculDecomposeDansQ(numerateur, denominateur, tient, exact);
    denominateur = 1;
    tient = true;
    exact = true;
}

Alo* Exp0aire::CalculTypeCoef() {
    return EstChiffre(this) || EstAtomeVariable(this) ? sym::naturel : Echec();
}

Alo* Exp0aire::calculDegreFormelFrac() {
    if (EstChiffre(this) || FOperateur == op::bool_) return Liste2(Entier(0), Entier(0));
    if (EstAtomeVariable(this)) return Liste2(Entier(1), Entier(0));
    return Echec();
}

Alo* Exp0aire::calculDegreFactorisation() {
    if (EstChiffre(this) || FOperateur == op::bool_) return Entier(0);
    if (EstAtomeVariable(this)) return Entier(1);
    return Echec();
}

Alo* Exp0aire::calculAntiDegreFactorisationPoly() {
    return EstChiffre(this) || EstAtomeVariable(this) ? Entier(0) : Echec();
}

Alo* Exp0aire::CalculFacteurs() { return EstAtomeVariable(this) ? Liste1(this) : Echec(); }

Alo* Exp0aire::CalculCoFacteur(Alo* facteur) {
    return EstAtomeVariable(this) && facteur == this ? Entier(1) : Echec();
}

void Exp0aire::CalculExpoMinMax() {
    const bool unChiffre = EstChiffre(this) && ValeurEntiere(FArguments) != 0;
    FExpoMin = 0;
    FExpoMax = unChiffre || EstAtomeVariable(this) ? 1 : 0;
}

}  // namespace quorvin
