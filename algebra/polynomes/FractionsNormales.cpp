/*
 * Computes a node's normal forms from its operator and its arguments' forms: CalculerPolynome
 * builds the approximate polynomial, and CalculerFraction builds the approximate or exact
 * fraction. Overloads taking an unused C{} argument let one template serve both coefficient types.
 * FormeGardee either reads a list kept on the node or computes the form and writes it. Each
 * argument's form is fetched through PolynomeApproxDe, FractionApproxDe or FractionExacteDe, so
 * the recursion passes through the kept forms. Exact fractions pass through
 * NormaliserFractionExacte before being kept; it scales numerator and denominator by one rational
 * factor.
 */
#include "algebra/polynomes/FractionsNormales.h"

#include <algorithm>
#include <numeric>

#include "algebra/evaluation/Arithmetique.h"
#include "algebra/evaluation/EvaluationEntiere.h"
#include "algebra/evaluation/EvaluationReelle.h"
#include "algebra/FormesGardees.h"
#include "algebra/LectureNoeuds.h"
#include "algebra/polynomes/ListesPolynomes.h"
#include "algebra/polynomes/NombreCanonique.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"

namespace quorvin {

namespace {

template <class C>
using Fraction = FractionPolynomes<C>;

template <class C>
Fraction<C> FractionDePolynome(Polynome<C> p) {
    // The denominator is the constant polynomial whose coefficient is C's one; C{} only selects
    // the overload.
    return {std::move(p), PolynomeConstant(CoefficientUn(C{}))};
}

// The unnamed long double only selects this overload; an evaluation giving kReelImpossible becomes
// nothing.
std::optional<long double> Constante(Alo* e, long double) {
    const long double v = EvNumReelle(e);
    if (v == kReelImpossible) return std::nullopt;
    return v;
}

std::optional<CoefficientExact> Constante(Alo* e, const CoefficientExact&) { return ValeurCanonique(e); }

std::optional<Fraction<long double>> FractionDe(Alo* e, long double) { return FractionApproxDe(e); }
std::optional<Fraction<CoefficientExact>> FractionDe(Alo* e, const CoefficientExact&) { return FractionExacteDe(e); }

template <class C>
bool EstUn(const Polynome<C>& p) {
    // True only for exactly one monomial, without variables, whose coefficient is one.
    return p.size() == 1 && p[0].variables.empty() && EstCoefficientUn(p[0].coefficient);
}

template <class C>
std::optional<Fraction<C>> Somme(const Fraction<C>& f, const Fraction<C>& g) {
    // Two polynomials: a product by 1 gives back its other factor, without
    // the copies.
    if (EstUn(f.denominateur) && EstUn(g.denominateur)) {
        // Both denominators are 1, so f.n·g.d is just f.n; when f.n is itself 1, the reference
        // falls on g.d, which equals it. For x/1 + 1/1, nd is x, dn is 1, and the result is
        // (x+1)/1.
        const Polynome<C>& nd = EstUn(f.numerateur) ? g.denominateur : f.numerateur;
        const Polynome<C>& dn = EstUn(g.numerateur) ? f.denominateur : g.numerateur;
        auto n = SommePolynomes(nd, dn);
        if (!n) return std::nullopt;
        return Fraction<C>{std::move(*n), g.denominateur};
    }
    // The general case gives (n·e + m·d)/(d·e) with no cancellation: 1/x + 1/x gives numerator x +
    // x over x·x.
    const auto nd = ProduitPolynomes(f.numerateur, g.denominateur);
    const auto dn = ProduitPolynomes(g.numerateur, f.denominateur);
    auto n = nd && dn ? SommePolynomes(*nd, *dn) : std::nullopt;
    auto d = ProduitPolynomes(f.denominateur, g.denominateur);
    if (!n || !d) return std::nullopt;
    return Fraction<C>{std::move(*n), std::move(*d)};
}

template <class C>
std::optional<Fraction<C>> Produit(const Fraction<C>& f, const Fraction<C>& g) {
    auto n = ProduitPolynomes(f.numerateur, g.numerateur);
    auto d = ProduitPolynomes(f.denominateur, g.denominateur);
    if (!n || !d) return std::nullopt;
    return Fraction<C>{std::move(*n), std::move(*d)};
}

template <class C>
std::optional<Fraction<C>> Accumuler(Alo* arguments, bool somme) {
    // r stays empty until the first argument, so a node without arguments yields nothing.
    std::optional<Fraction<C>> r;
    for (Alo* a = arguments; EstListe(a); a = Reste(a)) {
        auto f = FractionDe(Premier(a), C{});
        if (!f) return std::nullopt;
        // The first argument's fraction is taken as it is; each later one is added or multiplied
        // in, left to right, and any failure ends the accumulation.
        r = !r ? std::move(f) : somme ? Somme(*r, *f) : Produit(*r, *f);
        if (!r) return std::nullopt;
    }
    return r;
}

template <class C>
std::optional<Fraction<C>> Quotient(Alo* dividende, Alo* diviseur) {
    const auto f = FractionDe(dividende, C{});
    auto g = f ? FractionDe(diviseur, C{}) : std::nullopt;
    // The divisor is read only when the dividend succeeded. A divisor whose numerator is the empty
    // (zero) polynomial fails; otherwise the quotient is f times g with its two parts swapped.
    if (!g || g->numerateur.empty()) return std::nullopt;
    return Produit(*f, Fraction<C>{std::move(g->denominateur), std::move(g->numerateur)});
}

template <class C>
std::optional<Fraction<C>> Puissance(Alo* base, Alo* exposant) {
    const int32_t n = EvNumInteger(exposant);
    if (!EstEntierDefini(n)) return std::nullopt;
    const auto f = FractionDe(base, C{});
    // Zero raised to a zero or negative power fails. For n < 0 the parts swap and are raised to
    // −n, so (x/(x+1))^−2 becomes (x+1)^2 / x^2.
    if (!f || (n <= 0 && f->numerateur.empty())) return std::nullopt;
    const int32_t m = n < 0 ? -n : n;
    auto haut = PuissancePolynome(n < 0 ? f->denominateur : f->numerateur, m);
    auto bas = haut ? PuissancePolynome(n < 0 ? f->numerateur : f->denominateur, m) : std::nullopt;
    if (!bas) return std::nullopt;
    return Fraction<C>{std::move(*haut), std::move(*bas)};
}

// The fraction of node n by its operator, from its arguments' fractions.
template <class C>
std::optional<Fraction<C>> CalculerFraction(Alo* n) {
    // A node without variable is a constant: evaluated numerically for long double, or read as its
    // canonical exact value.
    if (!AUneVariable(n)) {
        const auto c = Constante(n, C{});
        if (!c) return std::nullopt;
        return FractionDePolynome(PolynomeConstant(*c));
    }
    Alo* operateur = n->Operateur();
    // The variable atom's symbol sits in its argument slot.
    if (EstAtomeVariable(n)) return FractionDePolynome(PolynomeVariable<C>(static_cast<symbole*>(n->Arguments())));
    if (EstEnveloppe(operateur) || operateur == op::opAvec) return FractionDe(Argument0(n), C{});
    if (operateur == op::plus || operateur == op::multiplier)
        return Accumuler<C>(n->Arguments(), operateur == op::plus);
    if (operateur == op::moins) {
        auto f = FractionDe(Argument0(n), C{});
        // Negation changes only the numerator's signs; the denominator stays as it is.
        if (f) f->numerateur = OpposePolynome(std::move(f->numerateur));
        return f;
    }
    if (EstQuotient(operateur)) return Quotient<C>(Argument0(n), Argument1(n));
    if (operateur == op::puissance) return Puissance<C>(Argument0(n), Argument1(n));
    // Any other operator, for instance a root or a relation, gives nothing.
    return std::nullopt;
}

// Approximate fractions are kept as computed. Exact ones are normalised first, so a failed
// normalisation is kept as the failure value.
std::optional<Fraction<long double>> Terminer(std::optional<Fraction<long double>> f) { return f; }
std::optional<Fraction<CoefficientExact>> Terminer(std::optional<Fraction<CoefficientExact>> f) {
    return f ? NormaliserFractionExacte(std::move(*f)) : std::nullopt;
}

std::optional<Polynome<long double>> PolynomeDeListe(Alo* l, long double) { return PolynomeApproxDeListe(l); }
std::optional<Polynome<CoefficientExact>> PolynomeDeListe(Alo* l, const CoefficientExact&) {
    return PolynomeExactDeListe(l);
}

template <class C>
liste* ListeDeFraction(const Fraction<C>& f) {
    return Liste2(ListeDePolynome(f.numerateur), ListeDePolynome(f.denominateur));
}

template <class C>
std::optional<Fraction<C>> LireFraction(Alo* memo) {
    // The kept failure value reads as nothing, as does a list that does not parse as two
    // polynomials.
    if (memo == Echec()) return std::nullopt;
    auto n = PolynomeDeListe(Premier(memo), C{});
    auto d = n ? PolynomeDeListe(Second(memo), C{}) : std::nullopt;
    if (!d) return std::nullopt;
    return Fraction<C>{std::move(*n), std::move(*d)};
}

// The form of e kept under `cle`, computed first when it is missing.
template <class C>
std::optional<Fraction<C>> FractionGardee(Alo* e, symbole* cle) {
    // A whole number is not a node and keeps nothing, so its constant fraction is built on each
    // call.
    if (EstEntier(e))
        return FractionDePolynome(PolynomeConstant(*Constante(e, C{})));
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return std::nullopt;
    // FormeGardee receives the reader, the computation and the writer; a form that fails is
    // written as the failure value.
    return FormeGardee<EcritureForme::niveauDuNoeud>(
        n, cle, std::optional<Fraction<C>>(), LireFraction<C>,
        [](Alo* x) { return Terminer(CalculerFraction<C>(x)); },
        [](const std::optional<Fraction<C>>& f) -> Alo* { return f ? ListeDeFraction(*f) : Echec(); });
}

// Unlike CalculerFraction, a quotient is accepted only when its divisor has no variable, and a
// negative exponent fails.
std::optional<Polynome<long double>> CalculerPolynome(Alo* n) {
    if (!AUneVariable(n)) {
        const long double v = EvNumReelle(n);
        if (v == kReelImpossible) return std::nullopt;
        return PolynomeConstant(v);
    }
    Alo* operateur = n->Operateur();
    if (EstAtomeVariable(n)) return PolynomeVariable<long double>(static_cast<symbole*>(n->Arguments()));
    if (EstEnveloppe(operateur) || operateur == op::opAvec) return PolynomeApproxDe(Argument0(n));
    const bool somme = operateur == op::plus;
    if (somme || operateur == op::multiplier) {
        std::optional<Polynome<long double>> r;
        for (Alo* a = n->Arguments(); EstListe(a); a = Reste(a)) {
            auto p = PolynomeApproxDe(Premier(a));
            if (!p) return std::nullopt;
            r = !r ? std::move(p) : somme ? SommePolynomes(*r, *p) : ProduitPolynomes(*r, *p);
            if (!r) return std::nullopt;
        }
        return r;
    }
    if (operateur == op::moins) {
        auto p = PolynomeApproxDe(Argument0(n));
        if (p) p = OpposePolynome(std::move(*p));
        return p;
    }
    if (operateur == op::puissance) {
        const int32_t exposant = EvNumInteger(Argument1(n));
        // Only exponents from 0 up to below kEntierIndefini are accepted, so x^−1 has no
        // polynomial; the base is read only then.
        const auto p = exposant >= 0 && exposant < kEntierIndefini ? PolynomeApproxDe(Argument0(n)) : std::nullopt;
        return p ? PuissancePolynome(*p, exposant) : std::nullopt;
    }
    // Division by a constant becomes scaling by its inverse: x/4 gives 0.25·x. A divisor with
    // variables, or one that InverseCoefficient refuses, gives nothing.
    if (EstQuotient(operateur) && !AUneVariable(Argument1(n))) {
        const long double diviseur = EvNumReelle(Argument1(n));
        long double inverse = 0;
        const auto p = PolynomeApproxDe(Argument0(n));
        if (!p || diviseur == kReelImpossible || !InverseCoefficient(diviseur, inverse)) return std::nullopt;
        return EchellePolynome(*p, inverse);
    }
    return std::nullopt;
}

// A rational coefficient's parts, for the lcm and gcd of normalisation.
template <class F>
bool PourChaqueRationnel(const FractionPolynomes<CoefficientExact>& f, F faire) {
    // Visits both rational parts, a and b, of every coefficient's value: the numerator's first,
    // then the denominator's. It returns false as soon as faire does.
    for (const Polynome<CoefficientExact>* p : {&f.numerateur, &f.denominateur})
        for (const Monome<CoefficientExact>& m : *p)
            if (!faire(m.coefficient.valeur.a) || !faire(m.coefficient.valeur.b)) return false;
    return true;
}

// The list kept on e for the fraction f just read, built afresh for a whole
// number.
template <class C>
Alo* ListeGardee(Alo* e, const std::optional<Fraction<C>>& f, symbole* cle) {
    // When the node keeps a list it is returned as is, so callers get the kept list; a whole
    // number, which keeps nothing, gets a new list.
    if (!f) return Echec();
    if (Alo* memo = EstExpression(e) ? get_prop(e, cle) : nullptr) return memo;
    return ListeDeFraction(*f);
}

// Whether the product of p by 1 (a decimal writing) gives p back, its
// coefficients' values and decimal marks alike: none is zero, none has a
// root.
bool ProduitParUnInchange(const Polynome<CoefficientExact>& p) {
    return std::all_of(p.begin(), p.end(), [](const Monome<CoefficientExact>& m) {
        return m.coefficient.valeur.EstRationnel() && !m.coefficient.valeur.EstNul();
    });
}

std::optional<Polynome<CoefficientExact>> Mettre(const Polynome<CoefficientExact>& p, Rationnel facteur) {
    // The factor becomes an exact coefficient with its decimal mark set.
    return EchellePolynome(p, CoefficientExact{QuadratiqueRationnel(facteur), true});
}

}  // namespace

std::optional<FractionPolynomes<CoefficientExact>> NormaliserFractionExacte(FractionPolynomes<CoefficientExact> f) {
    // A zero numerator normalises to (empty, 1) whatever the denominator is.
    if (f.numerateur.empty()) return FractionDePolynome(Polynome<CoefficientExact>{});
    if (f.denominateur.empty()) return std::nullopt;
    // For a constant denominator c, 1 keeps f and −1 negates the numerator; any other c is
    // inverted and multiplied in, so 2x over 4 gives (1/2)x over 1.
    if (EstConstant(f.denominateur)) {
        const CoefficientExact& c = f.denominateur[0].coefficient;
        if (EstCoefficientUn(c)) return f;
        if (EstCoefficientUn(OpposeCoefficient(c))) return FractionDePolynome(OpposePolynome(f.numerateur));
        CoefficientExact inverse;
        if (!InverseCoefficient(c, inverse)) return std::nullopt;
        auto n = EchellePolynome(f.numerateur, inverse);
        if (!n) return std::nullopt;
        return FractionDePolynome(std::move(*n));
    }
    // Whole parts change neither the lcm nor the gcd; a gcd at 1 stays there.
    int64_t ppcmDenominateurs = 1;
    // Takes the lcm of every denominator q among the rational parts; it must stay within 32 bits,
    // or normalisation fails.
    if (!PourChaqueRationnel(f, [&](Rationnel r) {
            if (r.q != 1) ppcmDenominateurs = std::lcm(ppcmDenominateurs, static_cast<int64_t>(r.q));
            return TientSur32Bits(ppcmDenominateurs);
        }))
        return std::nullopt;
    // The gcd of the numerators once multiplied by that lcm.
    int64_t pgcdNumerateurs = 0;
    // Takes the gcd of p·(lcm/q) over the nonzero parts, stopping once it reaches 1. For (x/2)
    // over (y/3) the lcm is 6 and the terms are 3 and 2, so the gcd is 1.
    PourChaqueRationnel(f, [&](Rationnel r) {
        if (r.p != 0) pgcdNumerateurs = std::gcd(pgcdNumerateurs, r.p * (ppcmDenominateurs / r.q));
        return pgcdNumerateurs != 1;
    });
    // The factor is lcm/gcd. In the example above it is 6, giving 3x over 2y; for 2x over 4y it is
    // 1/2, giving x over 2y. When FaireRationnel gives nothing, the normalisation fails.
    const auto facteur = FaireRationnel(ppcmDenominateurs, pgcdNumerateurs);
    // A factor of 1 returns f untouched only when scaling by 1 would change no coefficient.
    if (facteur == Rationnel{1, 1} && ProduitParUnInchange(f.numerateur) && ProduitParUnInchange(f.denominateur))
        return f;
    auto n = facteur ? Mettre(f.numerateur, *facteur) : std::nullopt;
    auto d = n ? Mettre(f.denominateur, *facteur) : std::nullopt;
    if (!d) return std::nullopt;
    return FractionPolynomes<CoefficientExact>{std::move(*n), std::move(*d)};
}

Alo* PolyMultiVarApprox(Alo* e) {
    const auto p = PolynomeApproxDe(e);
    if (!p) return Echec();
    // PolynomeApproxDe has just kept the list when it computed one, so the kept list is returned
    // when present. Otherwise a new list is built: for a whole number, or for the zero polynomial,
    // which cannot be told from an absent list.
    if (Alo* memo = EstExpression(e) ? get_prop(e, sym::MultiPolyNormalApprox) : nullptr) return memo;
    return ListeDePolynome(*p);
}
std::optional<Polynome<long double>> PolynomeApproxDe(Alo* e) {
    if (EstEntier(e)) return PolynomeConstant<long double>(ValeurEntiere(e));
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return std::nullopt;
    // The zero polynomial is the empty list, which a property cannot tell
    // from an absent one: it is computed again, from its arguments' forms.
    return FormeGardee<EcritureForme::niveauDuNoeud>(
        n, sym::MultiPolyNormalApprox, std::optional<Polynome<long double>>(),
        [](Alo* memo) { return memo == Echec() ? std::nullopt : PolynomeApproxDeListe(memo); }, CalculerPolynome,
        [](const std::optional<Polynome<long double>>& p) -> Alo* { return p ? ListeDePolynome(*p) : Echec(); });
}

Alo* FractionNormaleApprox(Alo* e) { return ListeGardee(e, FractionApproxDe(e), sym::FractionNormaleApprox); }

Alo* FractionNormale(Alo* e) { return ListeGardee(e, FractionExacteDe(e), sym::FractionNormale); }

std::optional<FractionPolynomes<long double>> FractionApproxDe(Alo* e) {
    return FractionGardee<long double>(e, sym::FractionNormaleApprox);
}

std::optional<FractionPolynomes<CoefficientExact>> FractionExacteDe(Alo* e) {
    return FractionGardee<CoefficientExact>(e, sym::FractionNormale);
}

}  // namespace quorvin
