// Polynomials in several variables, and their arithmetic.
//
// Design note
// -----------
// Kept on nodes, a polynomial is a list of monomials; a monomial is its
// coefficient followed by one pair (variable name, exponent) per variable,
// the pairs in the order `Inf` of the names (alphabetical by key) and the
// exponents positive; no two monomials have the same variable part, none has
// a zero coefficient, the zero polynomial is the empty list. Monomials are
// sorted by the monomial order:
//
//   1. the smaller total degree first;
//   2. then the pairs compared in turn: the same variable with different
//      exponents, the smaller exponent first; different variables, the pair
//      whose variable comes later in `Inf` first;
//   3. when one variable part is a prefix of the other, the shorter first.
//
// So 1, y, x, y², xy, x² in that order; the last monomial leads.
//
// Computations work on `Polynome<C>`, the same data in vectors, with C
// either an approximate coefficient (long double, zero below 1E-10 in
// magnitude) or an exact one (CoefficientsPolynomes.h). Every operation
// answers nothing when a coefficient overflows or when the result passes
// the size caps below: an exponent beyond the 32-bit range, more than
// kMonomesMaximum monomials, a product of more than kTravailProduitMaximum
// pairs of monomials. So (x−1)^999999999 fails at once instead of filling
// the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "algebra/polynomes/AllocateurMonomes.h"
#include "algebra/polynomes/CoefficientsPolynomes.h"
#include "algebra/polynomes/PartieVariable.h"

namespace quorvin {

class symbole;

inline constexpr std::size_t kMonomesMaximum = 1000;
inline constexpr std::size_t kTravailProduitMaximum = 4096;


template <class C>
struct Monome {
    C coefficient;
    PartieVariable variables;
};

template <class C>
using Polynome = std::vector<Monome<C>, AllocateurMonomes<Monome<C>>>;

// The order `Inf` of two variable names.
bool VariableAvant(const symbole* a, const symbole* b);
// Negative when a comes first in the monomial order, 0 for the same part.
int ComparerPartiesVariables(const PartieVariable& a, const PartieVariable& b);
int64_t DegreTotal(const PartieVariable& v);

template <class C>
Polynome<C> PolynomeConstant(const C& c);
template <class C>
Polynome<C> PolynomeVariable(const symbole* variable);

template <class C>
std::optional<Polynome<C>> SommePolynomes(const Polynome<C>& p, const Polynome<C>& q);
template <class C>
std::optional<Polynome<C>> ProduitPolynomes(const Polynome<C>& p, const Polynome<C>& q);
// m·p, the same as the product of the polynomial of m by p, without sorting
// again when the products keep p's order, as they do for one variable.
template <class C>
std::optional<Polynome<C>> ProduitParMonome(const Monome<C>& m, const Polynome<C>& p);
// The working storage of RetrancherProduitParMonome, kept from one call to
// the next, so that a division allocates only at its start.
template <class C>
struct TamponsProduit {
    Polynome<C> produit;
    Polynome<C> somme;
};
// p − m·q in p, as SommePolynomes(p, OpposePolynome(m·q)); false where that
// answers nothing (p is then unspecified).
template <class C>
bool RetrancherProduitParMonome(Polynome<C>& p, const Monome<C>& m, const Polynome<C>& q, TamponsProduit<C>& t);
// p^n for a natural n, by squaring (p^0 is 1).
template <class C>
std::optional<Polynome<C>> PuissancePolynome(const Polynome<C>& p, int32_t n);
template <class C>
std::optional<Polynome<C>> EchellePolynome(const Polynome<C>& p, const C& c);
// −p; a polynomial handed over is negated in place.
template <class C>
Polynome<C> OpposePolynome(Polynome<C> p);

// Whether p has no variable (the zero polynomial included).
template <class C>
bool EstConstant(const Polynome<C>& p);

}  // namespace quorvin
