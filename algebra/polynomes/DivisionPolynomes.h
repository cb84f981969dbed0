// Division of polynomials by a polynomial in one variable, and the gcd of
// two polynomials by Euclid's algorithm on these remainders.
#pragma once

#include <optional>

#include "algebra/polynomes/Polynomes.h"
#include "core/Alos.h"

namespace quorvin {

template <class C>
struct DivisionPolynomes {
    Polynome<C> quotient;
    Polynome<C> reste;
};

// p = quotient·q + reste, by the leading monomials (the last ones): while
// the degree a of p's leading monomial in q's variable is at least q's
// degree c, the term (lead p / lead q)·x^(a−c) joins the quotient and p
// loses term·q. A constant q divides every coefficient. Nothing when q is
// the zero polynomial or not in one variable, when p's leading monomial
// holds another variable ("pas même variable"), when a step leaves the
// degree as it was ("pas de diminution du degré"; a leading coefficient
// zero within 1E-10 is dropped first), or on overflow.
template <class C>
std::optional<DivisionPolynomes<C>> QuotientPolyMultiVarMono(const Polynome<C>& p, const Polynome<C>& q);

// The monic gcd; nothing when a division fails.
template <class C>
std::optional<Polynome<C>> PgcdPoly(const Polynome<C>& p, const Polynome<C>& q);

// The same on exact polynomials in list form: the list (quotient reste),
// the gcd; the failure value when they cannot be computed.
Alo* QuotientPolyMultiVarMono(Alo* p, Alo* q);
Alo* PgcdPoly(Alo* p, Alo* q);

}  // namespace quorvin
