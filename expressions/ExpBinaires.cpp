/*
 * Computes the exponent range of a two-argument node from the ranges its arguments already hold.
 * By default the range is the union of both ranges. Quotients subtract the ranges, powers scale
 * the base by the exponent's integer value, and decimals count the digits written after the point.
 */
#include "expressions/ExpBinaires.h"

#include <algorithm>

#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/ExpoMinMax.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// A non-node, or a node whose status is not yet set, counts as well formed.
bool BienForme(Alo* x) { return !EstExpression(x) || x->Statut() == nullptr || x->Statut() == sym::BienForme; }

Exposants Puissance(Exposants base, Alo* exposant) {
    // The exponent's integer value is read on 16 bits, so that the sentinels
    // of values that are not whole numbers read as small negative numbers.
    const auto d = static_cast<int16_t>(EstExpression(exposant) ? exposant->ValNumInteger() : 0);
    // An exponent beyond ±100 gives the widest range at once.
    if (d < -100 || d > 100) return {-100, 100};
    // Base {1,2} with exponent 3 gives {3,6}; with exponent -2 the bounds swap to {-4,-2}.
    if (d >= 0) return {d * base.min, d * base.max};
    return {d * base.max, d * base.min};
}

Exposants Decimal(Alo* entiere, Alo* fraction) {
    const Exposants e0 = ExposantsDe(entiere);
    const Exposants e1 = ExposantsDe(fraction);
    const std::string chiffres = ChiffresEcrits(fraction);
    const auto k = static_cast<int32_t>(chiffres.size());
    const bool fractionNulle = chiffres.find_first_not_of('0') == std::string::npos;
    const bool entiereNulle = ChiffresEcrits(entiere).find_first_not_of('0') == std::string::npos;
    if (entiereNulle && fractionNulle) return {};
    if (fractionNulle) return e0;
    // A zero integer part, as in 0.05: fraction digits "05" with range {0,1} and k=2 give {-2,-1}.
    if (entiereNulle) return {e1.min - k, e1.max - k};
    // For 12.05, the range {0,2} of "12" and the range {0,1} of "05", with k=2, give {-2,2}; for
    // an integer part "10" with range {1,1}, the upper bound becomes 2.
    return {e1.min - k, e0.min == e0.max ? e0.max + 1 : e0.max};
}

}  // namespace

void ExpBinaire::CalculExpoMinMax() {
    Alo* a = Premier(FArguments);
    Alo* b = Second(FArguments);
    // An ill-formed argument leaves FExpoMin and FExpoMax as they were.
    if (!BienForme(a) || !BienForme(b)) return;
    const Exposants e0 = ExposantsDe(a);
    const Exposants e1 = ExposantsDe(b);
    Exposants e{std::min(e0.min, e1.min), std::max(e0.max, e1.max)};
    // The quotient's least power is the dividend's least power less the divisor's greatest; {0,2}
    // over {1,1} gives {-1,1}.
    if (FOperateur == op::diviser || FOperateur == op::deuxpoints) e = {e0.min - e1.max, e0.max - e1.min};
    else if (FOperateur == op::puissance) e = Puissance(e0, b);
    else if (FOperateur == op::Dec) e = Decimal(a, b);
    FExpoMin = static_cast<int16_t>(e.min);
    FExpoMax = static_cast<int16_t>(e.max);
}

}  // namespace quorvin
