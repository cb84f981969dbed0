// Copies of lists. Nested lists are walked with a stack, not by recursion.
#include <vector>

#include "core/Base.h"
#include "core/Listes.h"

namespace quorvin {

// Conses each element onto the front of the result as the walk goes, so (a b c) gives (c b a) and
// null gives null; the source cells are left as they are.
liste* InverserCopie(const liste* l) {
    liste* r = nullptr;
    for (; l != nullptr; l = l->reste) r = Cons(l->premier, r);
    return r;
}

// Null and symbols come back unchanged. Any other non-list raises an error. Only the top-level
// cells are new, so nested lists are shared with the source.
Alo* copylist(Alo* l) {
    if (l == nullptr || l->genre() == Genre::symbole) return l;
    if (!EstListe(l)) LeverErreurAvec("copylist, argument incorrect", l);
    ConstructeurListe copie;
    for (const liste* c = static_cast<liste*>(l); c != nullptr; c = c->reste) copie.Ajouter(c->premier);
    return copie.Resultat();
}

liste* CopieProfonde(const liste* l) {
    // The copies under way, innermost last, each with the rest of its source
    // still to copy.
    struct EnCours {
        const liste* source;
        ConstructeurListe copie;
    };
    // One frame per list being copied. A nested list pushes a frame, and when that frame's source
    // ends, its finished copy is appended to the frame below. For (a (b) c), a is added, (b)
    // pushes a frame that copies b and pops, then (b)'s copy and c are appended. A null element is
    // not a list, so it is kept as null.
    std::vector<EnCours> pile{{l, {}}};
    for (;;) {
        EnCours& haut = pile.back();
        if (haut.source == nullptr) {
            liste* copie = haut.copie.Resultat();
            pile.pop_back();
            if (pile.empty()) return copie;
            // `haut` is not used after a push_back or pop_back, because either may move the
            // vector's frames.
            pile.back().copie.Ajouter(copie);
            continue;
        }
        Alo* element = haut.source->premier;
        haut.source = haut.source->reste;
        if (EstListe(element)) pile.push_back({static_cast<const liste*>(element), {}});
        else haut.copie.Ajouter(element);
    }
}

// A non-positive n gives null, and an n past the end copies the whole list.
liste* Debut(const liste* l, int32_t n) {
    ConstructeurListe copie;
    for (; l != nullptr && n > 0; l = l->reste, --n) copie.Ajouter(l->premier);
    return copie.Resultat();
}

liste* SansNieme(liste* l, int32_t n) {
    // A negative n returns l itself rather than a copy. Any other n gives a new list, even one
    // past the end.
    if (n < 0) return l;
    ConstructeurListe copie;
    int32_t i = 0;
    for (const liste* c = l; c != nullptr; c = c->reste, ++i)
        if (i != n) copie.Ajouter(c->premier);
    return copie.Resultat();
}

// Removes every occurrence by pointer comparison, not by Egal.
liste* SansElement(const liste* l, const Alo* x) {
    ConstructeurListe copie;
    for (; l != nullptr; l = l->reste)
        if (l->premier != x) copie.Ajouter(l->premier);
    return copie.Resultat();
}

// A non-list atom becomes a one-element list. Nested lists are flattened at any depth, and null
// elements are kept as elements.
liste* Aplatir(Alo* l) {
    if (l == nullptr) return nullptr;
    if (!EstListe(l)) return Liste1(l);
    ConstructeurListe copie;
    // The cells that follow each nested list being flattened.
    std::vector<const liste*> suites;
    const liste* c = static_cast<const liste*>(l);
    for (;;) {
        for (; c != nullptr; c = c->reste) {
            if (!EstListe(c->premier)) {
                copie.Ajouter(c->premier);
                continue;
            }
            suites.push_back(c->reste);
            c = static_cast<const liste*>(c->premier);
            break;
        }
        // A non-null c means the loop broke out to descend into a nested list; null means the
        // current list has ended.
        if (c != nullptr) continue;
        if (suites.empty()) return copie.Resultat();
        c = suites.back();
        suites.pop_back();
    }
}

}  // namespace quorvin
