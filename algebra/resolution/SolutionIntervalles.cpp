/*
 * Computes, as EnsembleSolutions, where a boolean expression of one variable holds, and where an
 * expression is defined. SolutionsDe keeps its result on the node through FormeGardee and calls
 * CalculerSolutions, which dispatches on the operator: wrappers pass through, booleans give the
 * whole line or the empty set, "et"/"ou" fold intersections or unions, "non" takes a complement,
 * and relations go to SolutionRelation. A relation tries the polynomial route on L − R first and
 * falls back to the normal fraction N/D, intersected with DomaineDe. A domain starts from the
 * whole line, or from the condition of an opAvec node, and loses the zeros of every variable
 * denominator found by walking the expression. An empty optional means failure and propagates
 * through Complement, Inter and Reunion.
 */
#include "algebra/resolution/SolutionIntervalles.h"

#include "algebra/Factorisation.h"
#include "algebra/FormesGardees.h"
#include "algebra/LectureNoeuds.h"
#include "algebra/polynomes/Degres.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "algebra/resolution/EnsembleSigne.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

using Ensemble = std::optional<EnsembleSolutions>;

enum class Comparaison { egal, different, inferieur, inferieurOuEgal, superieur, superieurOuEgal };

// Matches by pointer identity with the operator objects; any other operator gives nothing, which
// EstOperateurRelation relies on.
std::optional<Comparaison> ComparaisonDe(Alo* operateur) {
    if (operateur == op::egal) return Comparaison::egal;
    if (operateur == op::different) return Comparaison::different;
    if (operateur == op::inferieur) return Comparaison::inferieur;
    if (operateur == op::inferieurOuEgal) return Comparaison::inferieurOuEgal;
    if (operateur == op::superieur) return Comparaison::superieur;
    if (operateur == op::superieurOuEgal) return Comparaison::superieurOuEgal;
    return std::nullopt;
}

// These three helpers fail as soon as one operand has failed.
Ensemble Complement(const Ensemble& e) { return e ? Ensemble(Complementaire(*e)) : std::nullopt; }

Ensemble Inter(const Ensemble& a, const Ensemble& b) {
    return a && b ? Ensemble(Intersection(*a, *b)) : std::nullopt;
}

Ensemble Reunion(const Ensemble& a, const Ensemble& b) {
    return a && b ? Ensemble(UnionIntervalles(*a, *b)) : std::nullopt;
}

// The polynomial route: P = L − R with both sides polynomials.
Ensemble ParPolynome(const Polynome<long double>& p, Comparaison c) {
    const auto coefficients = CoefficientsApprox(p);
    if (!coefficients) return std::nullopt;
    switch (c) {
        case Comparaison::egal:
            // From the mapping below, the first flag takes P < 0 and the second takes P = 0.
            return EnsembleSigne(*coefficients, false, true);
        case Comparaison::different:
            return Complement(EnsembleSigne(*coefficients, false, true));
        case Comparaison::inferieur:
            return EnsembleSigne(*coefficients, true, false);
        case Comparaison::inferieurOuEgal:
            return EnsembleSigne(*coefficients, true, true);
        case Comparaison::superieur:
            // > is the complement of ≤, and ≥ the complement of <.
            return Complement(EnsembleSigne(*coefficients, true, true));
        case Comparaison::superieurOuEgal:
            return Complement(EnsembleSigne(*coefficients, true, false));
    }
    // Only reached for a value outside the enumerators.
    return std::nullopt;
}

// The signs of one polynomial of a normal fraction.
struct Signes {
    Ensemble nul, negatif, positif;
};

// The roots are found once for the three sets.
std::optional<Signes> SignesDe(const Polynome<long double>& p) {
    const auto c = CoefficientsApprox(p);
    if (!c) return std::nullopt;
    // The zero polynomial is zero everywhere, negative nowhere and positive nowhere.
    if (c->empty()) return Signes{DroiteEntiere(), EnsembleSolutions{}, Complementaire(DroiteEntiere())};
    // The roots are computed once and shared by the three sign sets; the positive set is the
    // complement of P ≤ 0.
    const auto distinctes = RacinesDistinctes(*c);
    if (!distinctes) return std::nullopt;
    return Signes{EnsembleSigneDesRacines(*c, *distinctes, false, true),
                  EnsembleSigneDesRacines(*c, *distinctes, true, false),
                  Complementaire(EnsembleSigneDesRacines(*c, *distinctes, true, true))};
}

// The rational route: P = N/D.
Ensemble ParFraction(const FractionPolynomes<long double>& f, Comparaison c) {
    const auto n = SignesDe(f.numerateur);
    // The denominator is read only if the numerator succeeded.
    const auto d = n ? SignesDe(f.denominateur) : std::nullopt;
    if (!d) return std::nullopt;
    const Ensemble defini = Complement(d->nul);
    const Ensemble zeros = Inter(n->nul, defini);
    // N/D is negative where the signs of N and D differ and positive where they agree. For (x −
    // 1)/(x + 2), N < 0 for x < 1 and D > 0 for x > −2, so (−2, 1) is negative.
    const Ensemble negatif = Reunion(Inter(n->negatif, d->positif), Inter(n->positif, d->negatif));
    const Ensemble positif = Reunion(Inter(n->positif, d->positif), Inter(n->negatif, d->negatif));
    switch (c) {
        case Comparaison::egal:
            return zeros;
        case Comparaison::different:
            // ≠ removes both the zeros of N and the points where D vanishes.
            return Inter(Complement(n->nul), defini);
        case Comparaison::inferieur:
            return negatif;
        case Comparaison::inferieurOuEgal:
            return Reunion(negatif, zeros);
        case Comparaison::superieur:
            return positif;
        case Comparaison::superieurOuEgal:
            return Reunion(positif, zeros);
    }
    return std::nullopt;
}

std::optional<Polynome<long double>> Difference(Alo* gauche, Alo* droite) {
    const auto l = PolynomeApproxDe(gauche);
    const auto r = l ? PolynomeApproxDe(droite) : std::nullopt;
    if (!r) return std::nullopt;
    return SommePolynomes(*l, OpposePolynome(*r));
}

std::optional<FractionPolynomes<long double>> DifferenceFractions(Alo* gauche, Alo* droite) {
    const auto l = FractionApproxDe(gauche);
    const auto r = l ? FractionApproxDe(droite) : std::nullopt;
    if (!r) return std::nullopt;
    // L − R is formed as (nl·dr − nr·dl)/(dl·dr), with no reduction; each step runs only if the
    // previous one succeeded.
    const auto a = ProduitPolynomes(l->numerateur, r->denominateur);
    const auto b = a ? ProduitPolynomes(r->numerateur, l->denominateur) : std::nullopt;
    const auto n = b ? SommePolynomes(*a, OpposePolynome(*b)) : std::nullopt;
    auto d = n ? ProduitPolynomes(l->denominateur, r->denominateur) : std::nullopt;
    if (!d) return std::nullopt;
    return FractionPolynomes<long double>{std::move(*n), std::move(*d)};
}

bool SansDenominateurVariable(Alo* e) {
    const auto d = DegresFormelsDe(e);
    // A formal denominator degree of 0 means the side is a polynomial in the variable.
    return d && d->denominateur == 0;
}

Ensemble SolutionRelation(ExpNonEnt* r, Comparaison c) {
    Alo* gauche = Argument0(r);
    Alo* droite = Argument1(r);
    if (SansDenominateurVariable(gauche) && SansDenominateurVariable(droite)) {
        const auto p = Difference(gauche, droite);
        const Ensemble e = p ? ParPolynome(*p, c) : std::nullopt;
        // The polynomial route is accepted only if it gives a non-empty set; failure or an empty
        // set falls through to the fraction route.
        if (e && !e->empty()) return e;
    }
    const auto f = DifferenceFractions(gauche, droite);
    // The result is intersected with the domain of the relation, removing points where either side
    // is undefined.
    return Inter(f ? ParFraction(*f, c) : std::nullopt, DomaineDe(r));
}

Ensemble Combinaison(ExpNonEnt* n, bool conjonction) {
    // Starts from the neutral element: the whole line for "et", the empty set for "ou". The loop
    // stops at the first failed member.
    Ensemble resultat = conjonction ? DroiteEntiere() : EnsembleSolutions{};
    for (Alo* a = n->FArguments; EstListe(a) && resultat; a = Reste(a))
        resultat = conjonction ? Inter(resultat, SolutionsDe(Premier(a))) : Reunion(resultat, SolutionsDe(Premier(a)));
    return resultat;
}

Ensemble CalculerSolutions(ExpNonEnt* n) {
    if (n->Variable() == sym::multiVar) return std::nullopt;
    Alo* operateur = n->FOperateur;
    if (EstEnveloppe(operateur)) return SolutionsDe(Argument0(n));
    if (operateur == op::bool_) {
        if (n->FArguments == sym::vrai) return DroiteEntiere();
        if (n->FArguments == sym::faux) return EnsembleSolutions{};
        return std::nullopt;
    }
    if (operateur == op::et || operateur == op::ou) return Combinaison(n, operateur == op::et);
    if (operateur == op::non) return Complement(SolutionsDe(Argument0(n)));
    // Only a binary node with a relation operator is solved as a relation.
    if (const auto c = ComparaisonDe(operateur); c && n->Classe() == ClasseExp::binaire) return SolutionRelation(n, *c);
    return std::nullopt;
}

// Removes from `domaine` the zeros of the denominators of the quotients in
// e, and collects those denominators.
bool RetirerZerosDenominateurs(Alo* e, EnsembleSolutions& domaine, liste*& denominateurs) {
    ExpNonEnt* n = CommeExp(e);
    // Leaves, nullary nodes and parts with no variable add no restriction.
    if (n == nullptr || n->Classe() == ClasseExp::zeroaire || !AUneVariable(n)) return true;
    // The depth guard makes very deep nesting fail instead of recursing without bound.
    GardeProfondeur garde;
    if (garde.Depassee()) return false;
    // The zeros of a variable denominator are the zeros of the numerator of its normal fraction,
    // and they are removed from the domain.
    if (EstQuotient(n->FOperateur) && AUneVariable(Argument1(n))) {
        const auto f = FractionApproxDe(Argument1(n));
        const auto c = f ? CoefficientsApprox(f->numerateur) : std::nullopt;
        const Ensemble zeros = c ? EnsembleSigne(*c, false, true) : std::nullopt;
        if (!zeros) return false;
        domaine = Intersection(domaine, Complementaire(*zeros));
        denominateurs = Cons(Argument1(n), denominateurs);
    }
    // All arguments are visited, including the quotient's own, so nested quotients are also
    // handled.
    for (Alo* a = n->FArguments; EstListe(a); a = Reste(a))
        if (!RetirerZerosDenominateurs(Premier(a), domaine, denominateurs)) return false;
    return true;
}

struct DomaineCalcule {
    EnsembleSolutions ensemble;
    liste* denominateurs = nullptr;
};

std::optional<DomaineCalcule> CalculerDomaine(Alo* e) {
    if (AUneVariable(e) && e->Variable() == sym::multiVar) return std::nullopt;
    DomaineCalcule d{DroiteEntiere()};
    ExpNonEnt* n = CommeExp(e);
    // With opAvec, the domain starts from the solution set of the condition, and only the first
    // argument is walked.
    if (n != nullptr && n->FOperateur == op::opAvec) {
        const Ensemble condition = SolutionsDe(Argument1(n));
        if (!condition) return std::nullopt;
        d.ensemble = *condition;
        e = Argument0(n);
    }
    if (!RetirerZerosDenominateurs(e, d.ensemble, d.denominateurs)) return std::nullopt;
    return d;
}

Alo* ValeursExclues(liste* denominateurs) {
    liste* valeurs = nullptr;
    for (Alo* d = denominateurs; EstListe(d); d = Reste(d)) {
        Alo* zeros = ZerosExacts(Premier(d));
        if (zeros == Echec()) return Echec();
        // ConsSiAbsent keeps each excluded value once, even when several denominators share it.
        for (Alo* z = zeros; EstListe(z); z = Reste(z)) valeurs = ConsSiAbsent(Premier(z), valeurs);
    }
    return valeurs;
}

}  // namespace

bool EstOperateurRelation(Alo* operateur) { return ComparaisonDe(operateur).has_value(); }

std::optional<EnsembleSolutions> SolutionsDe(Alo* e) {
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return std::nullopt;
    // The set is kept under IntervallesSolution; a kept failure value reads as nothing, and a
    // failure is stored as the failure value.
    return FormeGardee(
        n, sym::IntervallesSolution, Ensemble{},
        [](Alo* memo) { return memo == Echec() ? std::nullopt : EnsembleDeListe(memo); }, CalculerSolutions,
        [](const Ensemble& s) -> Alo* { return s ? ListeDeEnsemble(*s) : Echec(); });
}

Alo* SolutionUIntervalle(Alo* e) {
    const auto s = SolutionsDe(e);
    if (!s) return Echec();
    // Returns the list kept on the node rather than building a new one.
    if (Alo* gardee = get_prop(e, sym::IntervallesSolution)) return gardee;
    return ListeDeEnsemble(*s);
}

std::optional<EnsembleSolutions> DomaineDe(Alo* e) {
    const auto d = CalculerDomaine(e);
    if (!d) return std::nullopt;
    return d->ensemble;
}

Alo* Domaine(Alo* e) {
    const auto d = CalculerDomaine(e);
    if (!d) return Echec();
    return Liste2(ListeDeEnsemble(d->ensemble), ValeursExclues(d->denominateurs));
}

}  // namespace quorvin
