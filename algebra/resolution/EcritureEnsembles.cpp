/*
 * Formats numbers and solution sets as text. A number is matched to a small fraction by continued
 * fractions and falls back to 9 significant digits. A set is written interval by interval, with
 * runs of consecutive points grouped in one pair of braces.
 */
#include "algebra/resolution/EcritureEnsembles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace quorvin {

namespace {

// The fraction nearest to x by continued fractions, when one of small
// denominator stands within the tolerance.
std::optional<std::pair<int64_t, int64_t>> FractionProche(long double x) {
    // The tolerance is 1E-12 relative above magnitude 1 and absolute below it. Magnitudes above
    // 1E12 are never turned into fractions.
    const long double tolerance = 1E-12L * std::max(1.0L, std::fabs(x));
    if (std::fabs(x) > 1E12L) return std::nullopt;
    int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    long double reste = x;
    for (int pas = 0; pas < 40; ++pas) {
        const long double a = std::floor(reste);
        const int64_t entier = static_cast<int64_t>(a);
        // Convergent recurrence from the seeds 0/1 and 1/0. For example, 0.5 first gives 0/1,
        // which misses, then a = 2 gives 1/2, which matches.
        const int64_t p2 = entier * p1 + p0, q2 = entier * q1 + q0;
        if (q2 > kDenominateurExactMaximum) return std::nullopt;
        if (std::fabs(static_cast<long double>(p2) / static_cast<long double>(q2) - x) <= tolerance)
            return std::pair{p2, q2};
        // A zero remainder ends the expansion with no fraction, which also avoids dividing by
        // zero.
        if (reste - a == 0) return std::nullopt;
        reste = 1 / (reste - a);
        p0 = p1, q0 = q1, p1 = p2, q1 = q2;
    }
    return std::nullopt;
}

std::string TexteBorneBasse(const Borne& b) {
    return b.infinie ? "]-inf" : (b.incluse ? "[" : "]") + TexteNombreSolution(b.valeur);
}

std::string TexteBorneHaute(const Borne& b) {
    return b.infinie ? "+inf[" : TexteNombreSolution(b.valeur) + (b.incluse ? "]" : "[");
}

}  // namespace

std::string TexteNombreSolution(long double x) {
    if (const auto f = FractionProche(x)) {
        // A zero numerator prints "0" whatever the denominator.
        if (f->first == 0) return "0";
        return f->second == 1 ? std::to_string(f->first) : std::to_string(f->first) + "/" + std::to_string(f->second);
    }
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.9Lg", x);
    return tampon;
}

std::string TexteEnsemble(const EnsembleSolutions& e) {
    if (e.empty()) return "{}";
    std::string texte;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (i > 0) texte += " U ";
        if (!PointsIsoles({e[i]})) {
            texte += TexteBorneBasse(e[i].bas) + ";" + TexteBorneHaute(e[i].haut);
            continue;
        }
        texte += "{" + TexteNombreSolution(e[i].bas.valeur);
        while (i + 1 < e.size() && PointsIsoles({e[i + 1]})) texte += ";" + TexteNombreSolution(e[++i].bas.valeur);
        texte += "}";
    }
    return texte;
}

}  // namespace quorvin
