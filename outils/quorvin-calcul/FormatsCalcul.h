// How quorvin-calcul writes the engine's values: numbers in plain decimal
// text, sentinels by their names, approximate polynomials as readable sums.
#pragma once

#include <cstdint>
#include <string>

#include "algebra/evaluation/DecompositionQ.h"
#include "algebra/evaluation/DecompositionQRac.h"
#include "algebra/polynomes/FractionsNormales.h"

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

}  // namespace quorvin
