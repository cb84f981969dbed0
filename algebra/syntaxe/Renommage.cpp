/*
 * Sorts both variable lists by Inf, then tries each way of assigning f's variables to e's ranks.
 * Each try renames e and asks the predicate, stopping at the first success. The rank permutation
 * starts at the identity and next_permutation steps through the orderings lexicographically. Four
 * variables therefore cost at most 4! = 24 renamings.
 */
#include "algebra/syntaxe/Renommage.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/Listes.h"
#include "core/atomes.h"
#include "expressions/Exps.h"

namespace quorvin {

namespace {

std::vector<Alo*> VariablesTriees(Alo* e) {
    std::vector<Alo*> variables;
    if (CommeExp(e) != nullptr)
        for (Alo* v = e->Variables(); EstListe(v); v = Reste(v)) variables.push_back(Premier(v));
    std::sort(variables.begin(), variables.end(), [](Alo* a, Alo* b) { return Inf(a, b); });
    return variables;
}

// e with each variable of `de` replaced at once by the variable of `vers`
// at the same rank.
Alo* Renommee(Alo* e, const std::vector<Alo*>& de, const std::vector<Alo*>& vers) {
    ConstructeurListe liaisons;
    // Each binding pairs a symbol named by the text of the variable's argument with the variable
    // of f at the same rank.
    for (std::size_t i = 0; i < de.size(); ++i) liaisons.Ajouter(Liste2(Symbole(TexteAtome(de[i]->Arguments())), vers[i]));
    return e->Instancier(liaisons.Resultat());
}

}  // namespace

bool ComparerAuRenommagePres(const PredicatExpressions& predicat, Alo* e, Alo* f) {
    const std::vector<Alo*> v = VariablesTriees(e);
    std::vector<Alo*> w = VariablesTriees(f);
    if (v.size() != w.size() || v.size() > kVariablesRenommables) return false;
    // Without variables, the predicate is asked once, on e and f themselves.
    if (v.empty()) return predicat(e, f);
    std::vector<std::size_t> rangs(w.size());
    // The ranks start in ascending order, which next_permutation needs in order to visit every
    // ordering before answering false.
    std::iota(rangs.begin(), rangs.end(), 0);
    do {
        std::vector<Alo*> images;
        for (std::size_t r : rangs) images.push_back(w[r]);
        if (predicat(Renommee(e, v, images), f)) return true;
    } while (std::next_permutation(rangs.begin(), rangs.end()));
    return false;
}

}  // namespace quorvin
