#include "algebra/polynomes/DivisionPolynomes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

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

// Degrees up to which a polynomial of one variable is divided in a table
// indexed by the degree.
constexpr int32_t kDegreDense = 16;

// The exponents of p's monomials, all powers of x (or constants), strictly
// increasing and at most kDegreDense; nothing otherwise.
template <class C>
bool PuissancesCroissantes(const Polynome<C>& p, const symbole* x) {
    int32_t avant = -1;
    for (const Monome<C>& m : p) {
        if (m.variables.size() > 1 || (m.variables.size() == 1 && m.variables[0].variable != x)) return false;
        const int32_t e = m.variables.empty() ? 0 : m.variables[0].exposant;
        if (e <= avant || e > kDegreDense) return false;
        avant = e;
    }
    return true;
}

template <class C>
Monome<C> MonomeDeDegre(const C& coefficient, const symbole* x, int32_t degre) {
    Monome<C> m{coefficient, {}};
    if (degre > 0) m.variables.push_back({x, degre});
    return m;
}

// The division by q (of degree c, leading coefficient's inverse
// `inverseTete`) of a polynomial of x in a table by degree: the same
// operations on the coefficients, in the same order, as the division by
// monomials (RetrancherProduitParMonome), so the same answer, without
// merging lists at each step.
template <class C>
bool DiviserDense(const Polynome<C>& p, const Polynome<C>& q, const symbole* x, int32_t c, const C& inverseTete,
                  Polynome<C>& reste, Polynome<C>* quotient) {
    std::array<C, kDegreDense + 1> r{};
    std::array<bool, kDegreDense + 1> present{};
    int32_t tete = -1;
    for (const Monome<C>& m : p) {
        tete = m.variables.empty() ? 0 : m.variables[0].exposant;
        r[static_cast<std::size_t>(tete)] = m.coefficient;
        present[static_cast<std::size_t>(tete)] = true;
    }
    // q's terms times the step's term, by degree from the bottom.
    std::array<C, kDegreDense + 1> produits;
    std::array<int32_t, kDegreDense + 1> degres;
    while (tete >= c) {
        const int32_t a = tete;
        C terme;
        if (!ProduitCoefficients(r[static_cast<std::size_t>(a)], inverseTete, terme)) return false;
        std::size_t n = 0;
        if (a == c && EstCoefficientUn(terme)) {
            // The product by 1 is q itself, coefficients and marks.
            for (const Monome<C>& b : q) {
                produits[n] = b.coefficient;
                degres[n++] = b.variables.empty() ? 0 : b.variables[0].exposant;
            }
        } else {
            for (const Monome<C>& b : q) {
                if (!ProduitCoefficients(terme, b.coefficient, produits[n])) return false;
                if (EstCoefficientNul(produits[n])) continue;
                degres[n++] = a - c + (b.variables.empty() ? 0 : b.variables[0].exposant);
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(degres[i]);
            const C oppose = OpposeCoefficient(produits[i]);
            if (!present[k]) {
                r[k] = oppose;
                present[k] = true;
                continue;
            }
            C somme;
            if (!SommeCoefficients(r[k], oppose, somme)) return false;
            r[k] = somme;
            present[k] = !EstCoefficientNul(somme);
        }
        if (quotient != nullptr) quotient->push_back(MonomeDeDegre(terme, x, a - c));
        while (tete >= 0 && !present[static_cast<std::size_t>(tete)]) --tete;
        if (tete == a) return false;
    }
    reste.clear();
    for (int32_t k = 0; k <= tete; ++k)
        if (present[static_cast<std::size_t>(k)]) reste.push_back(MonomeDeDegre(r[static_cast<std::size_t>(k)], x, k));
    if (quotient != nullptr) std::reverse(quotient->begin(), quotient->end());
    return true;
}

// The one variable of a divisor that is not constant: that of its leading
// monomial, which every monomial may hold alone; nullptr otherwise.
template <class C>
const symbole* VariableDuDiviseur(const Polynome<C>& q) {
    if (q.back().variables.size() != 1) return nullptr;
    const symbole* x = q.back().variables[0].variable;
    for (const Monome<C>& m : q)
        if (ExposantSeul(m.variables, x) < 0) return nullptr;
    return x;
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
    const symbole* x = VariableDuDiviseur(q);
    if (x == nullptr) return false;
    const int32_t c = q.back().variables[0].exposant;
    if (c <= kDegreDense && PuissancesCroissantes(q, x) && PuissancesCroissantes(p, x))
        return DiviserDense(p, q, x, c, inverseTete, reste, quotient);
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

namespace {

bool ConstanteRationnelleNonNulle(const Polynome<CoefficientExact>& p) {
    return p.size() == 1 && p[0].variables.empty() && p[0].coefficient.valeur.EstRationnel() &&
           !p[0].coefficient.valeur.EstNul();
}

bool CoefficientsRationnels(const Polynome<CoefficientExact>& p) {
    return std::all_of(p.begin(), p.end(),
                       [](const Monome<CoefficientExact>& m) { return m.coefficient.valeur.EstRationnel(); });
}

// The gcd of a nonzero rational constant c and a q of rational coefficients
// as Euclid's steps give it, without making them: q made monic (which may
// overflow); c divided by it, which fails only where q is not in one
// variable and leaves c; c made monic, 1, without overflow; q divided by 1,
// a scaling by 1 that cannot overflow and leaves no remainder.
std::optional<Polynome<CoefficientExact>> PgcdAvecUneConstante(const Polynome<CoefficientExact>& q) {
    const auto unitaire = Unitaire(q);
    if (!unitaire || (!EstConstant(*unitaire) && VariableDuDiviseur(*unitaire) == nullptr)) return std::nullopt;
    return PolynomeConstant(CoefficientExact{QuadratiqueRationnel(Rationnel{1, 1}), false});
}

}  // namespace

template <class C>
std::optional<Polynome<C>> PgcdPoly(const Polynome<C>& p, const Polynome<C>& q) {
    if constexpr (std::is_same_v<C, CoefficientExact>)
        if (ConstanteRationnelleNonNulle(p) && CoefficientsRationnels(q)) return PgcdAvecUneConstante(q);
    // The dividend: p itself at the first step, then the last divisor.
    const Polynome<C>* a = &p;
    Polynome<C> diviseur;
    std::optional<Polynome<C>> b = Unitaire(q);
    Polynome<C> reste;
    for (int etape = 0; b && !b->empty(); ++etape) {
        if (etape >= kEtapesPgcdMaximum || !Diviser<C>(*a, *b, reste, nullptr)) return std::nullopt;
        diviseur = std::move(*b);
        a = &diviseur;
        b = Unitaire(reste);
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
