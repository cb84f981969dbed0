/*
 * Normalises the sum, lays out its terms in a working list, and erases one matching term for each
 * given term. Matching compares NormeAc forms by pointer. Whatever remains is rebuilt as a sum.
 */
#include "algebra/syntaxe/DifferenceAc.h"

#include <algorithm>
#include <vector>

#include "algebra/syntaxe/NormesAc.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

Alo* DifferenceAC(Alo* e, liste* termes) {
    Alo* somme = NormeAc(e);
    std::vector<Alo*> restants;
    if (CommeExp(somme) != nullptr && somme->Operateur() == op::plus)
        for (Alo* a = somme->Arguments(); EstListe(a); a = Reste(a)) restants.push_back(Premier(a));
    else
        restants.push_back(somme);
    for (Alo* t = termes; EstListe(t); t = Reste(t)) {
        // A term given twice must occur twice in the sum. For example, a+b+a less (a, a) leaves b,
        // and a+b less (a, a) gives null.
        const auto trouve = std::find(restants.begin(), restants.end(), NormeAc(Premier(t)));
        if (trouve == restants.end()) return nullptr;
        restants.erase(trouve);
    }
    if (restants.empty()) return Entier(0);
    if (restants.size() == 1) return restants.front();
    ConstructeurListe reste;
    for (Alo* x : restants) reste.Ajouter(x);
    // The remaining terms keep their relative order from the sorted form and take the original
    // sum's operator information.
    return CreerExp(op::plus, somme->OperInfos(), reste.Resultat());
}

}  // namespace quorvin
