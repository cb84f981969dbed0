/*
 * Computes the coefficient type of a node. An integer answers its own value type. Any other
 * expression gets a starting type from its operator, joined with the types of its arguments, and
 * the answer is kept on the node through FormeGardee under TypeCoefficients. A failing argument
 * makes the whole node fail.
 */
#include "algebra/polynomes/TypeCoefficients.h"

#include "algebra/evaluation/EvaluationReelle.h"
#include "algebra/FormesGardees.h"
#include "algebra/LectureNoeuds.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Types.h"

namespace quorvin {

namespace {

// The join of the arguments' types, starting from `depart`.
Alo* JoindreArguments(Alo* n, Alo* depart) {
    Alo* type = depart;
    // The loop stops as soon as type becomes null, which marks a failed argument. The null is
    // turned back into Echec() on return, so callers see one failure value.
    for (Alo* a = n->Arguments(); EstListe(a) && type != nullptr; a = Reste(a)) {
        Alo* t = TypeCoefficients(Premier(a));
        type = t == Echec() ? nullptr : Joindre(type, t);
    }
    return type != nullptr ? type : Echec();
}

Alo* Calculer(ExpNonEnt* n) {
    Alo* operateur = n->Operateur();
    // Digits, variables and digit strings are tested before the zero-ary case, so these operators
    // answer naturel whatever their class.
    if (operateur == op::chiffre || operateur == op::var || operateur == op::nat) return sym::naturel;
    if (n->Classe() == ClasseExp::zeroaire) return Echec();
    if (operateur == op::Dec) return sym::decimal;
    if (operateur == op::racine) return sym::reel;
    if (operateur == op::moins) return JoindreArguments(n, sym::entier);
    // A power whose Argument1 evaluates below zero starts from rationnel, as a quotient does.
    const bool exposantNegatif = operateur == op::puissance && EvNumReelle(Argument1(n)) < 0;
    if (EstQuotient(operateur) || exposantNegatif) return JoindreArguments(n, sym::rationnel);
    return JoindreArguments(n, sym::quelconque);
}

}  // namespace

Alo* TypeCoefficients(Alo* e) {
    if (EstEntier(e)) return e->TypeValeur();
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return Echec();
    const auto identite = [](Alo* type) { return type; };
    return FormeGardee(n, sym::TypeCoefficients, Echec(), identite, Calculer, identite);
}

}  // namespace quorvin
