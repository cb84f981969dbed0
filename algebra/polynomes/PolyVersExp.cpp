/*
 * Turns exact polynomials and fractions into expression nodes. `ExpressionMonome` builds each
 * monomial, with negative coefficients pulled out into `moins`. `ExpressionDePolynome` sums the
 * monomials, walking the stored ascending order backwards so the highest term comes first.
 * `ExpressionDeFraction` wraps a numerator and denominator in a quotient, and `PolyVersExp` first
 * reads the list form.
 */
#include "algebra/polynomes/PolyVersExp.h"

#include "algebra/LectureNoeuds.h"
#include "algebra/polynomes/ListesPolynomes.h"
#include "core/Nombres.h"

namespace quorvin {

namespace {

// A coefficient written as the opposite of a positive one: a negative
// rational, or a + b√α with a and b both negative or zero.
bool EstNegatif(const CoefficientExact& c) {
    const Quadratique& v = c.valeur;
    // The numerators of both parts are compared, so −1−√2 counts as negative while 1−√2 does not;
    // zero is excluded so no `moins` of 0 is built.
    return v.a.p <= 0 && v.b.p <= 0 && !v.EstNul();
}

Alo* ExpressionMonome(const Monome<CoefficientExact>& m) {
    // A constant monomial is its number's node, sign included, with no `moins` wrapper.
    if (m.variables.empty()) return ExpressionCoefficient(m.coefficient);
    const bool negatif = EstNegatif(m.coefficient);
    const CoefficientExact c = negatif ? OpposeCoefficient(m.coefficient) : m.coefficient;
    ConstructeurListe facteurs;
    // For −x the opposite coefficient is 1 and is left out, giving `moins` of a product holding x
    // alone.
    if (!EstCoefficientUn(c)) facteurs.Ajouter(ExpressionCoefficient(c));
    for (const FacteurMonome& f : m.variables) {
        Alo* variable = CreerExp(op::var, nullptr, const_cast<symbole*>(f.variable));
        facteurs.Ajouter(f.exposant == 1 ? variable
                                         : CreerExp(op::puissance, nullptr, Liste2(variable, Entier(f.exposant))));
    }
    // A `multiplier` node is built even when only one factor remains.
    Alo* monome = CreerExp(op::multiplier, nullptr, facteurs.Resultat());
    return negatif ? CreerExp(op::moins, nullptr, Liste1(monome)) : monome;
}

}  // namespace

Alo* ExpressionDePolynome(const Polynome<CoefficientExact>& p) {
    if (p.empty()) return Entier(0);
    ConstructeurListe termes;
    // Monomials are stored ascending, so iterating in reverse writes the leading term first: 1,
    // 2x, x^2 becomes x^2+2x+1.
    for (auto m = p.rbegin(); m != p.rend(); ++m) termes.Ajouter(ExpressionMonome(*m));
    return CreerExp(op::plus, nullptr, termes.Resultat());
}

Alo* ExpressionDeFraction(const FractionPolynomes<CoefficientExact>& f) {
    Alo* numerateur = ExpressionDePolynome(f.numerateur);
    const Polynome<CoefficientExact>& d = f.denominateur;
    // Only a denominator that is exactly the constant 1 is dropped.
    if (d.size() == 1 && d[0].variables.empty() && EstCoefficientUn(d[0].coefficient)) return numerateur;
    return CreerExp(op::diviser, nullptr, Liste2(numerateur, ExpressionDePolynome(d)));
}

Alo* PolyVersExp(Alo* p) {
    const auto polynome = PolynomeExactDeListe(p);
    return polynome ? ExpressionDePolynome(*polynome) : Echec();
}

}  // namespace quorvin
