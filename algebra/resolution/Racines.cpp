/*
 * Finds the real roots of a polynomial of one variable of degree at most 4, given as a dense list
 * of coefficients by increasing power. RacinesDistinctes picks the closed formula for the degree
 * and polishes each raw root by Newton's method on P. It then adds double roots that rounding hid
 * at critical points, sorts the roots, and merges close ones into one root with a multiplicity.
 * RacinesApprox expands that multiplicity back into repeated values. Degrees 2 to 4 divide out a
 * zero constant term first, and degrees 3 and 4 work on the monic polynomial after a shift that
 * removes its second-highest term.
 */
#include "algebra/resolution/Racines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Nombres.h"

namespace quorvin {

namespace {

// Caps the exponent CoefficientsApprox accepts, so that one monomial cannot force a huge resize of
// the dense list.
constexpr int32_t kDegreListeMaximum = 1000;
constexpr int kPasNewtonMaximum = 10;

// Whether d is zero beside terms of magnitude `echelle`.
bool DiscriminantNul(long double d, long double echelle) {
    // The test is relative: with echelle 1E4, any |d| up to 1E-10 counts as zero.
    return std::fabs(d) <= kToleranceDiscriminant * echelle;
}

// The magnitude of the roots of a monic polynomial with these lower
// coefficients (c0 … c(d−1)): max(1, |c(d−k)|^(1/k)).
long double EchelleRacines(const Coefficients& unitaire) {
    // The list must be non-empty. For x² − 9, unitaire = {−9, 0, 1} and d = 2: i = 0 gives 9^(1/2)
    // = 3 and i = 1 gives 0, so the scale is 3.
    const std::size_t d = unitaire.size() - 1;
    long double echelle = 1;
    for (std::size_t i = 0; i < d; ++i)
        echelle = std::max(echelle, std::pow(std::fabs(unitaire[i]), 1.0L / static_cast<long double>(d - i)));
    return echelle;
}

// Divides by the leading coefficient of c, not of the copy, so the divisor stays fixed while u's
// last entry becomes 1.
Coefficients Unitaire(const Coefficients& c) {
    Coefficients u(c);
    for (long double& x : u) x /= c.back();
    return u;
}

// 0 and the roots of c/x, when c0 is zero.
std::vector<long double> AvecZero(const Coefficients& c, std::vector<long double> (*racinesQuotient)(const Coefficients&)) {
    // Dropping c0 gives the coefficients of c/x, one degree lower. The 0 is appended last, so the
    // result is unsorted.
    std::vector<long double> r = racinesQuotient(Coefficients(c.begin() + 1, c.end()));
    r.push_back(0);
    return r;
}

bool SontProches(long double a, long double b) {
    // The difference is relative, with a floor of 1: 1000 and 1000.0005 are close (0.0005 ≤ 1E-3),
    // while near zero the bound is 1E-6 absolute.
    return std::fabs(a - b) <= kToleranceFusion * std::max(1.0L, std::max(std::fabs(a), std::fabs(b)));
}

// The sum of the magnitudes of the terms of P at x.
long double ValeurAbsolue(const Coefficients& c, long double x) {
    long double s = 0;
    // Horner's rule on |x| and |ci| gives Σ|ci|·|x|^i, the scale against which a rounded value of
    // P is judged.
    for (auto i = c.rbegin(); i != c.rend(); ++i) s = s * std::fabs(x) + std::fabs(*i);
    return s;
}

std::vector<long double> RacinesSelonDegre(const Coefficients& c) {
    // The degree is size − 1. Sizes below 2 or above 5 are filtered by RacinesDistinctes; any
    // other degree gives no roots.
    switch (c.size() - 1) {
        case 1:
            return RacinesDegre1(c);
        case 2:
            return RacinesDegre2(c);
        case 3:
            return RacinesDegre3(c);
        case 4:
            return RacinesDegre4(c);
        default:
            return {};
    }
}

// The double roots that rounding turned into a complex pair: critical
// points where P vanishes and where no root lies. The critical points are
// not sought when the degree leaves no room for a pair.
void AjouterRacinesDoublesPerdues(const Coefficients& c, const Coefficients& derivee, std::vector<long double>& racines) {
    // A lost double root adds two roots, so the search is skipped below degree 2 or when fewer
    // than two roots are missing; for example, a cubic with three roots already has none missing.
    if (c.size() < 3 || racines.size() + 2 > c.size() - 1) return;
    // This recurses through RacinesDistinctes on the derivative, one degree lower, so the
    // recursion ends by degree 1.
    const auto critiques = RacinesApprox(derivee);
    if (!critiques) return;
    for (long double x : *critiques) {
        // The check is repeated after each addition, so a quartic can gain at most two pairs.
        if (racines.size() + 2 > c.size() - 1) return;
        const bool connue = std::any_of(racines.begin(), racines.end(), [x](long double r) { return SontProches(r, x); });
        // A critical point counts only if it is not already a root and P there is negligible next
        // to the sum of its terms.
        if (!connue && std::fabs(ValeurPolynome(c, x)) <= kToleranceValeurNulle * ValeurAbsolue(c, x)) {
            racines.push_back(x);
            racines.push_back(x);
        }
    }
}

// A merged root of multiplicity m, refined as a simple root of P^(m−1).
long double Affinee(const Coefficients& c, long double moyenne, int m) {
    // A root of multiplicity m of P is a simple root of P^(m−1); for m = 3, Newton runs on the
    // second derivative, where it converges quickly.
    Coefficients derivee = c;
    for (int i = 1; i < m; ++i) derivee = Derivee(derivee);
    const long double x = PolirNewton(derivee, moyenne);
    // The Newton result is kept only if it stayed within the merge tolerance of the average;
    // otherwise the average is kept.
    return SontProches(x, moyenne) ? x : moyenne;
}

}  // namespace

// Every monomial must carry at most one variable, the same one across all monomials; monomials
// with no variable go to exponent 0. Coefficients are summed by exponent, so repeated monomials
// add up.
std::optional<Coefficients> CoefficientsApprox(const Polynome<long double>& p) {
    Coefficients c;
    const symbole* variable = nullptr;
    for (const Monome<long double>& m : p) {
        if (m.variables.size() > 1) return std::nullopt;
        int32_t exposant = 0;
        if (!m.variables.empty()) {
            if (variable != nullptr && m.variables[0].variable != variable) return std::nullopt;
            variable = m.variables[0].variable;
            exposant = m.variables[0].exposant;
        }
        if (exposant < 0 || exposant > kDegreListeMaximum || !std::isfinite(m.coefficient)) return std::nullopt;
        // The list is grown with zeros up to this exponent, so any gaps between powers are filled.
        if (c.size() <= static_cast<std::size_t>(exposant)) c.resize(static_cast<std::size_t>(exposant) + 1, 0.0L);
        c[static_cast<std::size_t>(exposant)] += m.coefficient;
    }
    while (!c.empty() && EstNul(c.back())) c.pop_back();
    return c;
}

long double ValeurPolynome(const Coefficients& c, long double x) {
    long double v = 0;
    // Horner's rule from the highest power: for {1, 0, 2} at x = 3, v goes 2, then 6, then 19.
    for (auto i = c.rbegin(); i != c.rend(); ++i) v = v * x + *i;
    return v;
}

Coefficients Derivee(const Coefficients& c) {
    Coefficients d;
    // The term ci·x^i becomes i·ci·x^(i−1); the constant is dropped, so a list of size 0 or 1
    // gives an empty derivative.
    for (std::size_t i = 1; i < c.size(); ++i) d.push_back(c[i] * static_cast<long double>(i));
    return d;
}

std::vector<long double> RacinesDegre1(const Coefficients& c) { return {-c[0] / c[1]}; }

std::vector<long double> RacinesDegre2(const Coefficients& c) {
    if (EstNul(c[0])) return AvecZero(c, RacinesDegre1);
    const long double b2 = c[1] * c[1];
    const long double ac4 = 4 * c[0] * c[2];
    const long double d = b2 - ac4;
    // The discriminant is judged against max(b², |4ac|); a tangent case returns the vertex twice.
    // For x² − 2x + 1, b² = 4ac = 4 and d = 0, giving {1, 1}.
    if (DiscriminantNul(d, std::max(b2, std::fabs(ac4)))) return {-c[1] / (2 * c[2]), -c[1] / (2 * c[2])};
    // A negative discriminant means a complex pair; RacinesDistinctes may still recover a
    // near-double root from the critical points.
    if (d < 0) return {};
    // The root of larger magnitude first, the other from the product c0/c2,
    // so that neither loses digits to a cancellation.
    const long double q = -(c[1] + std::copysign(std::sqrt(d), c[1])) / 2;
    // For x² − 3x + 2, d = 1 and q = −(−3 − 1)/2 = 2, so the roots are 2/1 = 2 and 2/2 = 1.
    return {q / c[2], c[0] / q};
}

std::vector<long double> RacinesDegre3(const Coefficients& c) {
    if (EstNul(c[0])) return AvecZero(c, RacinesDegre2);
    const Coefficients u = Unitaire(c);
    const long double a = u[2], b = u[1], k = u[0];
    // p scales as s² and q as s³, hence the powers of s in the tolerances below.
    const long double s = EchelleRacines(u);
    // x = t − a/3 gives t³ + p·t + q.
    const long double p = b - a * a / 3;
    const long double q = 2 * a * a * a / 27 - a * b / 3 + k;
    const long double decalage = -a / 3;
    // When both p and q vanish, t³ = 0 and a/3 gives a triple root at −a/3.
    if (std::fabs(p) <= kToleranceValeurNulle * s * s && std::fabs(q) <= kToleranceValeurNulle * s * s * s)
        return {decalage, decalage, decalage};
    const long double q2 = q * q / 4, p3 = p * p * p / 27;
    const long double d = q2 + p3;
    // A zero discriminant gives a simple and a double root. For t³ − 3t + 2 (p = −3, q = 2): q2 =
    // 1, p3 = −1 and d = 0, so simple = −2 and double = 1.
    if (DiscriminantNul(d, std::max(q2, std::fabs(p3)))) {
        const long double simple = 3 * q / p, double_ = -3 * q / (2 * p);
        return {simple + decalage, double_ + decalage, double_ + decalage};
    }
    if (d > 0) {
        // u³ takes the sign of −q/2, so adding √d does not cancel digits; the single real root is
        // then t = m − p/(3m).
        const long double u3 = -q / 2 + std::copysign(std::sqrt(d), -q / 2);
        const long double m = std::cbrt(u3);
        return {m - p / (3 * m) + decalage};
    }
    // Here d < 0 forces p < 0, so the square roots are real. The clamp keeps rounding from pushing
    // the cosine outside the domain of acos.
    const long double rayon = 2 * std::sqrt(-p / 3);
    const long double cosinus = std::clamp(3 * q / (2 * p) * std::sqrt(-3 / p), -1.0L, 1.0L);
    const long double angle = std::acos(cosinus) / 3;
    constexpr long double tiers = 2 * std::numbers::pi_v<long double> / 3;
    // The three roots are rayon·cos(angle − 2πk/3) for k = 0, 1, 2, each shifted back by −a/3.
    return {rayon * std::cos(angle) + decalage, rayon * std::cos(angle - tiers) + decalage,
            rayon * std::cos(angle - 2 * tiers) + decalage};
}

std::vector<long double> RacinesDegre4(const Coefficients& c) {
    if (EstNul(c[0])) return AvecZero(c, RacinesDegre3);
    const Coefficients u = Unitaire(c);
    const long double a = u[3], b = u[2], k = u[1], d = u[0];
    const long double s = EchelleRacines(u);
    // x = y − a/4 gives y⁴ + p·y² + q·y + r.
    const long double p = b - 3 * a * a / 8;
    const long double q = k - a * b / 2 + a * a * a / 8;
    const long double r = d - a * k / 4 + a * a * b / 16 - 3 * a * a * a * a / 256;
    const long double decalage = -a / 4;
    std::vector<long double> y;
    // When q is negligible at the scale s³, the quartic is taken as quadratic in y².
    if (std::fabs(q) <= kToleranceValeurNulle * s * s * s) {
        // Biquadratic: z² + p·z + r with z = y².
        for (long double z : RacinesDegre2({r, p, 1})) {
            // z ≈ 0 gives a double root at y = 0, a negative z gives no real y, and a z returned
            // twice gives each ±√z twice.
            if (std::fabs(z) <= kToleranceValeurNulle * s * s) {
                y.insert(y.end(), {0, 0});
            } else if (z > 0) {
                y.push_back(std::sqrt(z));
                y.push_back(-std::sqrt(z));
            }
        }
    } else {
        // (y² + m)² = (2m − p)·y² − q·y + m² − r is a square when
        // 8m³ − 4p·m² − 8r·m + 4p·r − q² = 0; its largest root makes 2m − p > 0.
        const std::vector<long double> resolvante = RacinesDegre3({4 * p * r - q * q, -8 * r, -4 * p, 8});
        // The resolvent always yields at least one root: Cardano's case gives one, and the others
        // give three or include 0.
        const long double m = *std::max_element(resolvante.begin(), resolvante.end());
        const long double racine = std::sqrt(std::max(0.0L, 2 * m - p));
        // A zero racine would divide by zero in the two quadratics below, so no roots are
        // returned.
        if (racine == 0) return {};
        // y⁴ + p·y² + q·y + r factors as (y² + racine·y + m − q/(2·racine))·(y² − racine·y + m +
        // q/(2·racine)).
        for (long double z : RacinesDegre2({m - q / (2 * racine), racine, 1})) y.push_back(z);
        for (long double z : RacinesDegre2({m + q / (2 * racine), -racine, 1})) y.push_back(z);
    }
    // Undoes the shift y = x + a/4.
    for (long double& z : y) z += decalage;
    return y;
}

long double PolirNewton(const Coefficients& c, long double x) { return PolirNewton(c, Derivee(c), x); }

long double PolirNewton(const Coefficients& c, const Coefficients& derivee, long double x) {
    long double valeur = ValeurPolynome(c, x);
    for (int i = 0; i < kPasNewtonMaximum; ++i) {
        const long double pente = ValeurPolynome(derivee, x);
        // A near-flat slope would throw the step far away, so iteration stops there.
        if (std::fabs(pente) < 1E-6L) break;
        const long double suivant = x - valeur / pente;
        const long double valeurSuivante = ValeurPolynome(c, suivant);
        // A non-finite step, or one that makes |P| larger, is rejected and the current x is kept.
        if (!std::isfinite(suivant) || std::fabs(valeurSuivante) > std::fabs(valeur)) break;
        // fini is computed before x is updated, so the final small step is still taken.
        const bool fini = std::fabs(suivant - x) < 1E-11L;
        x = suivant;
        valeur = valeurSuivante;
        if (fini) break;
    }
    return x;
}

std::optional<std::vector<Racine>> RacinesDistinctes(const Coefficients& c) {
    if (c.size() > static_cast<std::size_t>(kDegreResolubleMaximum) + 1) return std::nullopt;
    if (!std::all_of(c.begin(), c.end(), [](long double x) { return std::isfinite(x); })) return std::nullopt;
    // An empty list (the zero polynomial) or a constant has no roots.
    if (c.size() < 2) return std::vector<Racine>{};
    std::vector<long double> brutes = RacinesSelonDegre(c);
    const Coefficients derivee = Derivee(c);
    // The derivative is computed once and shared by every polishing call.
    for (long double& x : brutes) x = PolirNewton(c, derivee, x);
    AjouterRacinesDoublesPerdues(c, derivee, brutes);
    // Sorting makes close roots neighbours, which the merging loop below relies on.
    std::sort(brutes.begin(), brutes.end());
    std::vector<Racine> racines;
    for (std::size_t i = 0; i < brutes.size();) {
        std::size_t j = i + 1;
        long double somme = brutes[i];
        while (j < brutes.size() && SontProches(brutes[j - 1], brutes[j])) somme += brutes[j++];
        const int m = static_cast<int>(j - i);
        const long double moyenne = somme / static_cast<long double>(m);
        // A single root keeps its polished value; a merged root is refined from the average of its
        // group.
        racines.push_back({m == 1 ? brutes[i] : Affinee(c, moyenne, m), m});
        i = j;
    }
    // Any non-finite root makes the whole answer fail.
    if (!std::all_of(racines.begin(), racines.end(), [](const Racine& r) { return std::isfinite(r.valeur); }))
        return std::nullopt;
    return racines;
}

std::optional<std::vector<long double>> RacinesApprox(const Coefficients& c) {
    const auto distinctes = RacinesDistinctes(c);
    if (!distinctes) return std::nullopt;
    std::vector<long double> r;
    // Each value is inserted multiplicite times.
    for (const Racine& x : *distinctes) r.insert(r.end(), static_cast<std::size_t>(x.multiplicite), x.valeur);
    return r;
}

}  // namespace quorvin
