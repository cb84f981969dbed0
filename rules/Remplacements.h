// Replacing values inside the values of a load: every list and object
// reachable from the roots is visited once, and each element or property
// value for which `remplacer` answers a value is replaced by it (the
// replacement is not visited). The changes go through Transaction.h.
#pragma once

#include <unordered_set>
#include <vector>

#include "core/Listes.h"
#include "core/Objets.h"
#include "rules/Transaction.h"

namespace quorvin {

template <class Remplacer>
void RemplacerDansLesValeurs(std::vector<Alo*> pile, Remplacer remplacer) {
    std::unordered_set<const Alo*> vus;
    while (!pile.empty()) {
        Alo* x = pile.back();
        pile.pop_back();
        if (x == nullptr || !vus.insert(x).second) continue;
        if (x->genre() == Genre::liste) {
            for (auto* c = static_cast<liste*>(x); c != nullptr; c = c->reste) {
                if (Alo* v = remplacer(c->premier)) RemplacerElement(c, v);
                else pile.push_back(c->premier);
            }
        } else if (x->genre() == Genre::objet) {
            for (propriete* r = static_cast<objet*>(x)->premierePropriete; r != nullptr; r = r->Suivante()) {
                if (Alo* v = remplacer(r->valeur)) PoserPropriete(x, v, r->nom);
                else pile.push_back(r->valeur);
            }
        }
    }
}

}  // namespace quorvin
