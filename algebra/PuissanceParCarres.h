// Powers by squaring, for every kind of value the algebra raises: whole
// numbers, fractions, quadratic irrationals, reals, polynomials. About
// 2·log2(n) products, so a huge exponent costs no more than a few dozen, and
// the first product that fails (an overflow, a size cap) ends the loop.
#pragma once

#include <cstdint>
#include <utility>

namespace quorvin {

// base^n for n >= 0 into `resultat`, starting from `unite`. `produit(a, b, r)`
// sets r = a·b (r may be a or b) and answers false to stop: then false.
template <class T, class Produit>
bool PuissanceParCarres(T base, int64_t n, T unite, Produit produit, T& resultat) {
    resultat = std::move(unite);
    for (int64_t e = n; e > 0; e /= 2) {
        if (e % 2 == 1 && !produit(resultat, base, resultat)) return false;
        if (e > 1 && !produit(base, base, base)) return false;
    }
    return true;
}

}  // namespace quorvin
