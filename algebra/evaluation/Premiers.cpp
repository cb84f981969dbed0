/*
 * Keeps one table of primes for every caller, held in a function-local static and grown by trial
 * division. PreparerPremiers fills it up to the first prime at or above 100. PremierDeRang extends
 * it to the rank asked for, below kPremiersMaximum. NombrePremiersConnus reports its current size.
 */
#include "algebra/evaluation/Premiers.h"

#include <vector>

#include "expressions/Exps.h"

namespace quorvin {

namespace {

std::vector<int32_t>& Table() {
    static std::vector<int32_t> premiers;
    return premiers;
}

// Appends the next prime: the next odd candidate that no known prime whose
// square does not exceed it divides.
void AjouterPremier(std::vector<int32_t>& premiers) {
    // 2 and 3 are seeded directly, 2 on an empty table and then 3, so that stepping by 2 from the
    // last prime visits only odd candidates.
    if (premiers.size() < 2) {
        premiers.push_back(premiers.empty() ? 2 : 3);
        return;
    }
    for (int32_t candidat = premiers.back() + 2;; candidat += 2) {
        bool premier = true;
        for (int32_t p : premiers) {
            // Once p² exceeds the candidate, no larger prime can be its smallest factor. For 25,
            // 5·5 is not above 25, so 5 is tried and divides it.
            if (p * p > candidat) break;
            if (candidat % p == 0) {
                premier = false;
                break;
            }
        }
        if (premier) {
            premiers.push_back(candidat);
            return;
        }
    }
}

}  // namespace

void PreparerPremiers() {
    std::vector<int32_t>& premiers = Table();
    while (premiers.empty() || premiers.back() < 100) AjouterPremier(premiers);
}

int32_t PremierDeRang(int32_t i) {
    // A rank at or beyond the cap answers the sentinel without growing the table.
    if (i < 0 || i >= kPremiersMaximum) return kEntierIndefini;
    std::vector<int32_t>& premiers = Table();
    while (static_cast<int32_t>(premiers.size()) <= i) AjouterPremier(premiers);
    return premiers[static_cast<std::size_t>(i)];
}

int32_t NombrePremiersConnus() { return static_cast<int32_t>(Table().size()); }

}  // namespace quorvin
