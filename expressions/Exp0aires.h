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
    void CalculDecomposeDansQ(int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact) override;
    Alo* CalculTypeCoef() override;
    Alo* calculDegreFormelFrac() override;
    Alo* calculDegreFactorisation() override;
    Alo* calculAntiDegreFactorisationPoly() override;
    int32_t IndicateurRelation1() override { return kEntierIndefini; }
    int32_t IndicateurRelation2() override { return kEntierIndefini; }
    int32_t IndicateurRelation3() override { return kEntierIndefini; }
    int32_t IndicateurRelation4() override { return kEntierIndefini; }
    Alo* CalculFacteurs() override;
    Alo* CalculCoFacteur(Alo* facteur) override;
    void CalculExpoMinMax() override;
};

// The atom's kind: its operator is one of chiffre, bool, var, TexteAlg.
bool EstChiffre(const Alo* x);
bool EstAtomeVariable(const Alo* x);
bool EstTexteAlgebrique(const Alo* x);

}  // namespace quorvin
