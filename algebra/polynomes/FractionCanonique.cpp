/*
 * Reduces a node's exact normal fraction by the gcd of its numerator and denominator, and keeps
 * the result on the node as an expression. FractionCanonique reads the kept value, or else calls
 * FractionReduite. FractionReduite takes the fraction from FractionExacteDe, divides both parts by
 * PgcdPoly's result through QuotientPolyMultiVarMono, and normalises again.
 */
#include "algebra/polynomes/FractionCanonique.h"

#include "algebra/LectureNoeuds.h"
#include "algebra/polynomes/DivisionPolynomes.h"
#include "algebra/polynomes/PolyVersExp.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

std::optional<FractionPolynomes<CoefficientExact>> FractionReduite(Alo* e) {
    auto f = FractionExacteDe(e);
    // A polynomial has nothing to cancel: its normal denominator is 1.
    if (!f || EstConstant(f->denominateur) || (EstExpression(e) && e->Variable() == sym::multiVar)) return f;
    const auto g = PgcdPoly(f->numerateur, f->denominateur);
    if (!g) return std::nullopt;
    // A constant gcd means there is no common factor, so the fraction is returned as it was.
    if (EstConstant(*g)) return f;
    const auto n = QuotientPolyMultiVarMono(f->numerateur, *g);
    const auto d = n ? QuotientPolyMultiVarMono(f->denominateur, *g) : std::nullopt;
    if (!d) return std::nullopt;
    // A nonzero remainder leaves the fraction unreduced rather than making it fail.
    if (!n->reste.empty() || !d->reste.empty()) return f;
    return NormaliserFractionExacte({n->quotient, d->quotient});
}

Alo* FractionCanonique(Alo* e) {
    ExpNonEnt* n = CommeExp(e);
    // The failure value is kept too, so a node whose reduction fails is not computed again.
    if (Alo* memo = n != nullptr ? get_prop(n, sym::FractionCanonique) : nullptr) return memo;
    const auto f = FractionReduite(e);
    Alo* canonique = f ? ExpressionDeFraction(*f) : Echec();
    if (n != nullptr) put_prop(n, canonique, sym::FractionCanonique);
    return canonique;
}

}  // namespace quorvin
