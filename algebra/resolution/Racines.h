// Real roots of a polynomial of one variable of degree at most 4.
//
// Coefficients come as a dense list c0, c1, …, cd by increasing powers
// (`CoefficientsApprox`). The roots are found by the closed formulas of
// each degree (a step per degree, below), then each is polished by Newton's
// method on the given polynomial.
//
// Close roots
// -----------
// Rounding splits a multiple root: a double root comes back as two roots
// about √ε apart, or as a complex pair just off the axis, and a triple one
// about ∛ε apart (ε ≈ 5E-20 for 80-bit reals). So:
//   - a discriminant is zero when it is below kToleranceDiscriminant times
//     the size of the terms it is made of (the root scale to its degree);
//   - roots closer than kToleranceFusion × max(1, |r|) are one root, whose
//     multiplicity is the number merged; its value is then refined as a
//     simple root of the (m−1)th derivative;
//   - a critical point where |P| is below kToleranceValeurNulle times the
//     sum of the terms' magnitudes and where no root lies is a double root
//     that rounding turned into a complex pair.
// Roots that stand 1E-5 apart, as in (x−1)(x−1.00001), stay two roots;
// roots closer than about 1E-6 in relative terms count as one.
#pragma once

#include <optional>
#include <vector>

#include "algebra/polynomes/Polynomes.h"

namespace quorvin {

inline constexpr int kDegreResolubleMaximum = 4;
inline constexpr long double kToleranceFusion = 1E-6L;
inline constexpr long double kToleranceDiscriminant = 1E-14L;
inline constexpr long double kToleranceValeurNulle = 1E-12L;

using Coefficients = std::vector<long double>;

struct Racine {
    long double valeur;
    int multiplicite;
};

// The dense list of a polynomial with at most one variable, trailing zero
// coefficients (|c| < 1E-10) removed; the zero polynomial is empty. Nothing
// for several variables, a negative exponent or a degree beyond 1000.
std::optional<Coefficients> CoefficientsApprox(const Polynome<long double>& p);

long double ValeurPolynome(const Coefficients& c, long double x);
Coefficients Derivee(const Coefficients& c);

// The closed formulas, before polishing, each root repeated by its
// multiplicity (a double root twice), unsorted.
std::vector<long double> RacinesDegre1(const Coefficients& c);
std::vector<long double> RacinesDegre2(const Coefficients& c);
std::vector<long double> RacinesDegre3(const Coefficients& c);
std::vector<long double> RacinesDegre4(const Coefficients& c);
// At most 10 steps; stops when |P'| < 1E-6, when the step would make |P|
// grow, or when it is below 1E-11.
long double PolirNewton(const Coefficients& c, long double x);
// The same with P' given, for the roots of one polynomial polished in turn.
long double PolirNewton(const Coefficients& c, const Coefficients& derivee, long double x);

// The distinct real roots in increasing order with their multiplicities;
// nothing beyond degree 4 or for a non-finite coefficient. A non-zero
// constant and the zero polynomial have none.
std::optional<std::vector<Racine>> RacinesDistinctes(const Coefficients& c);
// The sorted roots, each repeated by its multiplicity.
std::optional<std::vector<long double>> RacinesApprox(const Coefficients& c);

}  // namespace quorvin
