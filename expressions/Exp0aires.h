// Atoms: digits, booleans, variables, texts and named constants.
#pragma once

#include "expressions/Exps.h"

namespace quorvin {

class Exp0aire final : public ExpNonEnt {
public:
    explicit Exp0aire(int16_t zref) : ExpNonEnt(zref) {}

    ClasseExp Classe() const override { return ClasseExp::zeroaire; }
    std::string_view NomClasse() const override { return "Exp0aire"; }
    bool inf1(const Alo& autre) const override;
    void CalculExpoMinMax() override;
};

// x when it is an atom, else null.
inline ExpNonEnt* CommeAtome(Alo* x) {
    ExpNonEnt* n = CommeExp(x);
    return n != nullptr && n->Classe() == ClasseExp::zeroaire ? n : nullptr;
}

// The atom's kind: its operator is one of chiffre, bool, var, TexteAlg.
bool EstChiffre(const Alo* x);
bool EstAtomeVariable(const Alo* x);
bool EstTexteAlgebrique(const Alo* x);

}  // namespace quorvin
