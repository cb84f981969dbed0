// Kept forms shared by the nodes that keep the same small value: the
// rational decompositions (p q exact tient) of small fractions and of the
// kinds that have no value, the quadratic ones (a b α exact tient) of small
// whole a and b and of the kinds that have no value, the formal degrees
// (dn dd) of low degrees, the constant polynomial 1 of both flavours, the
// denominator of every polynomial's normal fraction, and the pairs
// (variable exponent) and the monomials of kept polynomials, for low
// exponents and small whole coefficients.
//
// They are made once and permanent (by the algebra's set-up, or when a value
// first needs them): a node that keeps one takes no list cell and no walk to
// raise it to the node's level, and the purge has nothing of it to reclaim.
// A kept form is never changed in place (a new value replaces it), so nodes
// may share it. Larger values get a list of their own, the same as a shared
// one would be.
#pragma once

#include <cstdint>

namespace quorvin {

class liste;
class symbole;

void PreparerFormesPartagees();

// (p q exact tient), with p and q already 0 unless both flags hold.
liste* ListeDecompQ(int32_t p, int32_t q, bool exact, bool tient);
// (a b α exact tient), a and b whole, as DecompQRac keeps it; nullptr unless
// |a| <= 64, |b| <= 16 and α is from 0 to 32.
liste* ListeDecompQRacEntiere(int32_t a, int32_t b, int32_t alpha);
// (0 0 -1 exact tient), a quadratic decomposition without value.
liste* ListeDecompQRacSansValeur(bool exact, bool tient);
// (dn dd).
liste* ListeDegres(int32_t numerateur, int32_t denominateur);
// The constant polynomial 1 as kept: ((1.0)) approximate, ((1)) exact.
liste* ListePolynomeUnApproche();
liste* ListePolynomeUnExact();
// (variable exponent), a factor of a monomial as kept.
liste* ListeFacteurVariable(const symbole* variable, int32_t exposant);
// The monomial c·variable^exposant as kept, (c (variable exposant)), or the
// constant (c) for a null variable, with c a decimal number (approximate) or
// a whole number (exact); nullptr unless |c| <= 64 and the exponent is
// from 1 to 8.
liste* ListeMonome(bool exact, int32_t coefficient, const symbole* variable, int32_t exposant);

}  // namespace quorvin
