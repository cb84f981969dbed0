// Sorting and merging of lists.
#include "core/Listes.h"

namespace quorvin {

namespace {

// Destructive merge: the element of `a` goes first only when it comes
// before that of `b`, so on a tie the element of `b` goes first.
liste* FusionnerCellules(liste* a, liste* b, Comparateur comparer, void* contexte) {
    // A dummy head cell on the call stack, used only through its reste, so the first link needs no
    // special case.
    liste tete(0);
    liste* queue = &tete;
    while (a != nullptr && b != nullptr) {
        if (comparer(contexte, a->premier, b->premier)) {
            queue->reste = a;
            a = a->reste;
        } else {
            queue->reste = b;
            b = b->reste;
        }
        queue = queue->reste;
    }
    // Whichever side still has cells is linked on whole, already in order.
    queue->reste = a != nullptr ? a : b;
    return tete.reste;
}

// Recursive halving, whose depth grows with log2 of the length. With longueur 5, moitie is 2,
// finPremiere is the second cell, and the first half (2 cells) is cut off from the second (3
// cells) before each is sorted and merged.
liste* TrierCellules(liste* l, int32_t longueur, Comparateur comparer, void* contexte) {
    if (longueur < 2) return l;
    const int32_t moitie = longueur / 2;
    liste* finPremiere = NiemeReste(l, moitie - 1);
    liste* seconde = finPremiere->reste;
    finPremiere->reste = nullptr;
    liste* a = TrierCellules(l, moitie, comparer, contexte);
    liste* b = TrierCellules(seconde, longueur - moitie, comparer, contexte);
    return FusionnerCellules(a, b, comparer, contexte);
}

bool ComparerInf(void*, const Alo* a, const Alo* b) { return Inf(a, b); }

}  // namespace

// The cells of l are relinked, so the caller must keep the returned head, which may be another
// cell of l.
liste* Trier(liste* l, Comparateur comparer, void* contexte) {
    AjouterRef(l);
    liste* triee = TrierCellules(l, Longueur(l), comparer, contexte);
    ProtegerChainage(triee);
    return triee;
}

liste* TrierSiBesoin(liste* l) {
    // Returns l untouched when every adjacent pair is already in order (Inf or EgalStrict); the
    // first pair found out of order sorts the whole list.
    for (const liste* c = l; c != nullptr && c->reste != nullptr; c = c->reste) {
        const Alo* a = c->premier;
        const Alo* b = c->reste->premier;
        if (!Inf(a, b) && !EgalStrict(a, b)) return Trier(l, ComparerInf, nullptr);
    }
    return l;
}

liste* TrierSansDoublons(liste* l) {
    // The top level is copied first so that l's own cells are not relinked.
    liste* triee = Trier(static_cast<liste*>(copylist(l)), ComparerInf, nullptr);
    for (liste* c = triee; c != nullptr && c->reste != nullptr;) {
        // After a removal, c stays put so it is compared with the new next cell; a run of three
        // equal elements then collapses to one.
        if (EgalStrict(c->premier, c->reste->premier)) ModifierReste(c, c->reste->reste);
        else c = c->reste;
    }
    return triee;
}

liste* Fusionner(Comparateur comparer, void* contexte, const liste* l1, const liste* l2) {
    ConstructeurListe fusion;
    // Unlike FusionnerCellules, this merge leaves both sources intact. When comparer answers false
    // on a tie, the element of l2 is taken first.
    while (l1 != nullptr && l2 != nullptr) {
        if (comparer(contexte, l1->premier, l2->premier)) {
            fusion.Ajouter(l1->premier);
            l1 = l1->reste;
        } else {
            fusion.Ajouter(l2->premier);
            l2 = l2->reste;
        }
    }
    for (const liste* r = l1 != nullptr ? l1 : l2; r != nullptr; r = r->reste) fusion.Ajouter(r->premier);
    return fusion.Resultat();
}

}  // namespace quorvin
