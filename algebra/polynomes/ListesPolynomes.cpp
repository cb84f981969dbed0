/*
 * Converts polynomials between vector form and the list form kept on nodes, for both long double
 * and exact coefficients. A list holds one sublist per monomial: its coefficient first, then one
 * (variable exponent) pair per variable. EnListe writes the polynomial 1 and small monomials in
 * one variable as shared lists and builds the others afresh. DeListe reads any list back and fails
 * on a malformed one.
 */
#include "algebra/polynomes/ListesPolynomes.h"

#include <type_traits>

#include "algebra/evaluation/DecompositionQRac.h"
#include "algebra/FormesPartagees.h"
#include "algebra/evaluation/EcrituresNombres.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/atomes.h"

namespace quorvin {

namespace {

// An approximate coefficient is always written as a decimal, even when whole; reading accepts
// whole numbers and decimals.
Alo* CoefficientEnListe(long double c) { return Decimal(c); }

liste* ListeUn(long double) { return ListePolynomeUnApproche(); }
liste* ListeUn(const CoefficientExact&) { return ListePolynomeUnExact(); }
// An exact coefficient may be a node: it is built with the cells of the
// current level, whatever level the list's own cells are taken at.
Alo* CoefficientEnListe(const CoefficientExact& c) {
    CellulesAuNiveau niveauCourant(0);
    return ExpressionCoefficient(c);
}

std::optional<long double> CoefficientDeListe(Alo* x, long double) {
    if (EstEntier(x)) return ValeurEntiere(x);
    if (EstDecimal(x)) return ValeurDecimale(x);
    return std::nullopt;
}

std::optional<CoefficientExact> CoefficientDeListe(Alo* x, const CoefficientExact&) {
    return CoefficientDeExpression(x);
}

// A coefficient's whole value, if it has one.
std::optional<int32_t> CoefficientEntier(long double c) {
    // Only values within ±1E9 that survive a round trip through int32_t count as whole, so 2.5 and
    // 3E9 give nothing. The range test comes first because casting an out-of-range value is
    // undefined; a NaN fails it too.
    if (!(c >= -1E9L && c <= 1E9L) || c != static_cast<long double>(static_cast<int32_t>(c))) return std::nullopt;
    return static_cast<int32_t>(c);
}
std::optional<int32_t> CoefficientEntier(const CoefficientExact& c) {
    // Only a rational value with denominator 1 counts as whole.
    if (!c.valeur.EstRationnel() || c.valeur.a.q != 1) return std::nullopt;
    return c.valeur.a.p;
}

// The shared list of a monomial of one variable or none with a small whole
// coefficient; nullptr for any other.
template <class C>
liste* MonomePartage(const Monome<C>& m) {
    // A monomial in several variables, or one whose coefficient is not whole, gets a list of its
    // own. The exact flag picks the family of shared lists, and a constant is passed with no
    // variable and exponent 1.
    if (m.variables.size() > 1) return nullptr;
    const auto c = CoefficientEntier(m.coefficient);
    if (!c) return nullptr;
    const bool exact = std::is_same_v<C, CoefficientExact>;
    if (m.variables.empty()) return ListeMonome(exact, *c, nullptr, 1);
    return ListeMonome(exact, *c, m.variables[0].variable, m.variables[0].exposant);
}

template <class C>
liste* EnListe(const Polynome<C>& p) {
    // The polynomial 1 becomes the shared list for its coefficient type.
    if (p.size() == 1 && p[0].variables.empty() && EstCoefficientUn(p[0].coefficient)) return ListeUn(C{});
    ConstructeurListe monomes;
    for (const Monome<C>& m : p) {
        if (liste* partage = MonomePartage(m)) {
            monomes.Ajouter(partage);
            continue;
        }
        ConstructeurListe monome;
        monome.Ajouter(CoefficientEnListe(m.coefficient));
        for (const FacteurMonome& f : m.variables)
            monome.Ajouter(ListeFacteurVariable(f.variable, f.exposant));
        monomes.Ajouter(monome.Resultat());
    }
    return monomes.Resultat();
}

template <class C>
std::optional<Polynome<C>> DeListe(Alo* l) {
    Polynome<C> p;
    // The empty list (nullptr) reads as the zero polynomial. A list ending in anything other than
    // nullptr, and any other non-list, fails at the final check.
    if (EstListe(l)) p.reserve(static_cast<std::size_t>(Longueur(static_cast<liste*>(l))));
    for (; EstListe(l); l = Reste(l)) {
        Alo* monome = Premier(l);
        if (!EstListe(monome)) return std::nullopt;
        const auto coefficient = CoefficientDeListe(Premier(monome), C{});
        if (!coefficient) return std::nullopt;
        Monome<C> m{*coefficient, {}};
        for (Alo* f = Reste(monome); EstListe(f); f = Reste(f)) {
            Alo* variable = PremierDuPremier(f);
            Alo* exposant = Second(Premier(f));
            // Each factor must pair a symbol with a whole exponent; anything else makes the whole
            // read fail.
            if (!EstSymbole(variable) || !EstEntier(exposant)) return std::nullopt;
            m.variables.push_back({static_cast<symbole*>(variable), ValeurEntiere(exposant)});
        }
        p.push_back(std::move(m));
    }
    if (l != nullptr) return std::nullopt;
    return p;
}

}  // namespace

liste* ListeDePolynome(const Polynome<long double>& p) { return EnListe(p); }
liste* ListeDePolynome(const Polynome<CoefficientExact>& p) { return EnListe(p); }
std::optional<Polynome<long double>> PolynomeApproxDeListe(Alo* l) { return DeListe<long double>(l); }
std::optional<Polynome<CoefficientExact>> PolynomeExactDeListe(Alo* l) { return DeListe<CoefficientExact>(l); }

Alo* ExpressionCoefficient(const CoefficientExact& c) {
    // A rational value with the decimal mark is written as a decimal when ExpressionDecimale can
    // do so. Otherwise, and for any value with a root part, it is written as a quadratic
    // expression.
    if (c.decimal && c.valeur.EstRationnel())
        if (Alo* decimal = ExpressionDecimale(c.valeur.a)) return decimal;
    return ExpressionQuadratique(c.valeur);
}

std::optional<CoefficientExact> CoefficientDeExpression(Alo* e) {
    const DecompositionQRac d = DecompQRac(e);
    if (!d.Connue()) return std::nullopt;
    // The decimal mark comes from how e is written, as EcritureDecimale reports it.
    return CoefficientExact{d.valeur, EcritureDecimale(e)};
}

}  // namespace quorvin
