// Equality and order of lists, membership and set relations.
#include <tuple>
#include <utility>
#include <vector>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

using PaireDeCellules = std::pair<const liste*, const liste*>;

// Two lists of the same length whose elements are pairwise equal, nested
// lists compared with a stack of the cells that follow instead of recursion.
template <class Egalite>
bool ElementsEgaux(const liste* a, const liste* b, Egalite egaux) {
    std::vector<PaireDeCellules> suites;
    for (;;) {
        while (a != nullptr && b != nullptr) {
            const Alo* ea = a->premier;
            const Alo* eb = b->premier;
            a = a->reste;
            b = b->reste;
            if (ea == eb) continue;
            if (EstListe(ea) && EstListe(eb)) {
                suites.emplace_back(a, b);
                a = static_cast<const liste*>(ea);
                b = static_cast<const liste*>(eb);
            } else if (!egaux(ea, eb)) {
                return false;
            }
        }
        if (a != nullptr || b != nullptr) return false;
        if (suites.empty()) return true;
        std::tie(a, b) = suites.back();
        suites.pop_back();
    }
}

}  // namespace

bool liste::EgalExact(const Alo& autre) const {
    return ElementsEgaux(this, static_cast<const liste*>(&autre), EgalStrict);
}

bool liste::EgalSouple(const Alo& autre) const { return ElementsEgaux(this, static_cast<const liste*>(&autre), Egal); }

// Lexicographic: the first pair of elements that are not EgalStrict decides
// by Inf, the second list giving null once it has ended; when the first list
// ends first, the answer is whether the second one goes on. Two nested lists
// decide by this same order, so the walk goes down into them with a stack of
// the cells that follow; it comes back up only when they are EgalStrict
// (same length, no element compared with the null after an end).
bool liste::inf1(const Alo& autre) const {
    const liste* a = this;
    const liste* b = static_cast<const liste*>(&autre);
    std::vector<PaireDeCellules> suites;
    bool secondeFinie = false;  // b has ended while a went on
    for (;;) {
        for (; a != nullptr; a = a->reste) {
            const Alo* ea = a->premier;
            const Alo* eb = b != nullptr ? b->premier : nullptr;
            if (b == nullptr) secondeFinie = true;
            if (ea != eb && EstListe(ea) && EstListe(eb)) {
                suites.emplace_back(a->reste, b->reste);
                a = static_cast<const liste*>(ea);
                b = static_cast<const liste*>(eb);
                secondeFinie = false;
                break;
            }
            if (!EgalStrict(ea, eb)) return Inf(ea, eb);
            if (b != nullptr) b = b->reste;
        }
        if (a != nullptr) continue;  // gone down into a pair of lists
        if (b != nullptr || secondeFinie || suites.empty()) return b != nullptr;
        std::tie(a, b) = suites.back();
        suites.pop_back();
    }
}

liste* MembrePointeur(const Alo* x, liste* l) {
    for (; l != nullptr; l = l->reste)
        if (l->premier == x) return l;
    return nullptr;
}

liste* Membre(const Alo* x, liste* l) {
    for (; l != nullptr; l = l->reste)
        if (Egal(x, l->premier)) return l;
    return nullptr;
}

int32_t Position(const Alo* x, const liste* l) {
    for (int32_t i = 0; l != nullptr; l = l->reste, ++i)
        if (Egal(x, l->premier)) return i;
    return -1;
}

bool Disjointes(const liste* l1, const liste* l2) {
    for (; l1 != nullptr; l1 = l1->reste)
        if (MembrePointeur(l1->premier, const_cast<liste*>(l2)) != nullptr) return false;
    return true;
}

liste* Union(const liste* l1, liste* l2) {
    liste* r = l2;
    for (; l1 != nullptr; l1 = l1->reste)
        if (MembrePointeur(l1->premier, l2) == nullptr) r = Cons(l1->premier, r);
    return r;
}

void AjouterAbsents(liste*& l, const liste* l2) {
    for (; l2 != nullptr; l2 = l2->reste)
        if (MembrePointeur(l2->premier, l) == nullptr) l = Cons(l2->premier, l);
}

bool ToutEntiers(const liste* l) {
    for (; l != nullptr; l = l->reste)
        if (!EstEntier(l->premier)) return false;
    return true;
}

Alo* RelationEnsembles(const liste* l1, const liste* l2) {
    bool commun = false;
    bool enPlus1 = false;
    bool enPlus2 = false;
    while (l1 != nullptr && l2 != nullptr) {
        if (l1->premier == l2->premier) {
            commun = true;
            l1 = l1->reste;
            l2 = l2->reste;
        } else if (Inf(l1->premier, l2->premier)) {
            enPlus1 = true;
            l1 = l1->reste;
        } else {
            enPlus2 = true;
            l2 = l2->reste;
        }
    }
    enPlus1 = enPlus1 || l1 != nullptr;
    enPlus2 = enPlus2 || l2 != nullptr;
    if (enPlus1 && enPlus2) return commun ? sym::chevauche : sym::disjoint;
    if (enPlus1) return sym::contient;
    if (enPlus2) return sym::contenu;
    return sym::egal;
}

}  // namespace quorvin
