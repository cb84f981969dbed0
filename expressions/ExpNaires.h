// Nodes of several arguments: sums, products, connectives, digit strings, worksheets.
#pragma once

#include "expressions/Exps.h"

namespace quorvin {

class ExpNaireNonEnt final : public ExpNonEnt {
public:
    explicit ExpNaireNonEnt(int16_t zref) : ExpNonEnt(zref, ClasseExp::naire) {}

    std::string_view NomClasse() const override { return "ExpNaireNonEnt"; }
    bool inf1(const Alo& autre) const override;
    void CalculExpoMinMax() override;
};

}  // namespace quorvin
