/*
 * Decides whether two expressions are equivalent for a problem type. Both sides must first be well
 * formed for the type. A proof compares the identity values of the two equalities. Booleans are
 * compared by truth when they have no variable, by solution sets when they share at most one
 * variable, and by reduced forms when they are linear systems. Non-booleans go to the numeric
 * comparison. A boolean is never equivalent to a non-boolean, and any computation that fails
 * answers false.
 */
#include "algebra/equivalence/Equivalence.h"

#include <optional>

#include "algebra/LectureNoeuds.h"
#include "algebra/classification/NatureExpression.h"
#include "algebra/classification/StatutPourType.h"
#include "algebra/equivalence/EquivalenceNumerique.h"
#include "algebra/polynomes/ListesPolynomes.h"
#include "algebra/resolution/SolutionIntervalles.h"
#include "algebra/resolution/SystemesLineaires.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

// The truth of a boolean without variable: a relation is true when its
// solution set is not empty. Nothing when it cannot be told.
std::optional<bool> Verite(Alo* e) {
    // Wrappers are removed first so that a wrapped vrai or faux is still recognised as the atom.
    e = SansEnveloppe(e);
    if (e == sym::vrai) return true;
    if (e == sym::faux) return false;
    const auto s = SolutionsDe(e);
    if (!s) return std::nullopt;
    return !s->empty();
}

// The variable of both together: null, one variable, or multiVar.
Alo* VariableCommune(Alo* e, Alo* f) {
    Alo* a = AUneVariable(e) ? e->Variable() : nullptr;
    Alo* b = AUneVariable(f) ? f->Variable() : nullptr;
    // Example: e in x and f without variable give x; e in x and f in y give multiVar.
    if (a == nullptr) return b;
    if (b == nullptr || a == b) return a;
    return sym::multiVar;
}

// A boolean without variable against the reduced form of a linear system:
// true matches a system that always holds, false one that never does.
bool VeriteContreSysteme(Alo* constante, Alo* systeme) {
    const auto v = Verite(constante);
    Alo* forme = FormeCanoSystEqLineaire(systeme);
    // An unknown truth or a failed reduction (Echec) answers false; otherwise the reduced form
    // must be exactly the atom for that truth.
    return v && forme != Echec() && forme == (*v ? sym::vrai : sym::faux);
}

bool EquivalentesBooleens(Alo* e, Alo* f) {
    const bool variableE = AUneVariable(e);
    const bool variableF = AUneVariable(f);
    if (!variableE && !variableF) {
        const auto ve = Verite(e);
        // f is evaluated only when the truth of e is known, since one unknown side already makes
        // the answer false.
        const auto vf = ve ? Verite(f) : std::nullopt;
        return vf && *ve == *vf;
    }
    // Together the sides hold at most one variable, so their solution sets decide; a side without
    // variable falls here too unless the other has several variables.
    if (VariableCommune(e, f) != sym::multiVar) return EquivalentesRel(e, f);
    // Reached only with several variables: a constant side can then match only a linear system,
    // through its truth.
    if (!variableE && EstSystemeLineaire(f)) return VeriteContreSysteme(e, f);
    if (!variableF && EstSystemeLineaire(e)) return VeriteContreSysteme(f, e);
    // Any other pair of relations with several variables is never equivalent.
    return EstSystemeLineaire(e) && EstSystemeLineaire(f) && EquivalentesSyst(e, f);
}

// Only expression nodes are tested; a value type of erreur, or none, marks a side that cannot be
// judged.
bool TypeEnErreur(Alo* e) { return CommeExp(e) != nullptr && (e->TypeValeur() == sym::erreur || e->TypeValeur() == nullptr); }

// Atoms compare by identity; lists must have the same whole first element, then polynomials
// pairwise close within the decimal tolerance, and both lists must end together.
bool MemesFormesReduites(Alo* a, Alo* b) {
    if (!EstListe(a) || !EstListe(b)) return a == b;
    if (ValeurEntiere(Premier(a)) != ValeurEntiere(Premier(b))) return false;
    Alo* x = Reste(a);
    Alo* y = Reste(b);
    for (; EstListe(x) && EstListe(y); x = Reste(x), y = Reste(y)) {
        const auto p = PolynomeApproxDeListe(Premier(x));
        const auto q = PolynomeApproxDeListe(Premier(y));
        // A polynomial that cannot be read from a list element makes the forms differ.
        if (!p || !q || !PolynomesProches(*p, *q)) return false;
    }
    return !EstListe(x) && !EstListe(y);
}

}  // namespace

bool EquivalentesRel(Alo* e, Alo* f) {
    const auto se = SolutionsDe(e);
    // The second solution set is computed only if the first one is.
    const auto sf = se ? SolutionsDe(f) : std::nullopt;
    return sf && MemesEnsembles(*se, *sf);
}

bool EquivalentesSyst(Alo* e, Alo* f) {
    Alo* a = FormeCanoSystEqLineaire(e);
    Alo* b = a != Echec() ? FormeCanoSystEqLineaire(f) : Echec();
    return b != Echec() && MemesFormesReduites(a, b);
}

Alo* ValeurIdentite(Alo* e) {
    if (e == sym::vrai || e == sym::faux) return e;
    Alo* egalite = SansEnveloppe(e);
    if (CommeExp(egalite) == nullptr || egalite->Operateur() != op::egal || !EstListe(egalite->Arguments()))
        LeverErreur(std::string("ValeurIdentite, n'est pas une égalité"_cp));
    // The equality is an identity when its two sides are numerically equivalent.
    return EquivalentesNum(Argument0(egalite), Argument1(egalite)) ? sym::vrai : sym::faux;
}

bool EquivalentPourType(Alo* typeProbleme, Alo* e, Alo* f) {
    if (StatutPourType(e, typeProbleme) != sym::BienForme || StatutPourType(f, typeProbleme) != sym::BienForme)
        return false;
    // ValeurIdentite raises on a side that is neither an atom nor an equality; equivalent when
    // both are identities or both are not.
    if (typeProbleme == sym::TpbProuver) return ValeurIdentite(e) == ValeurIdentite(f);
    if (TypeEnErreur(e) || TypeEnErreur(f)) return false;
    // The atoms vrai and faux count as booleans whatever EstBooleen says of them.
    const bool booleenE = EstBooleen(e) || e == sym::vrai || e == sym::faux;
    const bool booleenF = EstBooleen(f) || f == sym::vrai || f == sym::faux;
    if (booleenE && booleenF) return EquivalentesBooleens(e, f);
    if (!booleenE && !booleenF) return EquivalentesNum(e, f);
    return false;
}

}  // namespace quorvin
