// Exact numbers written as expressions: fractions, decimal numbers and
// quadratic irrationals, in the forms the reader builds from typed text.
#pragma once

#include <optional>
#include <string>

#include "algebra/evaluation/NombresExacts.h"
#include "core/Alos.h"

namespace quorvin {

// A whole number, or the quotient p/q written with `diviser`, a negative
// value as `moins` of the positive one.
Alo* ExpressionRationnel(Rationnel r);
// The digits of the decimal writing of a fraction p/q that is not whole,
// found by long division: they exist exactly when q has no prime factor
// other than 2 and 5.
struct ChiffresDecimaux {
    std::string entiers;  // of |p/q|
    std::string decimales;
    bool negatif = false;
};
std::optional<ChiffresDecimaux> ChiffresDecimauxDe(Rationnel r);
// The decimal writing of p/q (a `Dec` number of those digits, `moins` of one
// for a negative value, a whole number when q is 1); null when there is
// none.
Alo* ExpressionDecimale(Rationnel r);
// a + b√α: the rational part first, then the radical one (√α, p√α, √α/q or
// p√α/q, with `moins` for a negative b); a rational x as ExpressionRationnel.
Alo* ExpressionQuadratique(const Quadratique& x);

// Whether the expression can be written as a decimal number: whole numbers,
// digits, digit strings and decimals can; an expression of the failure type,
// a quotient or a root cannot; a power can when its base can and its
// exponent is not negative; any other node when all its arguments can.
bool EcritureDecimale(Alo* e);

}  // namespace quorvin
