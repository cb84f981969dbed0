// How quorvin-calcul writes the engine's values: numbers in plain decimal
// text, sentinels by their names, approximate polynomials as readable sums.
#pragma once

#include <cstdint>
#include <string>

#include "algebra/evaluation/DecompositionQ.h"
#include "algebra/evaluation/DecompositionQRac.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "algebra/resolution/Intervalles.h"

namespace quorvin {

// An extended real with up to 18 significant digits; "non_evalue",
// "non_evaluable" for the sentinels.
std::string TexteReel(long double v);
// A whole number; "indefini", "debordement", "non_entier" for the sentinels.
std::string TexteEntier(int32_t v);
std::string TexteRationnel(Rationnel r);
// "p/q", or "non_exacte", "ne_tient_pas".
std::string TexteDecompQ(const DecompositionQ& d);
// "a=… b=… alpha=…", or "non_exacte", "ne_tient_pas".
std::string TexteDecompQRac(const DecompositionQRac& d);
// "2*x^2 - x + 1", leading monomial first; "0" for the zero polynomial.
std::string TextePolynome(const Polynome<long double>& p);
// "N" when D is 1, else "(N) / (D)".
std::string TexteFraction(const FractionPolynomes<long double>& f);

// A bound or a root: "p/q" when it is a fraction of denominator at most
// kDenominateurExactMaximum within 1E-12 (relative), else up to 9
// significant digits.
inline constexpr int64_t kDenominateurExactMaximum = 10000;
std::string TexteNombreSolution(long double x);
// "]-inf;0] U {1} U ]2;3[": intervals in increasing order joined by " U ",
// consecutive points as one "{2;3}", "{}" for the empty set.
std::string TexteEnsemble(const EnsembleSolutions& e);

}  // namespace quorvin
