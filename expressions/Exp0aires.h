// Atoms: digits, booleans, variables, texts and named constants.
#pragma once

#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

class Exp0aire final : public ExpNonEnt {
public:
    explicit Exp0aire(int16_t zref) : ExpNonEnt(zref, ClasseExp::zeroaire) {}

    std::string_view NomClasse() const override { return "Exp0aire"; }
    bool inf1(const Alo& autre) const override;
    void CalculExpoMinMax() override;
};

// x when it is an atom, else null.
inline ExpNonEnt* CommeAtome(Alo* x) {
    ExpNonEnt* n = CommeExp(x);
    return n != nullptr && n->Classe() == ClasseExp::zeroaire ? n : nullptr;
}

// Whether x is an atom of that kind (chiffre, bool, var, TexteAlg).
inline bool DeSorte(const Alo* x, const symbole* sorte) {
    const ExpNonEnt* e = CommeExp(const_cast<Alo*>(x));
    return e != nullptr && e->FOperateur == sorte && e->Classe() == ClasseExp::zeroaire;
}
inline bool EstChiffre(const Alo* x) { return DeSorte(x, op::chiffre); }
inline bool EstAtomeVariable(const Alo* x) { return DeSorte(x, op::var); }
inline bool EstTexteAlgebrique(const Alo* x) { return DeSorte(x, op::TexteAlg); }

}  // namespace quorvin
