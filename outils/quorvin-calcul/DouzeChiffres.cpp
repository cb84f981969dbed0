#include "outils/quorvin-calcul/DouzeChiffres.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace quorvin {

namespace {

constexpr int kChiffres = 12;
// The powers of ten up to 10^16, all exact in an extended real.
constexpr int kPuissanceMaximum = 16;
constexpr std::array<long double, kPuissanceMaximum + 1> kPuissances = [] {
    std::array<long double, kPuissanceMaximum + 1> p{};
    long double x = 1;
    for (long double& e : p) {
        e = x;
        x *= 10;
    }
    return p;
}();

// How far the scaled value's fraction must stay from one half: far beyond
// the error of one product of extended reals below 10^12 (under 10^-7).
constexpr long double kMargeArrondi = 1E-6L;

std::string ParPrintf(long double v) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.12Lg", v);
    return tampon;
}

// The decimal exponent e of v (10^e <= v < 10^(e+1)) for 10^-4 <= v <
// 10^12, from exact powers; a value next to a power of ten may come out one
// off, which the rounding below detects.
int Exposant(long double v) {
    if (v >= 1) {
        int e = 0;
        while (e + 1 < kChiffres && v >= kPuissances[static_cast<std::size_t>(e + 1)]) ++e;
        return e;
    }
    const long double w = v * kPuissances[kPuissanceMaximum];
    int e = kPuissanceMaximum - 4;
    while (e + 1 < kPuissanceMaximum && w >= kPuissances[static_cast<std::size_t>(e + 1)]) ++e;
    return e - kPuissanceMaximum;
}

}  // namespace

std::string TexteDouzeChiffresNonEntier(long double v) {
    if (!(v >= 1E-4L && v < 1E12L)) return ParPrintf(v);
    // The twelve significant digits: v·10^k rounded, k = 11 − e. printf
    // rounds the exact value; so does this, away from a tie.
    const int e = Exposant(v);
    const long double echelle = v * kPuissances[static_cast<std::size_t>(kChiffres - 1 - e)];
    const long double entiere = std::floor(echelle);
    const long double fraction = echelle - entiere;
    if (std::fabs(fraction - 0.5L) < kMargeArrondi) return ParPrintf(v);
    const auto n = static_cast<int64_t>(entiere) + (fraction > 0.5L ? 1 : 0);
    if (n < 100000000000 || n >= 1000000000000) return ParPrintf(v);
    // Written with e + 1 digits before the point, trailing zeros dropped.
    const std::string chiffres = std::to_string(n);
    std::string texte;
    if (e >= 0) {
        texte = chiffres.substr(0, static_cast<std::size_t>(e + 1));
        texte += '.';
        texte += chiffres.substr(static_cast<std::size_t>(e + 1));
    } else {
        texte = "0.";
        texte.append(static_cast<std::size_t>(-e - 1), '0');
        texte += chiffres;
    }
    while (texte.back() == '0') texte.pop_back();
    if (texte.back() == '.') texte.pop_back();
    return texte;
}

}  // namespace quorvin
