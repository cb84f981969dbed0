/*
 * Reads exponent ranges off whole numbers and nodes, and derives a range from a digit string,
 * along with the digits that a whole number, a digit atom or a digit-string node writes.
 */
#include "expressions/ExpoMinMax.h"

#include "core/Listes.h"
#include "core/Nombres.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"

namespace quorvin {

Exposants ExposantsValeur(Alo* x) {
    if (EstEntier(x)) {
        auto* n = static_cast<entier*>(x);
        return {n->ExpoMin(), n->ExpoMax()};
    }
    // Values that are neither whole numbers nor expressions give {0,0}.
    if (!EstExpression(x)) return {};
    return {x->ExpoMin(), x->ExpoMax()};
}

Exposants ExposantsChiffres(const std::string& chiffres) {
    const std::size_t debut = chiffres.find_first_not_of('0');
    // An empty or all-zero string gives {0,0}.
    if (debut == std::string::npos) return {};
    const std::string significatifs = chiffres.substr(debut);
    const std::size_t finZeros = significatifs.find_last_not_of('0');
    const auto zeros = static_cast<int32_t>(significatifs.size() - finZeros - 1);
    const auto longueur = static_cast<int32_t>(significatifs.size());
    const bool puissanceDeDix = significatifs[0] == '1' && zeros == longueur - 1;
    // "00120" becomes "120", which has one trailing zero and three digits, giving {1,3}; "100" is
    // a power of ten and gives {2,2}.
    return {zeros, puissanceDeDix ? longueur - 1 : longueur};
}

std::string ChiffresEcrits(Alo* x) {
    if (EstEntier(x)) return std::to_string(ValeurEntiere(x));
    // A digit atom holds its value as a whole number in its arguments.
    if (EstChiffre(x)) return std::to_string(ValeurEntiere(x->Arguments()));
    std::string chiffres;
    if (EstExpression(x))
        for (Alo* a = x->Arguments(); EstListe(a); a = Reste(a)) chiffres += ChiffresEcrits(Premier(a));
    return chiffres;
}

}  // namespace quorvin
