// Two-argument nodes: quotients, powers, relations, decimals.
#pragma once

#include "expressions/Exps.h"

namespace quorvin {

class ExpBinaire final : public ExpNonEnt {
public:
    explicit ExpBinaire(int16_t zref) : ExpNonEnt(zref, ClasseExp::binaire) {}

    std::string_view NomClasse() const override { return "ExpBinaire"; }
    void CalculExpoMinMax() override;
};

}  // namespace quorvin
