/*
 * Turns the distinct roots of a one-variable polynomial into the set where it vanishes or is
 * negative. It walks the roots in the order given and tracks the sign on each gap between them.
 */
#include "algebra/resolution/EnsembleSigne.h"

namespace quorvin {

std::optional<EnsembleSolutions> EnsembleSigne(const Coefficients& p, bool strict, bool racines) {
    // The empty coefficient vector is the zero polynomial.
    if (p.empty()) return racines ? DroiteEntiere() : EnsembleSolutions{};
    const auto distinctes = RacinesDistinctes(p);
    if (!distinctes) return std::nullopt;
    return EnsembleSigneDesRacines(p, *distinctes, strict, racines);
}

EnsembleSolutions EnsembleSigneDesRacines(const Coefficients& p, const std::vector<Racine>& distinctes, bool strict,
                                          bool racines) {
    std::vector<IntervalleReel> parties;
    if (racines)
        for (const Racine& r : distinctes) parties.push_back(Point(r.valeur));
    if (strict) {
        // The sign left of the smallest root, then flipped at each root of
        // odd multiplicity: the negative gaps make {P < 0}.
        bool negatif = (p.back() < 0) != ((p.size() - 1) % 2 == 1);
        Borne debut = BorneInfinie();
        for (const Racine& r : distinctes) {
            // Gaps are open at the roots; the roots themselves come only from the racines branch.
            if (negatif) parties.push_back({debut, BorneFinie(r.valeur, false)});
            if (r.multiplicite % 2 == 1) negatif = !negatif;
            debut = BorneFinie(r.valeur, false);
        }
        if (negatif) parties.push_back({debut, BorneInfinie()});
    }
    // Normaliser joins points to adjacent gaps, so ]-inf;2[ and [2;2] become ]-inf;2].
    return Normaliser(std::move(parties));
}

}  // namespace quorvin
