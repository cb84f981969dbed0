/*
 * Sparse multivariate polynomial arithmetic over long double or `CoefficientExact`. A polynomial
 * is a vector of monomials, sorted ascending by `ComparerPartiesVariables`, with no zero
 * coefficient and no repeated variable part. Sums merge two sorted inputs. Products collect every
 * pairwise term and let `Reduire` sort and combine them. Coefficient and exponent overflow, and
 * the size caps `kMonomesMaximum` and `kTravailProduitMaximum`, come back as false or nothing from
 * every operation that can fail. Both coefficient types are instantiated at the end.
 */
#include "algebra/polynomes/Polynomes.h"

#include <algorithm>

#include "algebra/PuissanceParCarres.h"
#include "algebra/evaluation/Arithmetique.h"
#include "core/atomes.h"

namespace quorvin {

namespace {

// The product of two variable parts: merged by variable, exponents added.
bool ProduitParties(const PartieVariable& a, const PartieVariable& b, PartieVariable& r) {
    // r is cleared so its storage can be reused. Both parts are sorted by `VariableAvant` and are
    // merged; a shared variable's exponents are added in 64 bits. With x before y, x^2·xy gives
    // x^3y.
    r.clear();
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() || j != b.end()) {
        // Take from a when b is exhausted or a's variable comes first; symmetrically for b; equal
        // variables fall to the last branch.
        if (j == b.end() || (i != a.end() && VariableAvant(i->variable, j->variable))) {
            r.push_back(*i++);
        } else if (i == a.end() || VariableAvant(j->variable, i->variable)) {
            r.push_back(*j++);
        } else {
            const int64_t e = static_cast<int64_t>(i->exposant) + j->exposant;
            // A sum of exponents that does not fit 32 bits fails the whole product.
            if (!TientSur32Bits(e)) return false;
            r.push_back({i->variable, static_cast<int32_t>(e)});
            ++i;
            ++j;
        }
    }
    return true;
}

template <class C>
bool Verifie(const Polynome<C>& p) {
    return p.size() <= kMonomesMaximum;
}

// Sorts the monomials and adds those with the same variable part, dropping
// the zero sums; in place, the first `gardes` terms being the result so far.
template <class C>
std::optional<Polynome<C>> Reduire(Polynome<C> termes) {
    // Sorting puts monomials with equal variable parts next to each other.
    std::sort(termes.begin(), termes.end(), [](const Monome<C>& a, const Monome<C>& b) {
        return ComparerPartiesVariables(a.variables, b.variables) < 0;
    });
    std::size_t gardes = 0;
    for (std::size_t i = 0; i < termes.size(); ++i) {
        if (gardes > 0) {
            Monome<C>& dernier = termes[gardes - 1];
            // A run of equal parts is summed into the last kept term; a failed coefficient sum
            // fails the reduction.
            if (dernier.variables == termes[i].variables) {
                if (!SommeCoefficients(dernier.coefficient, termes[i].coefficient, dernier.coefficient))
                    return std::nullopt;
                continue;
            }
            // When a new part starts, the previous kept term is dropped if its run summed to zero.
            // For x, −x, y: x and −x sum to 0, then y overwrites that slot, leaving just y.
            if (EstCoefficientNul(dernier.coefficient)) --gardes;
        }
        if (gardes != i) termes[gardes] = std::move(termes[i]);
        ++gardes;
    }
    // The last run has no later term to trigger the check, so it is checked here.
    if (gardes > 0 && EstCoefficientNul(termes[gardes - 1].coefficient)) --gardes;
    termes.erase(termes.begin() + static_cast<std::ptrdiff_t>(gardes), termes.end());
    if (!Verifie(termes)) return std::nullopt;
    return termes;
}

// r = p + q, or p − q with `retrancher`; r's storage is reused.
template <class C>
bool SommeDans(const Polynome<C>& p, const Polynome<C>& q, bool retrancher, Polynome<C>& r) {
    r.clear();
    r.reserve(p.size() + q.size());
    auto i = p.begin();
    auto j = q.begin();
    while (i != p.end() || j != q.end()) {
        // When p is exhausted the order reads as 1, taking from q; when q is exhausted it reads as
        // −1, taking from p.
        const int ordre = i == p.end() ? 1 : j == q.end() ? -1 : ComparerPartiesVariables(i->variables, j->variables);
        if (ordre < 0) {
            r.push_back(*i++);
        } else if (ordre > 0) {
            r.push_back(*j++);
            // When subtracting, terms found only in q enter negated.
            if (retrancher) r.back().coefficient = OpposeCoefficient(r.back().coefficient);
        } else {
            C somme;
            if (!SommeCoefficients(i->coefficient, retrancher ? OpposeCoefficient(j->coefficient) : j->coefficient,
                                   somme))
                return false;
            // Equal parts are summed; a zero sum is left out to keep the no-zero rule.
            if (!EstCoefficientNul(somme)) r.push_back({somme, i->variables});
            ++i;
            ++j;
        }
    }
    // The size cap is checked on the finished result.
    return Verifie(r);
}

// r = m·p; r's storage is reused.
template <class C>
bool ProduitParMonomeDans(const Monome<C>& m, const Polynome<C>& p, Polynome<C>& r) {
    // Shortcuts: multiplying by the constant 1 copies p, and multiplying the constant 1 by m gives
    // m alone.
    if (m.variables.empty() && EstCoefficientUn(m.coefficient)) {
        r = p;
        return true;
    }
    if (p.size() == 1 && p[0].variables.empty() && EstCoefficientUn(p[0].coefficient)) {
        r.assign(1, m);
        return true;
    }
    r.clear();
    if (p.empty()) return true;
    // The work cap is checked before any term is built.
    if (p.size() > kTravailProduitMaximum) return false;
    r.reserve(p.size());
    bool ordonnes = true;
    for (const Monome<C>& b : p) {
        Monome<C> t;
        if (!ProduitCoefficients(m.coefficient, b.coefficient, t.coefficient) ||
            !ProduitParties(m.variables, b.variables, t.variables))
            return false;
        // Multiplying by one monomial can reorder terms. `ordonnes` stays true only while each
        // product lies strictly above the previous one.
        ordonnes = ordonnes && (r.empty() || ComparerPartiesVariables(r.back().variables, t.variables) < 0);
        r.push_back(std::move(t));
    }
    // Out-of-order products are sorted and combined by `Reduire`; in-order ones only need zero
    // products removed.
    if (!ordonnes) {
        auto reduit = Reduire(std::move(r));
        if (!reduit) return false;
        r = std::move(*reduit);
        return true;
    }
    std::erase_if(r, [](const Monome<C>& t) { return EstCoefficientNul(t.coefficient); });
    return Verifie(r);
}

}  // namespace

// A symbol is never before itself; other symbols are ordered by their `cle`.
bool VariableAvant(const symbole* a, const symbole* b) { return a != b && a->cle < b->cle; }

int64_t DegreTotal(const PartieVariable& v) {
    int64_t d = 0;
    // Exponents are summed in 64 bits so many 32-bit exponents cannot overflow.
    for (const FacteurMonome& f : v) d += f.exposant;
    return d;
}

// Total degree decides first. Then, at the first differing pair, a different variable ranks the
// part whose variable comes first as greater, and the same variable ranks the higher exponent as
// greater. Last, the shorter part is smaller. With x before y, xy ranks below x^2 and above y^2.
int ComparerPartiesVariables(const PartieVariable& a, const PartieVariable& b) {
    const int64_t da = DegreTotal(a);
    const int64_t db = DegreTotal(b);
    if (da != db) return da < db ? -1 : 1;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i].variable == b[i].variable) {
            if (a[i].exposant != b[i].exposant) return a[i].exposant < b[i].exposant ? -1 : 1;
        } else {
            return VariableAvant(a[i].variable, b[i].variable) ? 1 : -1;
        }
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

template <class C>
Polynome<C> PolynomeConstant(const C& c) {
    // The zero constant is the empty polynomial.
    if (EstCoefficientNul(c)) return {};
    return {Monome<C>{c, {}}};
}

template <class C>
Polynome<C> PolynomeVariable(const symbole* variable) {
    return {Monome<C>{CoefficientUn(C{}), {FacteurMonome{variable, 1}}}};
}

template <class C>
bool EstConstant(const Polynome<C>& p) {
    // Constant means empty (zero) or a single monomial without variables.
    return p.empty() || (p.size() == 1 && p[0].variables.empty());
}

template <class C>
std::optional<Polynome<C>> SommePolynomes(const Polynome<C>& p, const Polynome<C>& q) {
    Polynome<C> r;
    if (!SommeDans(p, q, false, r)) return std::nullopt;
    return r;
}

template <class C>
std::optional<Polynome<C>> ProduitPolynomes(const Polynome<C>& p, const Polynome<C>& q) {
    // A factor of exactly 1 returns the other operand unchanged; an empty factor gives zero.
    if (p.size() == 1 && p[0].variables.empty() && EstCoefficientUn(p[0].coefficient)) return q;
    if (q.size() == 1 && q[0].variables.empty() && EstCoefficientUn(q[0].coefficient)) return p;
    if (p.empty() || q.empty()) return Polynome<C>{};
    // The number of pairwise terms is capped before anything is reserved.
    if (p.size() * q.size() > kTravailProduitMaximum) return std::nullopt;
    Polynome<C> termes;
    termes.reserve(p.size() * q.size());
    for (const Monome<C>& a : p) {
        for (const Monome<C>& b : q) {
            Monome<C> t;
            if (!ProduitCoefficients(a.coefficient, b.coefficient, t.coefficient) ||
                !ProduitParties(a.variables, b.variables, t.variables))
                return std::nullopt;
            termes.push_back(std::move(t));
        }
    }
    // `Reduire` combines equal parts, drops zeros and checks the size cap.
    return Reduire(std::move(termes));
}

template <class C>
std::optional<Polynome<C>> ProduitParMonome(const Monome<C>& m, const Polynome<C>& p) {
    Polynome<C> r;
    if (!ProduitParMonomeDans(m, p, r)) return std::nullopt;
    return r;
}

template <class C>
bool RetrancherProduitParMonome(Polynome<C>& p, const Monome<C>& m, const Polynome<C>& q, TamponsProduit<C>& t) {
    // Computes p − m·q into the reused buffers of t. p is replaced only when both steps succeed,
    // so a failure leaves p unchanged.
    if (!ProduitParMonomeDans(m, q, t.produit) || !SommeDans(p, t.produit, true, t.somme)) return false;
    // The swap gives p the difference and leaves p's old storage in t.somme for the next call.
    std::swap(p, t.somme);
    return true;
}

template <class C>
std::optional<Polynome<C>> PuissancePolynome(const Polynome<C>& p, int32_t n) {
    // Negative exponents are refused. An exponent of 0 gives the constant 1 even for the zero
    // polynomial.
    if (n < 0) return std::nullopt;
    if (n == 0) return PolynomeConstant(CoefficientUn(C{}));
    // A single monomial is raised directly: the coefficient to the n, each exponent times n in 64
    // bits. (2x^3y)^4 gives 16x^12y^4.
    if (p.size() == 1) {
        Monome<C> m{C{}, p[0].variables};
        if (!PuissanceCoefficient(p[0].coefficient, n, m.coefficient)) return std::nullopt;
        for (FacteurMonome& f : m.variables) {
            const int64_t e = static_cast<int64_t>(f.exposant) * n;
            if (!TientSur32Bits(e)) return std::nullopt;
            f.exposant = static_cast<int32_t>(e);
        }
        // A power coefficient that comes out zero gives the zero polynomial.
        if (EstCoefficientNul(m.coefficient)) return Polynome<C>{};
        return Polynome<C>{std::move(m)};
    }
    Polynome<C> resultat;
    // `PuissanceParCarres` starts from the constant 1 and multiplies with `ProduitPolynomes`; the
    // lambda returns false when a product fails, and then the whole power is nothing.
    const bool tient = PuissanceParCarres(p, n, PolynomeConstant(CoefficientUn(C{})),
                                          [](const Polynome<C>& a, const Polynome<C>& b, Polynome<C>& r) {
                                              auto produit = ProduitPolynomes(a, b);
                                              if (produit) r = std::move(*produit);
                                              return produit.has_value();
                                          },
                                          resultat);
    if (!tient) return std::nullopt;
    return resultat;
}

template <class C>
std::optional<Polynome<C>> EchellePolynome(const Polynome<C>& p, const C& c) {
    Polynome<C> r;
    r.reserve(p.size());
    for (const Monome<C>& m : p) {
        // Variable parts are kept, so order is preserved; zero products are dropped, so scaling by
        // 0 gives the empty polynomial.
        Monome<C> t{C{}, m.variables};
        if (!ProduitCoefficients(m.coefficient, c, t.coefficient)) return std::nullopt;
        if (!EstCoefficientNul(t.coefficient)) r.push_back(std::move(t));
    }
    return r;
}

template <class C>
Polynome<C> OpposePolynome(Polynome<C> p) {
    // Only the coefficients change, so the order and the no-zero rule still hold.
    for (Monome<C>& m : p) m.coefficient = OpposeCoefficient(m.coefficient);
    return p;
}

#define QV_INSTANCIER(C)                                                                        \
    template Polynome<C> PolynomeConstant<C>(const C&);                                         \
    template Polynome<C> PolynomeVariable<C>(const symbole*);                                   \
    template bool EstConstant<C>(const Polynome<C>&);                                           \
    template std::optional<Polynome<C>> SommePolynomes<C>(const Polynome<C>&, const Polynome<C>&);   \
    template std::optional<Polynome<C>> ProduitPolynomes<C>(const Polynome<C>&, const Polynome<C>&); \
    template std::optional<Polynome<C>> ProduitParMonome<C>(const Monome<C>&, const Polynome<C>&);  \
    template bool RetrancherProduitParMonome<C>(Polynome<C>&, const Monome<C>&, const Polynome<C>&,  \
                                                TamponsProduit<C>&);                             \
    template std::optional<Polynome<C>> PuissancePolynome<C>(const Polynome<C>&, int32_t);      \
    template std::optional<Polynome<C>> EchellePolynome<C>(const Polynome<C>&, const C&);       \
    template Polynome<C> OpposePolynome<C>(Polynome<C>);

// The templates are defined only in this file, so callers elsewhere link only against these two
// instantiations; another coefficient type would need its own line here.
QV_INSTANCIER(long double)
QV_INSTANCIER(CoefficientExact)

#undef QV_INSTANCIER

}  // namespace quorvin
