/*
 * Relates two selections of one expression, given as positions, by walking their paths side by
 * side from the root. While both start with the same argument number the walk goes down one level.
 * The first level where they differ decides, whether through numbers, through the operateur that
 * stands for a minus sign, or through (m …) lists of several arguments. A (m operateur s)
 * selection covers a minus sign plus the part s of its argument, so it is compared through s, with
 * the results shifted toward overlap. subposition follows the same walk to take q out of p and
 * rebuilds the remaining path with Cons.
 */
#include "edition/ComparaisonPositions.h"

#include <algorithm>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "expressions/Exps.h"

namespace quorvin {

namespace {

// The s of (m operateur s); null when the list has no third element.
Alo* SousSelection(Alo* m) { return Reste(Reste(m)) != nullptr ? Troisieme(m) : nullptr; }

bool Contient(const std::vector<int32_t>& indices, int32_t k) {
    return std::find(indices.begin(), indices.end(), k) != indices.end();
}

// Sorting and removing duplicates lets RelationEnsembles compare the indices as sets: {2, 0, 2}
// becomes (0 2).
liste* EnsembleTrie(std::vector<int32_t> indices) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return CheminEnListe(indices);
}

Alo* Remplacer(Alo* relation, Alo* ancienne, Alo* nouvelle) { return relation == ancienne ? nouvelle : relation; }

// The selection made of what is left of the indices: `rien`, one argument,
// or a multiple selection.
Alo* Restant(const std::vector<int32_t>& indices) {
    // The result is relative to the current level, and the caller puts the shared path back in
    // front: {3} gives (3), and {0, 2} gives ((m 0 2)).
    if (indices.empty()) return sym::rien;
    if (indices.size() == 1) return Liste1(Entier(indices.front()));
    return Liste1(SelectionMultiple(indices));
}

}  // namespace

Alo* comparePositions(Alo* p, Alo* q) {
    // rien means no selection: it equals only itself and cannot be compared with a position.
    if (p == sym::rien || q == sym::rien) return p == q ? sym::egal : Echec();
    if (!EstListeOuVide(p) || !EstListeOuVide(q)) return Echec();
    // An empty position is the whole formula, so it contains any other, and the path that ends
    // first is the outer one. Example: (1 0) against (1) goes down to (0) against the empty list
    // and gives contenu.
    if (p == nullptr) return q == nullptr ? sym::egal : sym::contient;
    if (q == nullptr) return sym::contenu;
    Alo* a = Premier(p);
    Alo* b = Premier(q);
    // Different numbers at one level are different arguments, so nothing below them can meet.
    if (EstEntier(a) && EstEntier(b)) return a == b ? comparePositions(Reste(p), Reste(q)) : sym::disjoint;
    // The sign selection of a minus meets only another sign selection; against a number or an (m
    // …) list it is disjoint.
    if (a == sym::operateur) return b == sym::operateur ? sym::egal : sym::disjoint;
    if (b == sym::operateur) return sym::disjoint;
    if (EstSelectionMultiple(a) && EstEntier(b)) {
        // A plain (m i j …) contains q when q's number is one of its indices, whatever q holds
        // below: ((m 0 2)) against (2 1) gives contient.
        if (!EstSelectionMoins(a)) return Contient(IndicesSelection(a), ValeurEntiere(b)) ? sym::contient : sym::disjoint;
        // s is compared with q. If q is exactly s, p also holds the sign and so contains q; if s
        // lies inside q, the sign of p stays outside q, so they overlap.
        Alo* r = comparePositions(SousSelection(a), q);
        return Remplacer(Remplacer(r, sym::egal, sym::contient), sym::contenu, sym::chevauche);
    }
    if (EstEntier(a) && EstSelectionMultiple(b)) {
        if (!EstSelectionMoins(b)) {
            TracerEdition("yyy, 9", {p, q});
            return Contient(IndicesSelection(b), ValeurEntiere(a)) ? sym::contenu : sym::disjoint;
        }
        // In the mirror case egal becomes contenu, and contient becomes chevauche, because p holds
        // s but not the sign of q.
        Alo* r = comparePositions(p, SousSelection(b));
        TracerEdition("yyy, 80", {r});
        return Remplacer(Remplacer(r, sym::egal, sym::contenu), sym::contient, sym::chevauche);
    }
    if (EstSelectionMultiple(a) && EstSelectionMultiple(b)) {
        const bool moinsA = EstSelectionMoins(a);
        const bool moinsB = EstSelectionMoins(b);
        // Two plain multiple selections compare as sets of indices.
        if (!moinsA && !moinsB) {
            TracerEdition("yyy, 12", {p, q});
            return RelationEnsembles(EnsembleTrie(IndicesSelection(a)), EnsembleTrie(IndicesSelection(b)));
        }
        if (moinsA && moinsB) {
            TracerEdition("yyy, 10", {p, q});
            // Both hold the same minus sign, so sub-selections that do not meet still overlap.
            return Remplacer(comparePositions(SousSelection(a), SousSelection(b)), sym::disjoint, sym::chevauche);
        }
        // The sign with part of the argument, against arguments of the minus
        // (its only argument, 0).
        TracerEdition("yyy, 11", {p, q});
        // The plain selection meets the other only through argument 0, the argument of the minus.
        // Since it never holds the sign, the relation is an overlap, never containment.
        const bool argument = Contient(IndicesSelection(moinsA ? b : a), 0);
        if (!argument) return sym::disjoint;
        return sym::chevauche;
    }
    TracerEdition("Erreur, comparePositions entre # et #", {p, q});
    // Any other mix, such as a cursor kind, cannot be compared.
    return Echec();
}

Alo* subposition(Alo* p, Alo* q) {
    TracerEdition("sub, entrée dans subposition, p=# q=#"_cp, {p, q});
    // No selection, or an empty position on either side, leaves rien.
    if (p == sym::rien || q == sym::rien || p == nullptr || q == nullptr) return sym::rien;
    if (!EstListe(p) || !EstListe(q)) return sym::rien;
    Alo* a = Premier(p);
    Alo* b = Premier(q);
    if (EstEntier(a) && EstEntier(b)) {
        // Different arguments: q takes nothing from p.
        if (a != b) return p;
        // When either path ends at this level, one covers the other's argument and nothing is
        // kept. Otherwise q is taken out one level down, and the shared number is put back in
        // front if anything remains.
        if (Reste(p) == nullptr || Reste(q) == nullptr) return sym::rien;
        Alo* interieur = subposition(Reste(p), Reste(q));
        return interieur == sym::rien ? interieur : Cons(a, interieur);
    }
    if (EstSelectionMultiple(a) && EstEntier(b)) {
        // A sign-and-part selection is not split by a number, so nothing is kept.
        if (EstSelectionMoins(a)) return sym::rien;
        std::vector<int32_t> indices = IndicesSelection(a);
        if (!Contient(indices, ValeurEntiere(b))) return p;
        // The whole index is removed even when q reaches deeper into that argument: ((m 0 1 2))
        // minus (1 4) gives ((m 0 2)), and ((m 0 1)) minus (1) gives (0).
        indices.erase(std::find(indices.begin(), indices.end(), ValeurEntiere(b)));
        return Restant(indices);
    }
    if (EstEntier(a) && EstSelectionMultiple(b)) {
        if (EstSelectionMoins(b)) return sym::rien;
        return Contient(IndicesSelection(b), ValeurEntiere(a)) ? sym::rien : p;
    }
    // Taking the sign out of (m operateur s) leaves s, returned at this level.
    if (EstSelectionMoins(a) && b == sym::operateur) return SousSelection(a);
    if (a == sym::operateur) return b == sym::operateur ? sym::rien : p;
    if (b == sym::operateur) return p;
    if (EstSelectionMultiple(a) && EstSelectionMultiple(b)) {
        if (EstSelectionMoins(a) || EstSelectionMoins(b)) return sym::rien;
        std::vector<int32_t> indices = IndicesSelection(a);
        const std::vector<int32_t> retires = IndicesSelection(b);
        // The indices of q are removed from those of p, and Restant turns what is left into rien,
        // one argument or a smaller multiple selection.
        std::erase_if(indices, [&](int32_t k) { return Contient(retires, k); });
        return Restant(indices);
    }
    return p;
}

}  // namespace quorvin
