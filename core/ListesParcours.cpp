// Traversal with rewriting, and instantiation of lists.
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

void VisiterValeur(Alo*& valeur, const Alo* conteneur, void* contexte, int32_t& compteur, Visiteur visiteur,
                   bool profond) {
    const Visite v = visiteur(contexte, valeur);
    if (v.reconnu) {
        if (v.remplacer && v.remplacement != sym::NePasReecrire) {
            Retenir(v.remplacement, conteneur);
            Liberer(valeur);
            valeur = v.remplacement;
        } else {
            ++compteur;
        }
        return;
    }
    if (!profond || valeur == nullptr) return;
    if (valeur->genre() == Genre::liste) ParcourirProfond(static_cast<liste*>(valeur), contexte, compteur, visiteur);
    else if (valeur->genre() == Genre::objet)
        ParcourirObjet(static_cast<objet*>(valeur), contexte, compteur, visiteur, true);
}

void Parcourir(liste* l, void* contexte, int32_t& compteur, Visiteur visiteur) {
    for (; l != nullptr; l = l->reste) VisiterValeur(l->premier, l, contexte, compteur, visiteur, false);
}

void ParcourirProfond(liste* l, void* contexte, int32_t& compteur, Visiteur visiteur) {
    for (; l != nullptr; l = l->reste) VisiterValeur(l->premier, l, contexte, compteur, visiteur, true);
}

Alo* liste::Instancier(Alo* liaisons) {
    for (liste* c = this; c != nullptr; c = c->reste) {
        if (c->premier == nullptr) continue;
        Alo* instance = c->premier->Instancier(liaisons);
        if (instance != c->premier) ModifierPremier(c, instance);
    }
    return this;
}

}  // namespace quorvin
