#include "algebra/evaluation/Arithmetique.h"

#include "algebra/PuissanceParCarres.h"
#include "algebra/evaluation/Premiers.h"

namespace quorvin {

namespace {

int64_t Absolu(int64_t v) { return v < 0 ? -v : v; }

// Divides every k-th power of a prime out of m (positive); answers the
// product of the primes taken out, and leaves in m what remains. `decide`
// tells whether the remainder is known to be free of k-th powers.
int64_t SortirPuissances(int64_t& m, int k, bool& decide) {
    int64_t facteur = 1;
    decide = true;
    for (int32_t rang = 0;; ++rang) {
        const int64_t p = PremierDeRang(rang);
        if (p == kEntierIndefini) {
            // The table is exhausted: m keeps no k-th power only if it is
            // below the k-th power of the last prime tried.
            const int64_t dernier = PremierDeRang(kPremiersMaximum - 1);
            int64_t puissance = 1;
            for (int i = 0; i < k; ++i) puissance *= dernier;
            decide = m < puissance;
            return facteur;
        }
        int64_t pk = 1;
        for (int i = 0; i < k; ++i) pk *= p;
        if (pk > m) return facteur;
        while (m % pk == 0) {
            m /= pk;
            facteur *= p;
        }
    }
}

Extraction Extraire(int32_t n, int k) {
    if (!EstEntierDefini(n)) return {kEntierIndefini, 1};
    if (n == 0) return {0, 1};
    int64_t m = Absolu(n);
    bool decide = true;
    const int64_t facteur = SortirPuissances(m, k, decide);
    if (!decide) return {kEntierIndefini, 1};
    return {static_cast<int32_t>(n < 0 ? -m : m), static_cast<int32_t>(facteur)};
}

}  // namespace

int32_t pgcd(int32_t a, int32_t b) {
    if (!EstEntierDefini(a) || !EstEntierDefini(b)) return kEntierIndefini;
    int64_t x = Absolu(a);
    int64_t y = Absolu(b);
    while (y != 0) {
        const int64_t r = x % y;
        x = y;
        y = r;
    }
    return static_cast<int32_t>(x);
}

int32_t ppcm(int32_t a, int32_t b) {
    const int32_t g = pgcd(a, b);
    if (g == kEntierIndefini) return kEntierIndefini;
    if (g == 0) return 0;
    const int64_t m = Absolu(static_cast<int64_t>(a) / g * b);
    return TientSur32Bits(m) ? static_cast<int32_t>(m) : kEntierIndefini;
}

Extraction ExtraireCarres(int32_t n) { return Extraire(n, 2); }
Extraction ExtraireCubes(int32_t n) { return Extraire(n, 3); }

Fraction NormaliserFraction(int32_t p, int32_t q) {
    const int32_t g = pgcd(p, q);
    if (g == kEntierIndefini) return {kEntierIndefini, kEntierIndefini};
    if (g == 0) return {0, 0};
    const int32_t signe = q < 0 ? -1 : 1;
    return {signe * (p / g), signe * (q / g)};
}

std::optional<int32_t> PuissanceNaturelle(int32_t b, int32_t n) {
    if (n < 0 || !EstEntierDefini(b)) return std::nullopt;
    if (b == 0) return n == 0 ? 1 : 0;
    if (b == 1) return 1;
    if (b == -1) return n % 2 == 0 ? 1 : -1;
    int64_t resultat = 1;
    const bool tient = PuissanceParCarres(static_cast<int64_t>(b), n, int64_t{1},
                                          [](int64_t x, int64_t y, int64_t& r) {
                                              r = x * y;
                                              return TientSur32Bits(r);
                                          },
                                          resultat);
    if (!tient) return std::nullopt;
    return static_cast<int32_t>(resultat);
}

}  // namespace quorvin
