/*
 * Finds the smallest position enclosing two positions p and q in expression e. pppeGen walks both
 * paths together while their leading argument numbers agree. At the first difference it builds
 * either one argument or a multiple selection: the whole span between the two in connexe mode,
 * just the two otherwise. Positions inside the sign of a minus, multiple selections and reasoning
 * expressions have their own cases. sym::rien is neutral as input and marks malformed input as
 * output, and nullptr comes back, among other cases, when the result would take every argument of
 * e.
 */
#include "edition/Englobante.h"

#include <algorithm>
#include <vector>

#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

Alo* pppeGen(Alo* p, Alo* q, Alo* e, bool connexe);

std::vector<int32_t> Suite(int32_t debut, int32_t fin) {
    std::vector<int32_t> indices;
    for (int32_t k = debut; k <= fin; ++k) indices.push_back(k);
    return indices;
}

liste* Multiple(const std::vector<int32_t>& indices) { return Liste1(SelectionMultiple(indices)); }

// A position inside the minus's sign, wrapped as the one-element path ((m operateur sub)), where
// sub is a position in the minus's argument.
liste* SigneEt(Alo* sousSelection) { return Liste1(Liste3(sym::m, sym::operateur, sousSelection)); }

// A selection never spans two conditions of a piece of reasoning.
bool Raisonne(Alo* e) {
    Alo* types = ChampOperateur(e, sym::type_resultat);
    return types == sym::raisonnement ||
           (EstListe(types) && MembrePointeur(sym::raisonnement, static_cast<liste*>(types)) != nullptr);
}

bool SuiviDe(Alo* position, Alo* x) { return Second(position) == x && EstListe(Reste(position)); }

// Two different arguments a and b of e.
Alo* Arguments(Alo* p, Alo* q, Alo* e, bool connexe) {
    const bool pAvant = ValeurEntiere(Premier(p)) < ValeurEntiere(Premier(q));
    Alo* avant = pAvant ? p : q;
    Alo* apres = pAvant ? q : p;
    int32_t bas = ValeurEntiere(Premier(avant));
    int32_t haut = ValeurEntiere(Premier(apres));
    // A gap after the earlier argument, or before the later one, does not take that argument.
    // Example: (1 derriere) and (3 devant) give bas 2, haut 2 and the single argument 2. (0) and
    // (3) give {0 1 2 3} in connexe mode, which is nullptr when e has four arguments, and {0 3}
    // otherwise.
    if (SuiviDe(avant, sym::derriere)) ++bas;
    if (SuiviDe(apres, sym::devant)) --haut;
    const int32_t compte = bas >= haut ? 1 : (connexe ? haut - bas + 1 : 2);
    if (compte >= NombreArguments(e)) return nullptr;
    if (compte == 1) return Liste1(Entier(bas));
    return Multiple(connexe ? Suite(bas, haut) : std::vector<int32_t>{bas, haut});
}

// The sign of the minus e against the position r inside it.
Alo* pppe_operateur_m(Alo* r, Alo* e, bool connexe) {
    // Only positions in argument 0 of the minus are handled, and that argument must be a product;
    // other shapes give rien or nullptr.
    if (!EstListe(r) || Premier(r) != Entier(0)) {
        TracerEdition("Erreur (pppe_operateur_m), n'est pas de la forme (0 ...)", {r});
        return sym::rien;
    }
    Alo* produit = ArgumentExp(e, 0);
    Alo* t = Second(r);
    if (OperateurDe(produit) != op::multiplier || EstEntier(produit) || Reste(r) == nullptr) return nullptr;
    const int32_t dernier = NombreArguments(produit) - 1;
    if (EstEntier(t)) {
        const int32_t k = ValeurEntiere(t);
        // Example with -(a·b·c) and k = 1: connexe mode selects the sign with factors 0 and 1, the
        // other mode the sign with factor 1 alone. A last factor reached in connexe mode, or one
        // that is also the only factor, would take the whole minus and gives nullptr.
        if (k == dernier && (connexe || k == 0)) return nullptr;
        if (connexe && k > 0) return SigneEt(Liste2(Entier(0), SelectionMultiple(Suite(0, k))));
        return SigneEt(Liste2(Entier(0), t));
    }
    if (!EstSelectionMultiple(t) || EstSelectionMoins(t)) return nullptr;
    const std::vector<int32_t> indices = IndicesSelection(t);
    // For a multiple selection of factors, its highest index bounds the connexe span that starts
    // at factor 0.
    const int32_t i = indices.empty() ? dernier : indices.back();
    if (!connexe) return SigneEt(r);
    if (i == dernier) return nullptr;
    return SigneEt(Liste2(Entier(0), SelectionMultiple(Suite(0, i))));
}

// A position r led by an argument number against the multiple selection m.
Alo* pppe_1_m(Alo* r, Alo* m, Alo* e, bool connexe) {
    const int32_t a = ValeurEntiere(Premier(r));
    if (a == 0 && EstSelectionMoins(m)) {
        // Against a selection inside a minus's sign, the inner positions are matched first and the
        // result is lifted back through the sign.
        Alo* interieur = pppeGen(r, Reste(Reste(m)) != nullptr ? Troisieme(m) : nullptr, e, connexe);
        if (interieur == sym::rien || interieur == nullptr) return interieur;
        return pppe_operateur_m(interieur, e, connexe);
    }
    std::vector<int32_t> indices = IndicesSelection(m);
    if (indices.empty() || static_cast<int32_t>(indices.size()) != Longueur(Reste(m))) {
        TracerEdition("plus petite position englobante (pppe_1_m), n'est pas une liste d'entier", {m});
        return sym::rien;
    }
    // An argument already in the selection leaves the selection as it is.
    if (std::find(indices.begin(), indices.end(), a) != indices.end()) {
        TracerEdition("xxx, bbb", {m});
        return Liste1(m);
    }
    const int32_t n = NombreArguments(e);
    if (connexe) {
        const int32_t bas = std::min(a, indices.front());
        const int32_t haut = std::max(a, indices.back());
        return haut - bas + 1 == n ? nullptr : Multiple(Suite(bas, haut));
    }
    // Here a is not among the indices, so n - 1 indices plus a would be every argument.
    if (static_cast<int32_t>(indices.size()) == n - 1) return nullptr;
    indices.push_back(a);
    std::sort(indices.begin(), indices.end());
    return Multiple(indices);
}

Alo* Fusion(Alo* m1, Alo* m2, Alo* e, bool connexe) {
    if (EstSelectionMoins(m1) && EstSelectionMoins(m2)) {
        // With two sign selections, their inner positions are combined and then signed again.
        Alo* r = pppeGen(Troisieme(m1), Troisieme(m2), e, connexe);
        if (r == nullptr) {
            TracerEdition("xxx, mmm", {});
            return nullptr;
        }
        TracerEdition("xxx, nnn", {r});
        return SigneEt(r);
    }
    std::vector<int32_t> l1 = IndicesSelection(m1);
    std::vector<int32_t> l2 = IndicesSelection(m2);
    const int32_t n = NombreArguments(e);
    // An empty index list yields the other selection unchanged.
    if (l1.empty() || l2.empty()) return l1.empty() ? Liste1(m2) : Liste1(m1);
    if (connexe) {
        const int32_t bas = std::min(l1.front(), l2.front());
        const int32_t haut = std::max(l1.back(), l2.back());
        TracerEdition(haut - bas + 1 == n ? "xxx, ppp" : "xxx, qqq", {});
        return haut - bas + 1 == n ? nullptr : Multiple(Suite(bas, haut));
    }
    l1.insert(l1.end(), l2.begin(), l2.end());
    std::sort(l1.begin(), l1.end());
    // In the other mode the result is the union of both index sets, sorted, with duplicates
    // removed.
    l1.erase(std::unique(l1.begin(), l1.end()), l1.end());
    TracerEdition(static_cast<int32_t>(l1.size()) == n ? "xxx, rrr" : "xxx, sss", {});
    return static_cast<int32_t>(l1.size()) == n ? nullptr : Multiple(l1);
}

Alo* pppeGen(Alo* p, Alo* q, Alo* e, bool connexe) {
    TracerEdition("pppe, entrée dans pppeGen, p=# q=# e=# connexe="_cp, {p, q, e});
    // Within a written number, the span between the two positions is always taken whole.
    if (EstNombreEcrit(e)) connexe = true;
    if (p == nullptr || q == nullptr) return nullptr;
    if (p == sym::rien) return q;
    if (q == sym::rien) return p;
    if (!EstListe(p) || !EstListe(q)) return sym::rien;
    Alo* a = Premier(p);
    Alo* b = Premier(q);
    Alo* resultat = p;
    if (EstEntier(a) && EstEntier(b)) {
        const bool raisonne = Raisonne(e);
        TracerEdition("pppe, pppeGen, p=# q=# e=# raisonne=", {p, q, e});
        // In a reasoning expression, positions in different arguments are not merged, and p is
        // kept.
        if (a != b && raisonne) {
            TracerEdition("pppe, pppeGen cas raisonne et a<>b", {});
            resultat = p;
        } else if (a != b) {
            resultat = Arguments(p, q, e, connexe);
        } else if (Reste(p) != nullptr && Reste(q) != nullptr) {
            // When both positions are in the same argument, recurse into it and put a back in
            // front; rien passes through unchanged.
            Alo* interieur = pppeGen(Reste(p), Reste(q), ArgumentExp(e, ValeurEntiere(a)), connexe);
            resultat = interieur == sym::rien ? interieur : Cons(a, interieur);
        } else if (raisonne) {
            TracerEdition("pppe, pppeGen cas raisonne et l'un suivi de rien", {});
            // When one position stops at argument a, a reasoning expression keeps that shorter
            // position, and other expressions keep (a).
            resultat = Reste(p) == nullptr ? p : q;
        } else {
            resultat = Liste1(a);
        }
    } else if (a == sym::operateur && b == sym::operateur) {
        resultat = Liste1(sym::operateur);
    } else if (a == sym::operateur || b == sym::operateur) {
        resultat = pppe_operateur_m(a == sym::operateur ? q : p, e, connexe);
    } else if (EstSelectionMultiple(a) && EstEntier(b)) {
        resultat = pppe_1_m(q, a, e, connexe);
    } else if (EstEntier(a) && EstSelectionMultiple(b)) {
        resultat = pppe_1_m(p, b, e, connexe);
    } else if (EstSelectionMultiple(a) && EstSelectionMultiple(b)) {
        resultat = Fusion(a, b, e, connexe);
    } else if (EstSorteCurseur(a)) {
        resultat = nullptr;
    }
    TracerEdition("pppe, sortie de pppeGen, resultat : # dans #", {resultat, e});
    return resultat;
}

}  // namespace

Alo* pppe(Alo* p, Alo* q, Alo* e) {
    TracerEdition("pppe, ENTREE dans pppe, p=# q=# e=#", {p, q, e});
    Alo* resultat = pppeGen(p, q, e, false);
    TracerEdition("pppe, SORTIE de pppe, p=# q=# e=#  >>> result=#", {p, q, e, resultat});
    return resultat;
}

Alo* pppeConnexe(Alo* p, Alo* q, Alo* e) {
    TracerEdition("pppe, ENTREE dans pppeConnexe, p=# q=# e=#", {p, q, e});
    Alo* resultat = pppeGen(p, q, e, true);
    TracerEdition("pppe, SORTIE de pppeConnexe, p=# q=# e=#  >>> result=#", {p, q, e, resultat});
    return resultat;
}

}  // namespace quorvin
