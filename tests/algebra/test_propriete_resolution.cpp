// Properties of solving on random input: polynomials built from chosen
// roots (degree at most 4, whole and rational roots, multiplicities, now and
// then a factor without real root) give exactly the expected sets for
// P = 0, P < 0 and P >= 0; systems of 2 and 3 equations built from a chosen
// solution give that solution back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "algebra/polynomes/ListesPolynomes.h"
#include "algebra/resolution/EcritureEnsembles.h"
#include "algebra/resolution/SolutionIntervalles.h"
#include "algebra/resolution/SystemesLineaires.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "expressions/Exps.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

// The same pair p/q also serves as one coordinate of a system's chosen solution, with multiplicity
// 1.
struct RacineChoisie {
    int p, q;  // the root p/q, q > 0
    int multiplicite;
    long double Valeur() const { return static_cast<long double>(p) / q; }
};

class Tirages {
public:
    explicit Tirages(unsigned graine) : hasard_(graine) {}
    // Both bounds are inclusive.
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard_); }

private:
    std::mt19937 hasard_;
};

struct PolynomeChoisi {
    std::string texte;
    std::vector<RacineChoisie> racines;  // in increasing order
    // 1 or -1, the sign of the drawn coefficient in front of the factors.
    int signeDominant;
    bool facteurSansRacine;
};

// The degree is 1 to 4. When it is at least 2, a quarter of the draws spend 2 of it on x^2+x+1 and
// leave 0 to 2 for chosen roots. Multiplicities are drawn from 1 to the remaining degree, so the
// roots use it up exactly.
PolynomeChoisi Tirer(Tirages& t) {
    PolynomeChoisi c;
    int degre = t.Entre(1, 4);
    c.facteurSansRacine = degre >= 2 && t.Entre(0, 3) == 0;
    if (c.facteurSansRacine) degre -= 2;
    const int dominant = t.Entre(1, 3) * (t.Entre(0, 1) == 0 ? 1 : -1);
    c.signeDominant = dominant > 0 ? 1 : -1;
    c.texte = std::to_string(dominant);
    while (degre > 0) {
        // p is -6 to 6. q is 1 with probability 2/3, otherwise 2 to 4, and the pair is not
        // reduced.
        RacineChoisie r{t.Entre(-6, 6), t.Entre(0, 2) == 0 ? t.Entre(2, 4) : 1, t.Entre(1, degre)};
        const bool deja = std::any_of(c.racines.begin(), c.racines.end(),
                                      [&](const RacineChoisie& x) { return x.p * r.q == r.p * x.q; });
        // Equal values are compared by cross-multiplication and redrawn, so 2/4 is rejected after
        // 1/2 and the stored values stay distinct.
        if (deja) continue;
        degre -= r.multiplicite;
        c.racines.push_back(r);
        // (q·x − p)^m
        c.texte += "(" + (r.q == 1 ? std::string() : std::to_string(r.q)) + "x" + (r.p < 0 ? "+" : "-") +
                   std::to_string(std::abs(r.p)) + ")^" + std::to_string(r.multiplicite);
    }
    // x^2+x+1 has discriminant -3 and is positive everywhere, so it changes neither the roots nor
    // the signs.
    if (c.facteurSansRacine) c.texte += "(x^2+x+1)";
    // (q·x − p) has the sign of (x − p/q): the leading sign is that of the
    // chosen coefficient.
    std::sort(c.racines.begin(), c.racines.end(),
              [](const RacineChoisie& a, const RacineChoisie& b) { return a.Valeur() < b.Valeur(); });
    // Example: coefficient -2 with root 1/2 once gives "-2(2x-1)^1", then sorted by value for
    // Attendre.
    return c;
}

// {P = 0}, {P < 0}, {P >= 0} from the chosen roots.
struct Attendus {
    EnsembleSolutions nul, negatif, positifOuNul;
};

Attendus Attendre(const PolynomeChoisi& c) {
    Attendus a;
    int degre = 0;
    for (const RacineChoisie& r : c.racines) degre += r.multiplicite;
    // Left of every root P has the sign of dominant·(-1)^degree, so it is negative when exactly
    // one of "negative coefficient" and "odd degree" holds. The rootless factor is left out of the
    // degree.
    bool negatif = (c.signeDominant < 0) != (degre % 2 == 1);
    Borne debut = BorneInfinie();
    std::vector<IntervalleReel> negatifs;
    for (const RacineChoisie& r : c.racines) {
        a.nul.push_back(Point(r.Valeur()));
        // Open bounds, so the roots themselves are never in the negative set.
        if (negatif) negatifs.push_back({debut, BorneFinie(r.Valeur(), false)});
        // The sign changes only across roots of odd multiplicity. Across a double root such as
        // (x-1)^2 it stays the same.
        if (r.multiplicite % 2 == 1) negatif = !negatif;
        debut = BorneFinie(r.Valeur(), false);
    }
    if (negatif) negatifs.push_back({debut, BorneInfinie()});
    a.negatif = Normaliser(negatifs);
    // As a complement of a set of open pieces, the result contains every root.
    a.positifOuNul = Complementaire(a.negatif);
    return a;
}

class ProprieteResolution : public test::TestAlgebre {};

TEST_F(ProprieteResolution, PolynomesDeRacinesChoisies) {
    Tirages t(20261216);
    for (int cas = 0; cas < 300; ++cas) {
        const PolynomeChoisi c = Tirer(t);
        const Attendus a = Attendre(c);
        const struct {
            const char* op;
            const EnsembleSolutions& attendu;
        } relations[] = {{"=0", a.nul}, {"<0", a.negatif}, {">=0", a.positifOuNul}};
        for (const auto& r : relations) {
            const std::string texte = c.texte + r.op;
            const auto s = SolutionsDe(Formule(texte));
            // Without a solution set, the test stops here.
            ASSERT_TRUE(s) << texte;
            EXPECT_TRUE(MemesEnsembles(*s, r.attendu))
                << texte << " donne " << TexteEnsemble(*s) << " au lieu de " << TexteEnsemble(r.attendu);
        }
    }
}

// Σ a_ij·x_j = b_i written as typed, with the chosen solution.
std::string Equation(const std::vector<int>& a, const std::vector<RacineChoisie>& solution) {
    // At most three unknowns.
    static const char* const noms[] = {"x", "y", "z"};
    std::string texte;
    long double droite = 0;
    int denominateur = 1;
    // The denominator is the product of every q, not only those used here. With q values 2 and 3
    // it is 6, so droite·6 is a whole number.
    for (const RacineChoisie& s : solution) denominateur *= s.q;
    for (std::size_t j = 0; j < a.size(); ++j) {
        texte += (a[j] < 0 ? "-" : (j > 0 ? "+" : "")) + std::to_string(std::abs(a[j])) + noms[j];
        droite += a[j] * solution[j].Valeur();
    }
    // The right side as an exact fraction over the product of denominators.
    const long long numerateur = std::llround(droite * denominateur);
    return texte + "=" + std::to_string(numerateur) + "/" + std::to_string(denominateur);
}

TEST_F(ProprieteResolution, SystemesDeSolutionChoisie) {
    Tirages t(16122026);
    int resolus = 0;
    for (int cas = 0; cas < 200; ++cas) {
        const int n = t.Entre(2, 3);
        std::vector<RacineChoisie> solution;
        // Each coordinate is p/q with p from -9 to 9 and q from 1 to 3.
        for (int j = 0; j < n; ++j) solution.push_back({t.Entre(-9, 9), t.Entre(1, 3), 1});
        std::vector<std::vector<int>> a(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n)));
        for (auto& ligne : a)
            for (int& x : ligne) x = t.Entre(-5, 5);
        // Cofactor expansion in long long. With entries of at most 5 the terms stay small.
        const long long det = n == 2 ? static_cast<long long>(a[0][0]) * a[1][1] - static_cast<long long>(a[0][1]) * a[1][0]
                                     : static_cast<long long>(a[0][0]) * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                                           static_cast<long long>(a[0][1]) * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                                           static_cast<long long>(a[0][2]) * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        // Singular matrices are skipped and not counted as solved.
        if (det == 0) continue;
        std::string texte;
        for (const auto& ligne : a) texte += (texte.empty() ? "" : " et ") + Equation(ligne, solution);
        Alo* f = FormeCanoSystEqLineaire(Formule(texte));
        ASSERT_NE(f, Echec()) << texte;
        ASSERT_TRUE(EstListe(f)) << texte;
        // The list is a leading 0 followed by one reduced equation per variable, taken in the
        // order of solution.
        EXPECT_EQ(ValeurEntiere(Premier(f)), 0) << texte;
        ASSERT_EQ(Longueur(Reste(f)), n) << texte;
        int j = 0;
        for (Alo* r = Reste(f); EstListe(r); r = Reste(r), ++j) {
            // The reduced equation of the jth variable: v − s_j, its constant first.
            const auto p = PolynomeApproxDeListe(Premier(r));
            ASSERT_TRUE(p) << texte;
            // The constant is the first monomial when it has no variable, otherwise 0. For v - s_j
            // it is -s_j.
            const long double constante = p->front().variables.empty() ? p->front().coefficient : 0;
            EXPECT_NEAR(static_cast<double>(-constante), static_cast<double>(solution[static_cast<std::size_t>(j)].Valeur()), 1E-9)
                << texte;
        }
        ++resolus;
    }
    // At least 150 of the 200 draws must be determinate and solved.
    EXPECT_GT(resolus, 150);
}

}  // namespace
}  // namespace quorvin
