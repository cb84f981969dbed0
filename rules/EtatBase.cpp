/*
 * One EtatBase is shared by the whole process and built on the first call to Base(). Declarer
 * keeps the kind map and the two ordered name lists in step. The lookups read that map.
 */
#include "rules/EtatBase.h"

#include "core/Listes.h"
#include "core/atomes.h"

namespace quorvin {

EtatBase& Base() {
    static EtatBase base;
    return base;
}

std::optional<SorteDeclaree> SorteDeclareeDe(const symbole* nom) {
    const auto trouve = Base().sortes.find(nom);
    if (trouve == Base().sortes.end()) return std::nullopt;
    return trouve->second;
}

void Declarer(symbole* nom, SorteDeclaree sorte) {
    EtatBase& base = Base();
    // The first declaration of a name wins: declaring it again, even with another kind, neither
    // appends it nor changes its kind.
    if (!base.sortes.emplace(nom, sorte).second) return;
    (sorte == SorteDeclaree::propriete ? base.proprietesDeclarees : base.objetsDeclares).push_back(nom);
}

liste* ListeProprietesDeclarees() {
    ConstructeurListe noms;
    // The list follows the order of declaration.
    for (symbole* nom : Base().proprietesDeclarees) noms.Ajouter(nom);
    return noms.Resultat();
}

}  // namespace quorvin
