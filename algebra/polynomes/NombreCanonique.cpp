/*
 * Finds the exact value of a constant expression and writes it as a node, storing that node on the
 * expression under the `NombreCanonique` property. `NombreCanonique` first asks `ValeurDecomposee`
 * for a value from the rational or quadratic decomposition. When neither gives one, it falls back
 * to `ParLesMethodes`, which runs the knowledge base's methods on the expression rewritten by
 * `ReecrireAvecFractions`. While the methods run, an `EnCours` mark sits on the node, so a method
 * asking for the same node gets the failure value instead of recursing. `ValeurCanonique` answers
 * the same question as a `CoefficientExact`, reading a stored node back with
 * `CoefficientDeExpression`.
 */
#include "algebra/polynomes/NombreCanonique.h"

#include "algebra/ServicesRegles.h"
#include "algebra/SymbolesAlgebre.h"
#include "algebra/evaluation/DecompositionQ.h"
#include "algebra/evaluation/DecompositionQRac.h"
#include "algebra/evaluation/EcrituresNombres.h"
#include "algebra/LectureNoeuds.h"
#include "algebra/polynomes/ListesPolynomes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

// The knowledge base's methods `developper` then `reduire` applied to e,
// through the rule system's services; the failure value when either fails.
Alo* DevelopperPuisReduire(Alo* e) {
    // A failed expansion is returned as is, so `reduire` never receives the failure value.
    Alo* developpe = servicesRegles.lancerMethode(sym::developper, Liste1(e));
    if (developpe == Echec()) return developpe;
    return servicesRegles.lancerMethode(sym::reduire, Liste1(developpe));
}

// The value from the decompositions, when they give one.
std::optional<CoefficientExact> ValeurDecomposee(Alo* e, bool& sansValeur) {
    // The flag is reset first, so after the call it describes this expression only.
    sansValeur = false;
    const DecompositionQ q = DecompQ(e);
    // The decimal flag follows whether the expression itself can be written as a decimal, not just
    // whether the value could be.
    if (q.Connue()) return CoefficientExact{QuadratiqueRationnel(q.Valeur()), EcritureDecimale(e)};
    // Exact but unknown means a rational value that does not fit; the flag tells callers to fail
    // at once rather than try the methods.
    if (q.exact) {
        sansValeur = true;
        return std::nullopt;
    }
    // The quadratic decomposition is only reached when the rational one was not exact.
    const DecompositionQRac r = DecompQRac(e);
    if (r.Connue()) return CoefficientExact{r.valeur, EcritureDecimale(e)};
    return std::nullopt;
}

// Marks a node whose canonical number is being asked of the methods.
class EnCours {
public:
    // The property is set here and cleared in the destructor, so the mark leaves the node on every
    // way out of the enclosing scope; copying is deleted so it is cleared exactly once.
    explicit EnCours(Alo* e) : e_(e) { put_prop(e_, sym::vrai, alg::NombreCanoniqueEnCours); }
    ~EnCours() { put_prop(e_, nullptr, alg::NombreCanoniqueEnCours); }
    EnCours(const EnCours&) = delete;
    EnCours& operator=(const EnCours&) = delete;

private:
    Alo* e_;
};

Alo* ParLesMethodes(Alo* e) {
    // The node is already being computed higher up the stack: answering failure ends the
    // re-entrant request.
    if (get_prop(e, alg::NombreCanoniqueEnCours) != nullptr) return Echec();
    Alo* r = nullptr;
    {
        EnCours marque(e);
        // The methods receive fractions instead of decimal nodes.
        r = DevelopperPuisReduire(ReecrireAvecFractions(e));
    }
    if (r == Echec() || !EstExpression(r)) return Echec();
    const DecompositionQ q = DecompQ(r);
    // A result without a known rational value is returned as the methods wrote it.
    if (!q.Connue()) return r;
    // The decimal flag is taken from the original e, because the rewrite removed its decimal
    // nodes.
    return ExpressionCoefficient(CoefficientExact{QuadratiqueRationnel(q.Valeur()), EcritureDecimale(e)});
}

}  // namespace

Alo* NombreCanonique(Alo* e) {
    // Whole numbers are their own canonical number and are never memoised.
    if (EstEntier(e)) return e;
    ExpNonEnt* n = CommeExp(e);
    // Non-expressions and expressions with a variable fail here, before anything is stored.
    if (n == nullptr || AUneVariable(n)) return Echec();
    if (Alo* memo = get_prop(n, sym::NombreCanonique)) return memo;
    bool sansValeur = false;
    const auto v = ValeurDecomposee(n, sansValeur);
    // Order: decomposed value; failure when the rational value is exact but too large; otherwise
    // the methods.
    Alo* canonique = v ? ExpressionCoefficient(*v) : sansValeur ? Echec() : ParLesMethodes(n);
    put_prop(n, canonique, sym::NombreCanonique);
    return canonique;
}

std::optional<CoefficientExact> ValeurCanonique(Alo* e) {
    // A whole number v becomes the rational v/1, flagged as decimal-writable.
    if (EstEntier(e)) return CoefficientExact{QuadratiqueRationnel(Rationnel{ValeurEntiere(e), 1}), true};
    if (CommeExp(e) == nullptr || AUneVariable(e)) return std::nullopt;
    if (Alo* memo = get_prop(e, sym::NombreCanonique))
        return memo == Echec() ? std::nullopt : CoefficientDeExpression(memo);
    bool sansValeur = false;
    // A decomposed value is returned directly without building or storing a node; only the methods
    // path below goes through `NombreCanonique` and its memo.
    if (const auto v = ValeurDecomposee(e, sansValeur)) return v;
    if (sansValeur) return std::nullopt;
    Alo* canonique = NombreCanonique(e);
    return canonique == Echec() ? std::nullopt : CoefficientDeExpression(canonique);
}

Alo* ReecrireAvecFractions(Alo* e) {
    ExpNonEnt* n = CommeExp(e);
    // Atoms and zero-ary expressions contain no decimals and come back unchanged.
    if (n == nullptr || n->Classe() == ClasseExp::zeroaire) return e;
    // A decimal node becomes its fraction when its rational value is known; otherwise it is kept.
    if (n->Operateur() == op::Dec) {
        const DecompositionQ q = DecompQ(n);
        return q.Connue() ? ExpressionRationnel(q.Valeur()) : e;
    }
    GardeProfondeur garde;
    // Past the depth limit the subtree is returned unrewritten instead of recursing further.
    if (garde.Depassee()) return e;
    ConstructeurListe arguments;
    bool change = false;
    for (Alo* a = n->Arguments(); EstListe(a); a = Reste(a)) {
        Alo* r = ReecrireAvecFractions(Premier(a));
        // Change is tracked so an untouched subtree returns its own node, keeping its identity and
        // its stored properties.
        change = change || r != Premier(a);
        arguments.Ajouter(r);
    }
    return change ? CreerExp(n->Operateur(), n->OperInfos(), arguments.Resultat()) : e;
}

}  // namespace quorvin
