#include "algebra/polynomes/DivisionPolynomes.h"

#include <algorithm>
#include <cmath>

#include "algebra/polynomes/ListesPolynomes.h"
#include "core/Listes.h"
#include "expressions/Exps.h"

namespace quorvin {

namespace {

// How many Euclid steps the gcd may take: each lowers a degree.
constexpr int kEtapesPgcdMaximum = 1000;

// The exponent of x in a variable part; -1 when another variable is there.
int32_t ExposantSeul(const PartieVariable& v, const symbole* x) {
    int32_t e = 0;
    for (const FacteurMonome& f : v) {
        if (f.variable != x) return -1;
        e = f.exposant;
    }
    return e;
}

// Whether the product of c by 1 is c itself, as ProduitCoefficients makes
// it: a finite real, an exact rational (no longer marked decimal after it,
// since the inverse of 1 is not).
bool ParUnInchange(long double c) { return std::isfinite(c); }
bool ParUnInchange(const CoefficientExact& c) { return c.valeur.EstRationnel(); }
void ApresProduitParUn(long double&) {}
void ApresProduitParUn(CoefficientExact& c) { c.decimal = false; }

template <class C>
std::optional<Polynome<C>> Unitaire(const Polynome<C>& p) {
    if (p.empty()) return p;
    if (EstCoefficientUn(p.back().coefficient) &&
        std::all_of(p.begin(), p.end(), [](const Monome<C>& m) { return ParUnInchange(m.coefficient); })) {
        // Already monic: the scaling by 1 without the products, the zero
        // coefficients dropped as EchellePolynome drops them.
        Polynome<C> r;
        r.reserve(p.size());
        for (const Monome<C>& m : p) {
            if (EstCoefficientNul(m.coefficient)) continue;
            r.push_back(m);
            ApresProduitParUn(r.back().coefficient);
        }
        return r;
    }
    C inverse;
    if (!InverseCoefficient(p.back().coefficient, inverse)) return std::nullopt;
    return EchellePolynome(p, inverse);
}

// The division of p by q into `reste`, and into `quotient` when it is given
// (else its terms are only counted, for the size cap); false where
// QuotientPolyMultiVarMono answers nothing.
template <class C>
bool Diviser(const Polynome<C>& p, const Polynome<C>& q, Polynome<C>& reste, Polynome<C>* quotient) {
    if (q.empty()) return false;
    C inverseTete;
    if (!InverseCoefficient(q.back().coefficient, inverseTete)) return false;
    if (EstConstant(q)) {
        auto echelle = EchellePolynome(p, inverseTete);
        if (!echelle) return false;
        if (quotient != nullptr) *quotient = std::move(*echelle);
        reste.clear();
        return true;
    }
    if (q.back().variables.size() != 1) return false;
    const symbole* x = q.back().variables[0].variable;
    const int32_t c = q.back().variables[0].exposant;
    for (const Monome<C>& m : q)
        if (ExposantSeul(m.variables, x) < 0) return false;
    reste = p;
    std::size_t termes = 0;
    TamponsProduit<C> tampons;
    while (!reste.empty()) {
        const int32_t a = ExposantSeul(reste.back().variables, x);
        if (a < 0) return false;
        if (a < c) break;
        Monome<C> terme{C{}, {}};
        if (!ProduitCoefficients(reste.back().coefficient, inverseTete, terme.coefficient)) return false;
        if (a > c) terme.variables.push_back({x, a - c});
        if (!RetrancherProduitParMonome(reste, terme, q, tampons) || ++termes > kMonomesMaximum) return false;
        if (quotient != nullptr) quotient->push_back(std::move(terme));
        if (!reste.empty() && ExposantSeul(reste.back().variables, x) == a) return false;
    }
    // The terms came in decreasing degree.
    if (quotient != nullptr) std::reverse(quotient->begin(), quotient->end());
    return true;
}

}  // namespace

template <class C>
std::optional<DivisionPolynomes<C>> QuotientPolyMultiVarMono(const Polynome<C>& p, const Polynome<C>& q) {
    DivisionPolynomes<C> d;
    if (!Diviser(p, q, d.reste, &d.quotient)) return std::nullopt;
    return d;
}

template <class C>
std::optional<Polynome<C>> PgcdPoly(const Polynome<C>& p, const Polynome<C>& q) {
    Polynome<C> a = p;
    std::optional<Polynome<C>> b = Unitaire(q);
    Polynome<C> reste;
    for (int etape = 0; b && !b->empty(); ++etape) {
        if (etape >= kEtapesPgcdMaximum || !Diviser<C>(a, *b, reste, nullptr)) return std::nullopt;
        a = std::move(*b);
        b = Unitaire(reste);
    }
    return b ? Unitaire(a) : std::nullopt;
}

template std::optional<DivisionPolynomes<long double>> QuotientPolyMultiVarMono(const Polynome<long double>&,
                                                                                 const Polynome<long double>&);
template std::optional<DivisionPolynomes<CoefficientExact>> QuotientPolyMultiVarMono(
    const Polynome<CoefficientExact>&, const Polynome<CoefficientExact>&);
template std::optional<Polynome<long double>> PgcdPoly(const Polynome<long double>&, const Polynome<long double>&);
template std::optional<Polynome<CoefficientExact>> PgcdPoly(const Polynome<CoefficientExact>&,
                                                            const Polynome<CoefficientExact>&);

Alo* QuotientPolyMultiVarMono(Alo* p, Alo* q) {
    const auto a = PolynomeExactDeListe(p);
    const auto b = a ? PolynomeExactDeListe(q) : std::nullopt;
    const auto d = b ? QuotientPolyMultiVarMono(*a, *b) : std::nullopt;
    return d ? Liste2(ListeDePolynome(d->quotient), ListeDePolynome(d->reste)) : Echec();
}

Alo* PgcdPoly(Alo* p, Alo* q) {
    const auto a = PolynomeExactDeListe(p);
    const auto b = a ? PolynomeExactDeListe(q) : std::nullopt;
    const auto g = b ? PgcdPoly(*a, *b) : std::nullopt;
    return g ? ListeDePolynome(*g) : Echec();
}

}  // namespace quorvin
