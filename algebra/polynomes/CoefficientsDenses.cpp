/*
 * Computes a node's dense coefficient list by recursion over its operator. The result is kept
 * through FormeGardee under `coefficients`; Lire reads a kept list back and the last lambda writes
 * one, or the failure value. Calculer dispatches on the operator and calls CoefficientsDe again
 * for the arguments. Verifiee applies the length cap and the finiteness rule after sums, products
 * and divisions.
 */
#include "algebra/polynomes/CoefficientsDenses.h"

#include <cmath>

#include "algebra/PuissanceParCarres.h"
#include "algebra/evaluation/Arithmetique.h"
#include "algebra/evaluation/EvaluationEntiere.h"
#include "algebra/evaluation/EvaluationReelle.h"
#include "algebra/FormesGardees.h"
#include "algebra/LectureNoeuds.h"
#include "algebra/polynomes/Degres.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"

namespace quorvin {

namespace {

using Liste = std::vector<long double>;

// Rejects a list of more than kDegreDenseMaximum + 1 coefficients, that is a degree above the
// maximum, and any list holding an infinite or NaN coefficient.
std::optional<Liste> Verifiee(Liste l) {
    if (l.size() > static_cast<std::size_t>(kDegreDenseMaximum) + 1) return std::nullopt;
    for (long double c : l)
        if (!std::isfinite(c)) return std::nullopt;
    return l;
}

Liste Somme(const Liste& a, const Liste& b) {
    // The shorter list is padded with zeros, so (1 2) + (3) gives (4 2). The cap is not checked
    // here; the caller passes the sum through Verifiee.
    Liste r(std::max(a.size(), b.size()), 0.0L);
    for (std::size_t i = 0; i < a.size(); ++i) r[i] += a[i];
    for (std::size_t i = 0; i < b.size(); ++i) r[i] += b[i];
    return r;
}

std::optional<Liste> Produit(const Liste& a, const Liste& b) {
    // An empty factor gives the empty list. The length is checked before allocating: lists of 3
    // and 4 coefficients give 3 + 4 − 1 = 6.
    if (a.empty() || b.empty()) return Liste{};
    if (a.size() + b.size() - 1 > static_cast<std::size_t>(kDegreDenseMaximum) + 1) return std::nullopt;
    Liste r(a.size() + b.size() - 1, 0.0L);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
    return Verifiee(std::move(r));
}

std::optional<Liste> Puissance(const Liste& base, int32_t n) {
    Liste resultat;
    // The product callback writes r only when Produit succeeds and reports false otherwise, so a
    // power that passes the cap fails as a whole. The power starts from the list (1).
    const bool tient = PuissanceParCarres(base, n, Liste{1.0L},
                                          [](const Liste& a, const Liste& b, Liste& r) {
                                              auto p = Produit(a, b);
                                              if (p) r = std::move(*p);
                                              return p.has_value();
                                          },
                                          resultat);
    if (!tient) return std::nullopt;
    return resultat;
}

Liste Echelle(Liste l, long double c) {
    for (long double& x : l) x *= c;
    return l;
}

// Whether the node is one the list is defined for.
bool Admis(Alo* n) {
    // Boolean nodes, multiVar nodes and nodes whose variable is the atom "?" are refused. The
    // formal polynomial degree must also be defined and at most the dense maximum.
    Alo* variable = n->Variable();
    if (n->TypeValeur() == sym::booleen || variable == sym::multiVar) return false;
    if (variable != nullptr && TexteAtome(variable->Arguments()) == "?") return false;
    const int32_t degre = DegrePoly(n);
    return EstEntierDefini(degre) && degre <= kDegreDenseMaximum;
}

std::optional<Liste> Calculer(Alo* n) {
    // A node without variable is evaluated to one real, which gives the one-element list.
    // kReelImpossible marks a failed evaluation.
    if (!AUneVariable(n)) {
        const long double v = EvNumReelle(n);
        if (v == kReelImpossible) return std::nullopt;
        return Liste{v};
    }
    if (!Admis(n)) return std::nullopt;
    // The variable itself is 0 + 1·x.
    if (EstAtomeVariable(n)) return Liste{0.0L, 1.0L};
    Alo* operateur = n->Operateur();
    if (EstEnveloppe(operateur) || operateur == op::opAvec) return CoefficientsDe(Argument0(n));
    const bool somme = operateur == op::plus;
    if (somme || operateur == op::multiplier) {
        std::optional<Liste> r;
        for (Alo* a = n->Arguments(); EstListe(a); a = Reste(a)) {
            const auto l = CoefficientsDe(Premier(a));
            if (!l) return std::nullopt;
            // The first argument's list starts the fold, and each later list is added (then
            // checked) or multiplied in. For x·(x+1), (0 1)·(1 1) gives (0 1 1).
            r = !r ? l : somme ? Verifiee(Somme(*r, *l)) : Produit(*r, *l);
            if (!r) return std::nullopt;
        }
        return r;
    }
    if (operateur == op::moins) {
        const auto l = CoefficientsDe(Argument0(n));
        return l ? std::optional<Liste>(Echelle(*l, -1)) : std::nullopt;
    }
    if (operateur == op::puissance) {
        const int32_t exposant = EvNumInteger(Argument1(n));
        // Only a defined natural exponent is accepted, and the base's list is not computed
        // otherwise.
        const auto l = exposant >= 0 && EstEntierDefini(exposant) ? CoefficientsDe(Argument0(n)) : std::nullopt;
        return l ? Puissance(*l, exposant) : std::nullopt;
    }
    // Only a divisor without variable is accepted. It must evaluate to a nonzero real, and the
    // list is scaled by its inverse, so (2 4) divided by 2 gives (1 2).
    if (EstQuotient(operateur) && !AUneVariable(Argument1(n))) {
        const long double diviseur = EvNumReelle(Argument1(n));
        const auto l = CoefficientsDe(Argument0(n));
        if (!l || diviseur == kReelImpossible || diviseur == 0) return std::nullopt;
        return Verifiee(Echelle(*l, 1 / diviseur));
    }
    return std::nullopt;
}

std::optional<Liste> Lire(Alo* memo) {
    // A kept failure value reads back as no list. Each element is read as an integer when it is
    // one, else as a decimal.
    if (memo == Echec()) return std::nullopt;
    Liste l;
    for (Alo* c = memo; EstListe(c); c = Reste(c))
        l.push_back(EstEntier(Premier(c)) ? ValeurEntiere(Premier(c)) : ValeurDecimale(Premier(c)));
    return l;
}

liste* EnListe(const Liste& l) {
    ConstructeurListe r;
    for (long double c : l) r.Ajouter(Decimal(c));
    return r.Resultat();
}

}  // namespace

std::optional<std::vector<long double>> CoefficientsDe(Alo* e) {
    if (EstEntier(e)) return Liste{static_cast<long double>(ValeurEntiere(e))};
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return std::nullopt;
    return FormeGardee(
        n, sym::coefficients, std::optional<Liste>(), Lire, Calculer,
        [](const std::optional<Liste>& l) -> Alo* { return l ? EnListe(*l) : Echec(); });
}

Alo* Coefficients(Alo* e) {
    const auto l = CoefficientsDe(e);
    if (!l) return Echec();
    // When the expression has a kept list, that node is returned instead of a rebuilt one. An
    // integer has no property to look up.
    Alo* memo = EstExpression(e) ? get_prop(e, sym::coefficients) : nullptr;
    return memo != nullptr ? memo : EnListe(*l);
}

}  // namespace quorvin
