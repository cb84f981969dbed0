/*
 * Runs the algebra's checks on a newly created composite node and writes their outcome into its
 * VerdictNoeud. Faulty argument numbers go into the erreurs or indefinis lists. A node past the
 * algebra's limits gets the hors_domaine fault. ValeurEtExposants computes an exact value, with
 * every variable counted as 1, and sets the node's exponent range from its digits. Both it and
 * VerifierLimites turn any erreur_gene raised by the algebra into hors_domaine instead of letting
 * it escape.
 */
#include "algebra/VerificationsCreation.h"

#include <algorithm>
#include <cstdint>

#include "algebra/LectureNoeuds.h"
#include "algebra/evaluation/Arithmetique.h"
#include "algebra/evaluation/DecompositionQ.h"
#include "algebra/evaluation/DecompositionQRac.h"
#include "algebra/evaluation/EvaluationEntiere.h"
#include "algebra/polynomes/Degres.h"
#include "algebra/polynomes/DivisionPolynomes.h"
#include "algebra/polynomes/ExistenceFractionApprochee.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "algebra/resolution/SolutionIntervalles.h"
#include "algebra/resolution/SystemesLineaires.h"
#include "core/Base.h"
#include "core/ExposantsDecimaux.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/ExpoMinMax.h"
#include "expressions/Operateurs.h"
#include "expressions/StatutNoeud.h"
#include "expressions/SymbolesExpressions.h"
#include "expressions/Types.h"

namespace quorvin {

namespace {

bool BienForme(Alo* x) { return StatutDe(x) == sym::BienForme; }
// sym::multiVar in the Variable slot marks an expression of several variables. Anything
// AUneVariable rejects never counts.
bool PlusieursVariables(Alo* x) { return AUneVariable(x) && x->Variable() == sym::multiVar; }

// Argument numbers are appended as whole numbers, so each list keeps the order in which the checks
// found them.
void Ajouter(liste*& numeros, int32_t k) { numeros = AjouterEnFin(numeros, Entier(k)); }

// x avec c: x must have at most one variable, c must be a condition on it
// that leaves more than isolated points.
void ConditionsAvec(ExpNonEnt* n, VerdictNoeud& v) {
    Alo* x = Argument0(n);
    Alo* c = Argument1(n);
    if (BienForme(x) && PlusieursVariables(x)) Ajouter(v.erreurs, 0);
    if (BienForme(c) && !PlusieursVariables(c) && EstExpression(c) && c->TypeValeur() == sym::booleen) {
        const int32_t degre = DegrePoly(c);
        const auto s = SolutionsDe(c);
        // A degree above 1, or a solution set of isolated points, rejects c. For x avec x^2 = 4,
        // the degree 2 flags argument 1.
        if ((EstEntierDefini(degre) && degre > 1) || (s && PointsIsoles(*s))) Ajouter(v.erreurs, 1);
    }
    // When the node as a whole has several variables, both arguments are flagged, even if each
    // passed alone above.
    if (n->Variable() == sym::multiVar && BienForme(c)) {
        Ajouter(v.erreurs, 0);
        Ajouter(v.erreurs, 1);
    }
}

bool ContrainteRespectee(Alo* argument, Alo* contrainte) {
    if (contrainte == sym::sans_variable) return true;  // checked by the expression layer
    // Only non_nul and positif_ou_nul are judged below; any other symbol raises.
    if (contrainte != sym::non_nul && contrainte != sym::positif_ou_nul) LeverErreur("contrainte inconnue");
    const auto p = PolynomeApproxDe(argument);
    // Without an approximate polynomial the constraint cannot be judged, and it counts as
    // respected.
    if (!p) return true;
    if (contrainte == sym::non_nul) return !p->empty();
    // positif_ou_nul fails only on a lone monomial without variables whose coefficient is
    // negative, such as -3. Anything with a variable passes.
    return !(p->size() == 1 && (*p)[0].variables.empty() && (*p)[0].coefficient < 0);
}

void Contraintes(ExpNonEnt* n, VerdictNoeud& v) {
    // Each constraint of the operator is a triplet of argument number, constraint symbol, and a
    // third element that chooses the list.
    for (Alo* c = Resume(OperateurDe(n)).contraintes; EstListe(c); c = Reste(c)) {
        Alo* triplet = Premier(c);
        const int32_t k = ValeurEntiere(Premier(triplet));
        Alo* argument = Nieme(static_cast<liste*>(n->FArguments), k);
        // A missing argument, or one whose value type is already erreur, is not judged.
        if (argument == nullptr || (EstExpression(argument) && argument->TypeValeur() == sym::erreur)) continue;
        if (ContrainteRespectee(argument, Second(triplet))) continue;
        // A broken constraint whose third element is exs::bleu goes into erreurs, and any other
        // goes into indefinis.
        Ajouter(Troisieme(triplet) == exs::bleu ? v.erreurs : v.indefinis, k);
    }
}

// As ExposantsChiffres on the digits of |v|.
Exposants ExposantsEntier(int64_t v) {
    // The magnitude is taken in unsigned arithmetic, so the most negative int64_t is never negated
    // as a signed value, which would overflow.
    const ExposantsDecimaux e = ExposantsDecimauxDe(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
    return {e.min, e.max};
}

Exposants ExposantsRationnel(Rationnel r) {
    // A fraction's range spans the digits of both its numerator and its denominator.
    const Exposants p = ExposantsEntier(r.p), q = ExposantsEntier(r.q);
    return {std::min(p.min, q.min), std::max(p.max, q.max)};
}

void FixerExposants(ExpNonEnt* n, Exposants e) {
    n->SetExpoMin(std::clamp(e.min, -32000, 32000));
    n->SetExpoMax(std::clamp(e.max, -32000, 32000));
}

int32_t DegreEn(const Polynome<CoefficientExact>& p) {
    int64_t d = 0;
    // The degree is the largest total degree of any monomial; an empty polynomial gives 0.
    for (const Monome<CoefficientExact>& m : p) d = std::max(d, DegreTotal(m.variables));
    return static_cast<int32_t>(d);
}

// A quotient in one variable: its degrees once the common factors are
// removed must stay within 4 and 2.
bool QuotientDansLesLimites(ExpNonEnt* n, DegresFormels d) {
    if (PlusieursVariables(n)) return false;
    const auto f = FractionExacteDe(n);
    if (!f) return false;
    const auto g = PgcdPoly(f->numerateur, f->denominateur);
    if (!g) return false;
    // Only a common factor of positive degree changes the degrees. For example, (x^2-1)/(x-1) has
    // formal degrees 2 and 1, and its gcd x-1 reduces them to 1 and 0.
    if (DegreEn(*g) > 0) {
        const auto q = QuotientPolyMultiVarMono(f->numerateur, *g);
        const auto r = QuotientPolyMultiVarMono(f->denominateur, *g);
        // If either exact division fails, the quotient counts as beyond the limits.
        if (!q || !r) return false;
        d = {DegreEn(q->quotient), DegreEn(r->quotient)};
    }
    return d.numerateur <= 4 && d.denominateur <= 2;
}

// Computed, and kept, only when the arguments' kept forms do not tell.
bool AUneFractionApprochee(ExpNonEnt* n) {
    const auto existence = ExistenceFractionApprochee(n);
    return existence ? *existence : FractionApproxDe(n).has_value();
}

bool DansLesLimites(ExpNonEnt* n) {
    const auto d = DegresFormelsDe(n);
    if (!d) return false;
    Alo* type = n->TypeValeur();
    if (EstSousType(type, sym::numerique) && !AUneFractionApprochee(n)) return false;
    if (type == sym::booleen) {
        // A boolean of several variables passes only as a linear system. One of a single variable
        // needs a numerator degree below 5 and a solution set from the solver.
        if (PlusieursVariables(n)) return EstSystemeLineaire(n);
        return d->numerateur < 5 && SolutionsDe(n).has_value();
    }
    // Other nodes pass with a denominator of degree 0, or as a quotient within the reduced limits.
    return d->denominateur == 0 || QuotientDansLesLimites(n, *d);
}

}  // namespace

void VerifierArguments(ExpNonEnt* n, VerdictNoeud& verdict) {
    if (n->FOperateur == op::opAvec) ConditionsAvec(n, verdict);
    Contraintes(n, verdict);
}

namespace {

bool FixerValeurEtExposants(ExpNonEnt* n, VerdictNoeud& verdict) {
    const int32_t entier = AUneVariable(n) ? kEntierIndefini : EvNumInteger(n);
    if (EstEntierDefini(entier)) {
        FixerExposants(n, ExposantsEntier(entier));
        return true;
    }
    // An exact rational value is tried next. If it is exact but tient is false, the node is out of
    // domain.
    const DecompositionQ q = DecompQVariablesUnite(n);
    if (q.exact) {
        if (q.tient) FixerExposants(n, ExposantsRationnel(q.Valeur()));
        else verdict.fauteSoi = sym::hors_domaine;
        return q.tient;
    }
    const DecompositionQRac r = DecompQRacVariablesUnite(n);
    // No exact decomposition at all leaves the range unset without recording a fault.
    if (!r.exact) return false;
    if (!r.tient) {
        verdict.fauteSoi = sym::hors_domaine;
        return false;
    }
    const Exposants a = ExposantsRationnel(r.valeur.a), b = ExposantsRationnel(r.valeur.b);
    FixerExposants(n, {std::min(a.min, b.min), std::max(a.max, b.max)});
    return true;
}

}  // namespace

// A computation that raises (a method of the knowledge base asking for the
// node being created, for instance) leaves the node out of domain.
bool ValeurEtExposants(ExpNonEnt* n, VerdictNoeud& verdict, Alo* statutArguments) {
    // Nothing is computed unless both the node and its arguments are well formed.
    if (verdict.statut != sym::BienForme || statutArguments != sym::BienForme) return false;
    try {
        return FixerValeurEtExposants(n, verdict);
    } catch (const erreur_gene&) {
        verdict.fauteSoi = sym::hors_domaine;
        return false;
    }
}

void VerifierLimites(ExpNonEnt* n, VerdictNoeud& verdict) {
    // A Dec node whose rational decomposition does not hold is out of domain, whatever its status.
    if (n->FOperateur == op::Dec && !DecompQ(n).tient) verdict.fauteSoi = PireStatut(verdict.fauteSoi, sym::hors_domaine);
    if (verdict.statut != sym::BienForme) return;
    bool dedans = false;
    try {
        // An erreur_gene raised while measuring leaves dedans false, so the node ends out of
        // domain.
        dedans = DansLesLimites(n);
    } catch (const erreur_gene&) {
    }
    if (!dedans) verdict.fauteSoi = PireStatut(verdict.fauteSoi, sym::hors_domaine);
}

}  // namespace quorvin
