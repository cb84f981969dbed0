/*
 * Walks the preference class `Prefs` and its instances depth first. For each symbol met, it
 * answers the property frame of a "_bis_" copy holding six of its fields. The set of symbols seen
 * keeps one reached twice, or through a cycle of `instances`, from being copied again.
 */
#include "document/PreferencesListe.h"

#include <unordered_set>
#include <vector>

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

void Copier(symbole* objetPref, ConstructeurListe& copies) {
    // The copy symbol is interned by name, so a later call fills the same symbols again.
    symbole* copie = Symbole("_bis_" + objetPref->nomAffiche + "_bis_");
    for (symbole* champ : {sym::nom, sym::sorteDe, sym::NomInitialPref, sym::ValeurPref, sym::VariableInternePref,
                           sym::ExpliquePref}) {
        Alo* v = get_prop(objetPref, champ);
        put_prop(copie, EstListe(v) ? copylist(v) : v, champ);
    }
    copies.Ajouter(copie->Proprietes());
}

}  // namespace

liste* CopiesPreferences() {
    if (get_prop(sym::Prefs, sym::instances) == nullptr) return nullptr;
    ConstructeurListe copies;
    std::unordered_set<const symbole*> vus;
    // Depth first, each object before its instances, in their order.
    std::vector<symbole*> pile{sym::Prefs};
    while (!pile.empty()) {
        symbole* o = pile.back();
        pile.pop_back();
        if (!vus.insert(o).second) continue;
        Copier(o, copies);
        std::vector<symbole*> instances;
        // Entries of `instances` that are not symbols are skipped.
        for (Alo* c = get_prop(o, sym::instances); EstListe(c); c = Reste(c))
            if (EstSymbole(Premier(c))) instances.push_back(static_cast<symbole*>(Premier(c)));
        // Pushed in reverse so the first instance pops first: for instances (a b c) the stack gets
        // c, b, a, and a is copied next.
        pile.insert(pile.end(), instances.rbegin(), instances.rend());
    }
    return copies.Resultat();
}

}  // namespace quorvin
