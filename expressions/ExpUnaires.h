// One-argument nodes: opposites, roots, brackets and markers.
#pragma once

#include "expressions/Exps.h"

namespace quorvin {

class ExpUnaireNonEnt final : public ExpNonEnt {
public:
    explicit ExpUnaireNonEnt(int16_t zref) : ExpNonEnt(zref, ClasseExp::unaire) {}

    std::string_view NomClasse() const override { return "ExpUnaireNonEnt"; }
    void CalculExpoMinMax() override;
};

}  // namespace quorvin
