#include "rules/Macros.h"

#include <unordered_set>

#include "core/Alos.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "rules/ContexteChargement.h"
#include "rules/Transaction.h"

namespace quorvin {

namespace {

// The value a symbol stands for; null when it is no macro.
Alo* ValeurDeMacro(const Alo* x) {
    if (!EstSymbole(x)) return nullptr;
    auto* s = const_cast<Alo*>(x);
    if (Alo* v = get_prop(s, sym::Macro)) return v;
    return get_prop(s, sym::MacroGlobale);
}

}  // namespace

symbole* DefinirMacro(ContexteChargement& chargement, Alo* arguments, symbole* genre) {
    if (arguments == nullptr) {
        chargement.ErreurChargement("macro globale sans argument", sym::sansArg);
        return nullptr;
    }
    Alo* nom = Premier(arguments);
    if (!EstSymbole(nom)) {
        chargement.ErreurChargement("la macro n'est pas un symbole", nom);
        return nullptr;
    }
    if (get_prop(nom, genre) != nullptr) {
        chargement.ErreurChargement("la macro # existe déjà"_cp, nom);
        return nullptr;
    }
    PoserPropriete(nom, Second(arguments), genre);
    return static_cast<symbole*>(nom);
}

void RemplacerMacros(const std::vector<Alo*>& valeurs) {
    std::unordered_set<const Alo*> vus;
    std::vector<Alo*> pile(valeurs.begin(), valeurs.end());
    while (!pile.empty()) {
        Alo* x = pile.back();
        pile.pop_back();
        if (x == nullptr || !vus.insert(x).second) continue;
        if (x->genre() == Genre::liste) {
            for (auto* c = static_cast<liste*>(x); c != nullptr; c = c->reste) {
                if (Alo* v = ValeurDeMacro(c->premier)) ModifierPremier(c, v);
                else pile.push_back(c->premier);
            }
        } else if (x->genre() == Genre::objet) {
            for (propriete* r = static_cast<objet*>(x)->premierePropriete; r != nullptr; r = r->Suivante()) {
                if (Alo* v = ValeurDeMacro(r->valeur)) put_prop(x, v, r->nom);
                else pile.push_back(r->valeur);
            }
        }
    }
}

}  // namespace quorvin
