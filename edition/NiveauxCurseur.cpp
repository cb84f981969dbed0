/*
 * Moves a cursor between the several names of one gap by walking the expression tree.
 * DescendreCurseur and RemonterCurseur both start from CurseurAUnBord, which accepts only a plain
 * path ending with devant or derriere. They then go down through first or last arguments, or drop
 * trailing indices, while Entrable allows that side. CurseurEquivalent instead moves the last
 * index sideways, and in a product it checks the sign list through SigneCache.
 */
#include "edition/NiveauxCurseur.h"

#include <algorithm>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// x is closed on a side when its operator is placed on that side (prefix on the left, postfix on
// the right) or frames its argument. A block is open only on the side it absorbs.
bool Entrable(Alo* x, Alo* cote, Alo* positionnementFerme) {
    if (x == nullptr || EstFeuille(x)) return false;
    Alo* positionnement = Positionnement(x);
    if (positionnement == positionnementFerme || positionnement == sym::encadrant) return false;
    return !EstBloc(x) || AbsorptionBloc(x) == cote;
}

bool AuBord(Alo* x, int32_t k, bool devant) {
    return devant ? k == 0 && EntrableAGauche(x) : k == NombreArguments(x) - 1 && EntrableADroite(x);
}

// The product's operator information lists the factor numbers whose sign is shown. When it is not
// a list, every sign counts as hidden.
bool SigneCache(Alo* produit, int32_t k) {
    Alo* infos = produit->OperInfos();
    return !EstListe(infos) || MembrePointeur(Entier(k), static_cast<liste*>(infos)) == nullptr;
}

// A cursor before or after a sub-expression of e: its path and that
// sub-expression; null for any other position.
Alo* CurseurAUnBord(Alo* curseur, Alo* e, Chemin& c) {
    c = Decouper(curseur);
    if ((c.fin != sym::devant && c.fin != sym::derriere) || c.suite != nullptr) return nullptr;
    return NoeudEn(e, c.indices);
}

}  // namespace

bool EntrableAGauche(Alo* x) { return Entrable(x, sym::gauche, sym::prefixe); }

bool EntrableADroite(Alo* x) { return Entrable(x, sym::droite, sym::postfixe); }

Alo* DescendreCurseur(Alo* curseur, Alo* e) {
    Chemin c;
    Alo* x = CurseurAUnBord(curseur, e, c);
    if (x == nullptr) return curseur;
    const bool devant = c.fin == sym::devant;
    while (devant ? EntrableAGauche(x) : EntrableADroite(x)) {
        const int32_t k = devant ? 0 : NombreArguments(x) - 1;
        c.indices.push_back(k);
        x = ArgumentExp(x, k);
    }
    return Recomposer(c.indices, {EstPlaceholder(x) ? sym::dedans : c.fin});
}

Alo* RemonterCurseur(Alo* curseur, Alo* e) {
    Chemin c;
    Alo* x = CurseurAUnBord(curseur, e, c);
    if (x == nullptr) return curseur;
    const bool devant = c.fin == sym::devant;
    if (EstPlaceholder(x)) return Recomposer(c.indices, {sym::dedans});
    std::size_t haut = c.indices.size();
    while (haut > 0 && AuBord(NoeudEn(e, c.indices, haut - 1), c.indices[haut - 1], devant)) --haut;
    c.indices.resize(haut);
    return Recomposer(c.indices, {c.fin});
}

Alo* CurseurEquivalent(Alo* curseur, Alo* e) {
    Chemin c = Decouper(curseur);
    if ((c.fin != sym::devant && c.fin != sym::derriere) || c.suite != nullptr || c.indices.empty())
        return sym::rien;
    const int32_t k = c.indices.back();
    Alo* parent = NoeudEn(e, c.indices, c.indices.size() - 1);
    if (parent == nullptr || NoeudEn(parent, {k}) == nullptr) return sym::rien;
    const bool produit = !EstEntier(parent) && OperateurDe(parent) == op::multiplier;
    if (!produit && !EstNombreEcrit(parent)) return sym::rien;
    const int32_t voisin = c.fin == sym::devant ? k - 1 : k + 1;
    if (voisin < 0 || voisin >= NombreArguments(parent)) return sym::rien;
    // The gap between factors k and k+1 depends on the sign written before the later factor, which
    // is why the larger index is tested.
    if (produit && !SigneCache(parent, std::max(k, voisin))) return sym::rien;
    c.indices.back() = voisin;
    return Recomposer(c.indices, {c.fin == sym::devant ? sym::derriere : sym::devant});
}

}  // namespace quorvin
