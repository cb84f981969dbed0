/*
 * Prepares the engine without a window from the source data directory, and collects the formulas
 * held in a value. FormulesEcrites walks lists and object properties depth-first with an explicit
 * stack, so deep nesting needs no recursion, and it returns each expression it meets without
 * entering it.
 */
#include "fuzz/MoteurFuzz.h"

#include <cstdio>
#include <cstdlib>

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/atomes.h"
#include "engine/PreparationMoteur.h"

namespace quorvin {

void MoteurPret() { PreparerMoteurSansFenetre(QV_DONNEES_SOURCE "/algebre"); }

std::vector<Alo*> FormulesEcrites(const Alo* valeur) {
    // An object symbol is searched through its property list.
    if (EstSymbole(valeur) && EstObjet(valeur)) valeur = static_cast<const symbole*>(valeur)->Proprietes();
    std::vector<Alo*> formules;
    std::vector<const Alo*> pile{valeur};
    while (!pile.empty()) {
        const Alo* v = pile.back();
        pile.pop_back();
        if (v == nullptr) continue;
        if (v->genre() == Genre::expression) {
            formules.push_back(const_cast<Alo*>(v));
        } else if (EstListe(v)) {
            std::vector<const Alo*> elements;
            for (const liste* c = static_cast<const liste*>(v); c != nullptr; c = c->reste) elements.push_back(c->premier);
            // Children are pushed in reverse so that the first one pops first, keeping the
            // formulas in written order.
            pile.insert(pile.end(), elements.rbegin(), elements.rend());
        } else if (v->genre() == Genre::objet) {
            std::vector<const Alo*> valeurs;
            for (const propriete* r = static_cast<const objet*>(v)->premierePropriete; r != nullptr; r = r->Suivante())
                valeurs.push_back(r->valeur);
            pile.insert(pile.end(), valeurs.rbegin(), valeurs.rend());
        }
    }
    return formules;
}

void Echouer(std::string_view quoi, const std::string& detail) {
    std::fprintf(stderr, "%.*s\n%s\n", static_cast<int>(quoi.size()), quoi.data(), detail.c_str());
    std::abort();
}

}  // namespace quorvin
