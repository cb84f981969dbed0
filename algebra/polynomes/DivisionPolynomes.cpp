#include "algebra/polynomes/DivisionPolynomes.h"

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

template <class C>
std::optional<Polynome<C>> Unitaire(const Polynome<C>& p) {
    if (p.empty()) return p;
    C inverse;
    if (!InverseCoefficient(p.back().coefficient, inverse)) return std::nullopt;
    return EchellePolynome(p, inverse);
}

}  // namespace

template <class C>
std::optional<DivisionPolynomes<C>> QuotientPolyMultiVarMono(const Polynome<C>& p, const Polynome<C>& q) {
    if (q.empty()) return std::nullopt;
    C inverseTete;
    if (!InverseCoefficient(q.back().coefficient, inverseTete)) return std::nullopt;
    if (EstConstant(q)) {
        auto quotient = EchellePolynome(p, inverseTete);
        if (!quotient) return std::nullopt;
        return DivisionPolynomes<C>{std::move(*quotient), {}};
    }
    if (q.back().variables.size() != 1) return std::nullopt;
    const symbole* x = q.back().variables[0].variable;
    const int32_t c = q.back().variables[0].exposant;
    for (const Monome<C>& m : q)
        if (ExposantSeul(m.variables, x) < 0) return std::nullopt;
    DivisionPolynomes<C> d{{}, p};
    while (!d.reste.empty()) {
        const int32_t a = ExposantSeul(d.reste.back().variables, x);
        if (a < 0) return std::nullopt;
        if (a < c) break;
        Monome<C> terme{C{}, {}};
        if (!ProduitCoefficients(d.reste.back().coefficient, inverseTete, terme.coefficient)) return std::nullopt;
        if (a > c) terme.variables.push_back({x, a - c});
        auto produit = ProduitParMonome(terme, q);
        auto reste = produit ? SommePolynomes(d.reste, OpposePolynome(*produit)) : std::nullopt;
        if (!reste || d.quotient.size() + 1 > kMonomesMaximum) return std::nullopt;
        // The terms come in decreasing degree: each new one goes first.
        d.quotient.insert(d.quotient.begin(), std::move(terme));
        d.reste = std::move(*reste);
        if (!d.reste.empty() && ExposantSeul(d.reste.back().variables, x) == a) return std::nullopt;
    }
    return d;
}

template <class C>
std::optional<Polynome<C>> PgcdPoly(const Polynome<C>& p, const Polynome<C>& q) {
    std::optional<Polynome<C>> a = p;
    std::optional<Polynome<C>> b = Unitaire(q);
    for (int etape = 0; b && !b->empty(); ++etape) {
        const auto division = etape < kEtapesPgcdMaximum ? QuotientPolyMultiVarMono(*a, *b) : std::nullopt;
        if (!division) return std::nullopt;
        a = std::move(b);
        b = Unitaire(division->reste);
    }
    return b ? Unitaire(*a) : std::nullopt;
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
