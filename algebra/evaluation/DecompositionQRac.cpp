/*
 * Computes the exact value a + b√α of an expression node, with every variable counted as 1, and
 * keeps it on the node as the list (a b α exact tient) under `DecompQRac`.
 * DecompQRacVariablesUnite is the entry point: a whole number is answered at once, and any other
 * expression goes through FormeGardee with Lire, Calculer and Memoriser as the read, compute and
 * write of that list. Calculer picks a helper by operator, and each helper asks
 * DecompQRacVariablesUnite for the arguments, so the recursion always passes through the kept
 * lists. The arguments are then combined with the field arithmetic of NombresExacts. exact false
 * means the value leaves Q(√α); exact true with tient false means an exact value that could not be
 * held, such as an overflow or a root of a negative number.
 */
#include "algebra/evaluation/DecompositionQRac.h"

#include "algebra/evaluation/DecompositionQ.h"
#include "algebra/evaluation/EcrituresNombres.h"
#include "algebra/evaluation/EvaluationEntiere.h"
#include "algebra/FormesGardees.h"
#include "algebra/FormesPartagees.h"
#include "algebra/LectureNoeuds.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

// Both flags false and the value default-built; every "not exact" path returns this.
constexpr DecompositionQRac kNonExacte{};

// Maps an arithmetic Issue to the flags: exacte keeps r, deborde keeps exact but drops tient, and
// nonExacte clears both.
DecompositionQRac Selon(Issue issue, const Quadratique& r) {
    switch (issue) {
        case Issue::exacte:
            return {r, true, true};
        case Issue::deborde:
            return {Quadratique{}, true, false};
        case Issue::nonExacte:
            break;
    }
    return kNonExacte;
}

// Applies `operation` to the known values of x and y, the flags combined.
template <class Operation>
DecompositionQRac Combiner(const DecompositionQRac& x, const DecompositionQRac& y, Operation operation) {
    // Non-exactness wins over overflow: an overflowed x with a non-exact y gives non-exact.
    if (!x.exact || !y.exact) return kNonExacte;
    if (!x.tient || !y.tient) return {Quadratique{}, true, false};
    Quadratique r;
    return Selon(operation(x.valeur, y.valeur, r), r);
}

DecompositionQRac SommeOuProduit(Alo* arguments, bool somme) {
    // Starts from the neutral element (0 for a sum, 1 for a product); the loop stops only on
    // non-exactness, so an overflowed v keeps going in case a later argument is non-exact.
    DecompositionQRac v{QuadratiqueRationnel(Rationnel{somme ? 0 : 1, 1}), true, true};
    for (Alo* a = arguments; EstListe(a) && v.exact; a = Reste(a))
        v = Combiner(v, DecompQRacVariablesUnite(Premier(a)), somme ? SommeQuadratiques : ProduitQuadratiques);
    return v;
}

DecompositionQRac Quotient(Alo* dividende, Alo* diviseur) {
    DecompositionQRac y = DecompQRacVariablesUnite(diviseur);
    // Only the value is replaced by 1 and the divisor's flags still decide, so a non-exact or
    // overflowed divisor still spoils the quotient.
    if (DiviseurCompteUn(diviseur)) y.valeur = QuadratiqueRationnel(Rationnel{1, 1});
    return Combiner(DecompQRacVariablesUnite(dividende), y, [](const Quadratique& a, const Quadratique& b, Quadratique& r) {
        Quadratique inverse;
        // Division is the inverse, then a product; an inverse that fails (zero divisor,
        // overflowing norm) passes its Issue through unchanged.
        const Issue issue = InverseQuadratique(b, inverse);
        return issue == Issue::exacte ? ProduitQuadratiques(a, inverse, r) : issue;
    });
}

DecompositionQRac Puissance(Alo* base, Alo* exposant) {
    const int32_t n = EvNumInteger(exposant);
    // Only an exponent that EvNumInteger gives as a defined whole number is used; for example,
    // x^(1/2) is reported as not exact.
    if (!EstEntierDefini(n)) return kNonExacte;
    const DecompositionQRac b = DecompQRacVariablesUnite(base);
    // An unknown base keeps its own flags, so an overflowed base stays overflowed.
    if (!b.Connue()) return b;
    Quadratique r;
    return Selon(PuissanceQuadratique(b.valeur, n, r), r);
}

DecompositionQRac Racine(const DecompositionQRac& x) {
    // An unknown radicand stays overflowed if it was exact, and is otherwise not exact.
    if (!x.Connue()) return x.exact ? x : kNonExacte;
    Quadratique r;
    return Selon(RacineQuadratique(x.valeur, r), r);
}

DecompositionQRac CalculerSelonOperateur(Alo* n) {
    Alo* operateur = n->Operateur();
    if (EstEnveloppe(operateur)) return DecompQRacVariablesUnite(Argument0(n));
    if (operateur == op::moins) {
        DecompositionQRac x = DecompQRacVariablesUnite(Argument0(n));
        // Negation changes only a known value, so the flags of an unknown operand carry through.
        if (x.Connue()) x.valeur = OpposeQuadratique(x.valeur);
        return x;
    }
    if (operateur == op::racine) return Racine(DecompQRacVariablesUnite(Argument0(n)));
    if (EstQuotient(operateur)) return Quotient(Argument0(n), Argument1(n));
    if (operateur == op::puissance) return Puissance(Argument0(n), Argument1(n));
    if (operateur == op::plus || operateur == op::multiplier) return SommeOuProduit(n->Arguments(), operateur == op::plus);
    // Numbers, digits, decimals and variables: their rational decomposition.
    const DecompositionQ q = DecompQVariablesUnite(n);
    // The rational fallback keeps its tient flag, so a rational overflow becomes exact but not
    // tient.
    if (!q.exact) return kNonExacte;
    return {QuadratiqueRationnel(q.Connue() ? q.Valeur() : Rationnel{}), true, q.tient};
}

// a = b = 0 and α = 1 unless both flags hold.
DecompositionQRac Calculer(Alo* n) {
    const DecompositionQRac d = CalculerSelonOperateur(n);
    // Unknown results get a zero value here, so that the stored list and later reads never carry a
    // partial value.
    return d.Connue() ? d : DecompositionQRac{Quadratique{}, d.exact, d.tient};
}

// The parts are stored as expressions, so they are read back through the rational decomposition.
Rationnel RationnelEcrit(Alo* e) {
    const DecompositionQ d = DecompQ(e);
    return d.Connue() ? d.Valeur() : Rationnel{};
}

DecompositionQRac Lire(Alo* memo) {
    liste* l = static_cast<liste*>(memo);
    // The fourth element marks exact and the fifth marks tient; a null element means false.
    const bool exact = Quatrieme(l) != nullptr;
    const bool tient = Premier(NiemeReste(l, 4)) != nullptr;
    if (!exact || !tient) return {Quadratique{}, exact, tient};
    return {FaireQuadratique(RationnelEcrit(Premier(l)), RationnelEcrit(Second(l)), ValeurEntiere(Troisieme(l))), true,
            true};
}

Alo* Memoriser(const DecompositionQRac& d) {
    if (!d.Connue()) return ListeDecompQRacSansValeur(d.exact, d.tient);
    // When a and b are whole numbers, a shared list is tried first; if ListeDecompQRacEntiere
    // gives none, a fresh list is built below, for example (3 2 5 vrai vrai) for 3 + 2√5.
    if (d.valeur.a.q == 1 && d.valeur.b.q == 1)
        if (liste* partagee = ListeDecompQRacEntiere(d.valeur.a.p, d.valeur.b.p, d.valeur.alpha)) return partagee;
    return Liste5(ExpressionRationnel(d.valeur.a), ExpressionRationnel(d.valeur.b), Entier(d.valeur.alpha),
                  sym::vrai, sym::vrai);
}

}  // namespace

DecompositionQRac DecompQRacVariablesUnite(Alo* e) {
    // Whole numbers have no kept list and are answered as n/1 with α 1.
    if (EstEntier(e)) return {QuadratiqueRationnel(Rationnel{ValeurEntiere(e), 1}), true, true};
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return kNonExacte;
    return FormeGardee(n, sym::DecompQRac, kNonExacte, Lire, Calculer, Memoriser);
}

Alo* DecompQRacGardee(Alo* e) {
    const DecompositionQRac d = DecompQRacVariablesUnite(e);
    // After the call above, an expression's kept list is returned; a whole number has none, so one
    // is written from d, e.g. 7 as the list Memoriser builds for 7 + 0√1.
    Alo* memo = EstExpression(e) ? get_prop(e, sym::DecompQRac) : nullptr;
    return memo != nullptr ? memo : Memoriser(d);
}

// A node with a variable is reported as not exact, which is why Alpha() then gives -1.
DecompositionQRac DecompQRac(Alo* e) { return AUneVariable(e) ? kNonExacte : DecompQRacVariablesUnite(e); }

}  // namespace quorvin
