// Equality and order of lists, membership and set relations.
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

template <class Egalite>
bool ElementsEgaux(const liste* a, const liste* b, Egalite egaux) {
    for (; a != nullptr && b != nullptr; a = a->reste, b = b->reste)
        if (!egaux(a->premier, b->premier)) return false;
    return a == nullptr && b == nullptr;
}

}  // namespace

bool liste::EgalExact(const Alo& autre) const {
    return ElementsEgaux(this, static_cast<const liste*>(&autre), EgalStrict);
}

bool liste::EgalSouple(const Alo& autre) const { return ElementsEgaux(this, static_cast<const liste*>(&autre), Egal); }

bool liste::inf1(const Alo& autre) const {
    const liste* a = this;
    const liste* b = static_cast<const liste*>(&autre);
    for (; a != nullptr; a = a->reste) {
        const Alo* eb = b != nullptr ? b->premier : nullptr;
        if (!EgalStrict(a->premier, eb)) return Inf(a->premier, eb);
        if (b != nullptr) b = b->reste;
    }
    return b != nullptr;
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
