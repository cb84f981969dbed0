// Traversal with rewriting and instantiation of lists and objects. Nested
// lists and objects are walked with a stack of the places to come back to,
// not by recursion, so that no nesting runs out of call stack.
#include <vector>

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

// Calls `visiter(valeur, conteneur)` on each place of `depart` (a list or an
// object) that holds a value (a list element, a property value), in order;
// when it answers true, the walk goes into the value the place then holds,
// if it is a list or an object, before the next place.
template <class Visiter>
void ParcourirPlaces(Alo* depart, Visiter visiter) {
    // A list under way (its next cell) or an object (its next record).
    struct Position {
        liste* cellule;
        objet* objetParcouru;
        propriete* record;
    };
    std::vector<Position> pile;
    const auto entrer = [&pile](Alo* x) {
        if (EstListe(x)) {
            pile.push_back({static_cast<liste*>(x), nullptr, nullptr});
        } else if (x != nullptr && x->genre() == Genre::objet) {
            auto* o = static_cast<objet*>(x);
            o->Modifier();
            pile.push_back({nullptr, o, o->premierePropriete});
        }
    };
    entrer(depart);
    while (!pile.empty()) {
        Position& p = pile.back();
        Alo** valeur = nullptr;
        Alo* conteneur = nullptr;
        if (p.objetParcouru == nullptr && p.cellule != nullptr) {
            conteneur = p.cellule;
            valeur = &p.cellule->premier;
            p.cellule = p.cellule->reste;
        } else if (p.objetParcouru != nullptr && p.record != nullptr) {
            conteneur = p.objetParcouru;
            valeur = &p.record->valeur;
            p.record = p.record->Suivante();
        } else {
            pile.pop_back();
            continue;
        }
        if (visiter(*valeur, conteneur)) entrer(*valeur);
    }
}

// Stores v in the place of `conteneur` that holds `valeur`, counting it and
// releasing the value it replaces.
void Remplacer(Alo*& valeur, const Alo* conteneur, Alo* v) {
    Retenir(v, conteneur);
    Liberer(valeur);
    valeur = v;
}

// One place seen by the visitor; answers whether it left the value
// unrecognised.
bool Visiter(Alo*& valeur, const Alo* conteneur, void* contexte, int32_t& compteur, Visiteur visiteur) {
    const Visite v = visiteur(contexte, valeur);
    if (!v.reconnu) return true;
    if (v.remplacer && v.remplacement != sym::NePasReecrire) Remplacer(valeur, conteneur, v.remplacement);
    else ++compteur;
    return false;
}

void ParcourirProfondement(Alo* depart, void* contexte, int32_t& compteur, Visiteur visiteur) {
    ParcourirPlaces(depart, [&](Alo*& valeur, const Alo* conteneur) {
        return Visiter(valeur, conteneur, contexte, compteur, visiteur);
    });
}

// Every value other than a list or an object is replaced by its instance;
// lists and objects are instantiated in place.
void InstancierEnPlace(Alo* depart, Alo* liaisons) {
    ParcourirPlaces(depart, [liaisons](Alo*& valeur, const Alo* conteneur) {
        if (valeur == nullptr) return false;
        if (EstListe(valeur) || valeur->genre() == Genre::objet) return true;
        Alo* instance = valeur->Instancier(liaisons);
        if (instance != valeur) Remplacer(valeur, conteneur, instance);
        return false;
    });
}

}  // namespace

void Parcourir(liste* l, void* contexte, int32_t& compteur, Visiteur visiteur) {
    for (; l != nullptr; l = l->reste) Visiter(l->premier, l, contexte, compteur, visiteur);
}

void ParcourirProfond(liste* l, void* contexte, int32_t& compteur, Visiteur visiteur) {
    ParcourirProfondement(l, contexte, compteur, visiteur);
}

void ParcourirObjet(objet* o, void* contexte, int32_t& compteur, Visiteur visiteur, bool profond) {
    if (o == nullptr) return;
    if (profond) {
        ParcourirProfondement(o, contexte, compteur, visiteur);
        return;
    }
    o->Modifier();
    for (propriete* r = o->premierePropriete; r != nullptr; r = r->Suivante())
        Visiter(r->valeur, o, contexte, compteur, visiteur);
}

Alo* liste::Instancier(Alo* liaisons) {
    InstancierEnPlace(this, liaisons);
    return this;
}

Alo* objet::Instancier(Alo* liaisons) {
    InstancierEnPlace(this, liaisons);
    return this;
}

}  // namespace quorvin
