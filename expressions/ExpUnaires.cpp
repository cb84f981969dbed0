/*
 * Copies a one-argument node's range from its argument, except for roots, which halve both bounds,
 * rounding up.
 */
#include "expressions/ExpUnaires.h"

#include "core/Listes.h"
#include "expressions/ExpoMinMax.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

void ExpUnaireNonEnt::CalculExpoMinMax() {
    Exposants e = ExposantsDe(Premier(FArguments));
    if (FOperateur == op::racine) {
        // The ceiling of each half.
        const auto moitie = [](int32_t v) { return v >= 0 ? (v + 1) / 2 : v / 2; };
        // {3,5} gives {2,3}; -3 gives -1, since the division truncates toward zero.
        e = {moitie(e.min), moitie(e.max)};
    }
    FExpoMin = static_cast<int16_t>(e.min);
    FExpoMax = static_cast<int16_t>(e.max);
}

}  // namespace quorvin
