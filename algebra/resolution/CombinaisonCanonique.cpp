/*
 * Rewrites a one-variable boolean expression in canonical relational form. SolutionsDe gives the
 * solution set, the constant sides of the expression's relations are collected with their
 * approximate values, and each bound of the set is written back as the written constant nearest to
 * it. Ecrivain holds the variable node and those constants and builds each relation, while Ecrire
 * walks the set's intervals in order. The result, or the failure value, is stored on the node.
 */
#include "algebra/resolution/CombinaisonCanonique.h"

#include <cmath>
#include <vector>

#include "algebra/LectureNoeuds.h"
#include "algebra/SymbolesAlgebre.h"
#include "algebra/evaluation/EvaluationReelle.h"
#include "algebra/resolution/SolutionIntervalles.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

// A constant side as written, paired with its real value, so that a computed bound can be mapped
// back to its written form.
struct Constante {
    Alo* exacte;
    long double approchee;
};

// The sides without variable of the relations of e, through et, ou, non.
void CollecterConstantes(Alo* e, std::vector<Constante>& constantes) {
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return;
    Alo* operateur = n->FOperateur;
    // Wrappers and et, ou, non are walked through; any other operator that is not a relation
    // contributes nothing.
    if (EstEnveloppe(operateur) || operateur == op::et || operateur == op::ou || operateur == op::non) {
        for (Alo* a = n->FArguments; EstListe(a); a = Reste(a)) CollecterConstantes(Premier(a), constantes);
    } else if (EstOperateurRelation(operateur)) {
        for (Alo* a = n->FArguments; EstListe(a); a = Reste(a)) {
            // Sides with a variable are skipped, and sides whose evaluation is impossible or not
            // done are dropped rather than stored as values.
            if (AUneVariable(Premier(a))) continue;
            const long double v = EvNumReelle(Premier(a));
            if (v != kReelImpossible && v != kReelNonEvalue) constantes.push_back({Premier(a), v});
        }
    }
}

class Ecrivain {
public:
    Ecrivain(Alo* variable, std::vector<Constante> constantes)
        : variable_(variable), constantes_(std::move(constantes)) {}

    Alo* Relation(Alo* operateur, long double borne) const {
        return CreerExp(operateur, nullptr, Liste2(variable_, Exacte(borne)));
    }

private:
    // The written constant nearest to the bound.
    Alo* Exacte(long double borne) const {
        // Linear search for the nearest value. The comparison is strict, so on a tie the first
        // constant in collection order is kept.
        const Constante* meilleure = nullptr;
        for (const Constante& c : constantes_)
            if (meilleure == nullptr || std::fabs(c.approchee - borne) < std::fabs(meilleure->approchee - borne))
                meilleure = &c;
        // Only a match within 1E-10 counts. Otherwise the error lists every exact constant with
        // its decimal value, consed from the back so that both lists keep collection order.
        if (meilleure != nullptr && std::fabs(meilleure->approchee - borne) < 1E-10L) return meilleure->exacte;
        liste* exactes = nullptr;
        liste* approchees = nullptr;
        for (auto c = constantes_.rbegin(); c != constantes_.rend(); ++c) {
            exactes = Cons(c->exacte, exactes);
            approchees = Cons(Decimal(c->approchee), approchees);
        }
        LeverErreur(std::string("valeur exacte non trouvée pour "_cp) + Texte(Decimal(borne)) + "\r lconst=" + Texte(exactes) +
                    "\r lconstApprox=" + Texte(approchees));
    }

    Alo* variable_;
    std::vector<Constante> constantes_;
};

Alo* Conjonction(const std::vector<Alo*>& termes) {
    // A single term is returned bare, so that one bound does not become an et with one argument.
    if (termes.size() == 1) return termes[0];
    liste* l = nullptr;
    for (auto t = termes.rbegin(); t != termes.rend(); ++t) l = Cons(*t, l);
    return CreerExp(op::et, nullptr, l);
}

// Whether the interval after `i` starts where i ends, the common point
// left out.
bool PointExcluEntre(const IntervalleReel& i, const IntervalleReel& suivant) {
    // Both ends must be finite and open and meet within Proche: ]1;2[ followed by ]2;3[ is the gap
    // written v ≠ 2.
    return !i.haut.infinie && !suivant.bas.infinie && !i.haut.incluse && !suivant.bas.incluse &&
           Proche(i.haut.valeur, suivant.bas.valeur);
}

Alo* Ecrire(const EnsembleSolutions& s, const Ecrivain& ecrivain) {
    if (s.empty()) return Booleen(sym::faux);
    if (EstDroiteEntiere(s)) return Booleen(sym::vrai);
    std::vector<Alo*> disjonction;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A point interval is written v = c and forms its own disjunct.
        if (PointsIsoles({s[i]})) {
            disjonction.push_back(ecrivain.Relation(op::egal, s[i].bas.valeur));
            continue;
        }
        std::vector<Alo*> termes;
        if (!s[i].bas.infinie)
            termes.push_back(
                ecrivain.Relation(s[i].bas.incluse ? op::superieurOuEgal : op::superieur, s[i].bas.valeur));
        // Touching open intervals share one conjunction: ]1;2[ and ]2;3[ give v > 1 et v ≠ 2 et v
        // < 3. Advancing i lets the outer loop resume after the merged intervals; ]-inf;1[ and
        // ]1;+inf[ give v ≠ 1 alone.
        while (i + 1 < s.size() && PointExcluEntre(s[i], s[i + 1])) {
            termes.push_back(ecrivain.Relation(op::different, s[i].haut.valeur));
            ++i;
        }
        if (!s[i].haut.infinie)
            termes.push_back(
                ecrivain.Relation(s[i].haut.incluse ? op::inferieurOuEgal : op::inferieur, s[i].haut.valeur));
        disjonction.push_back(Conjonction(termes));
    }
    if (disjonction.size() == 1) return disjonction[0];
    liste* l = nullptr;
    for (auto t = disjonction.rbegin(); t != disjonction.rend(); ++t) l = Cons(*t, l);
    return CreerExp(op::ou, nullptr, l);
}

Alo* NoeudVariable(Alo* v) { return EstExpression(v) ? v : CreerExp(op::var, nullptr, v); }

}  // namespace

Alo* CombCanoRelVarCteMonoVar(Alo* e) {
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return Echec();
    // Checked before the stored result is read, so a multi-variable node raises every time.
    if (n->Variable() == sym::multiVar) LeverErreur("CombinaisonCanoniqueRelationVarCteMonoVar, n'est pas monovar");
    // A result already stored on the node is returned without recomputing.
    if (Alo* memo = get_prop(n, alg::CombCanoRelVarCteMonoVar)) return memo;
    const auto s = SolutionsDe(n);
    Alo* resultat = Echec();
    if (s) {
        std::vector<Constante> constantes;
        CollecterConstantes(n, constantes);
        Alo* variable = n->Variable();
        // When the node has no variable, the relations are built with a null variable.
        resultat = Ecrire(*s, Ecrivain(variable != nullptr ? NoeudVariable(variable) : nullptr, std::move(constantes)));
    }
    put_prop(n, resultat, alg::CombCanoRelVarCteMonoVar);
    return resultat;
}

}  // namespace quorvin
