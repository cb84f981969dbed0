/*
 * Compares digit-string nodes by value and computes the exponent range of n-ary nodes. A digit
 * string takes its range from its written digits. Products add their arguments' ranges, and sums
 * and connectives take their union. Any other operator gets {0,0}.
 */
#include "expressions/ExpNaires.h"

#include <algorithm>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "expressions/ExpoMinMax.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// Two digit strings by value: fewer significant digits first, then digit by
// digit.
bool ChiffresAvant(std::string a, std::string b) {
    // Leading zeros go; with the position capped at the size, an all-zero string becomes empty.
    // "007" against "12" then compares "7" with "12", and "7" comes first.
    a.erase(0, std::min(a.find_first_not_of('0'), a.size()));
    b.erase(0, std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

}  // namespace

bool ExpNaireNonEnt::inf1(const Alo& autre) const {
    const auto& b = static_cast<const ExpNaireNonEnt&>(autre);
    // Only two digit-string nodes can be compared; anything else raises.
    if (FOperateur != op::nat || b.FOperateur != op::nat) LeverErreur(std::string("Entités non comparables avec inf1"_cp));
    return ChiffresAvant(ChiffresEcrits(const_cast<ExpNaireNonEnt*>(this)),
                         ChiffresEcrits(const_cast<ExpNaireNonEnt*>(&b)));
}

void ExpNaireNonEnt::CalculExpoMinMax() {
    Exposants e;
    if (FOperateur == op::nat) {
        e = ExposantsChiffres(ChiffresEcrits(this));
    } else if (FOperateur == op::plus || FOperateur == op::et || FOperateur == op::ou ||
               FOperateur == op::multiplier || FOperateur == op::multiplierImplicite) {
        const bool produit = FOperateur == op::multiplier || FOperateur == op::multiplierImplicite;
        bool premier = true;
        for (Alo* a = FArguments; EstListe(a); a = Reste(a)) {
            const Exposants x = ExposantsDe(Premier(a));
            // Products add bounds, starting from {0,0}: {1,2} times {0,1} gives {1,3}.
            if (produit) e = {e.min + x.min, e.max + x.max};
            else e = premier ? x : Exposants{std::min(e.min, x.min), std::max(e.max, x.max)};
            premier = false;
        }
    }
    FExpoMin = static_cast<int16_t>(e.min);
    FExpoMax = static_cast<int16_t>(e.max);
}

}  // namespace quorvin
