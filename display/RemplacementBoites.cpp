// Boxes made again after an edit.
//
// Replacing only the child that shows the edited argument would leave its
// ancestors with their old sizes and, when the argument's operator decides
// the layout around it (a sum whose term becomes an opposite loses its plus
// sign, a product its sign), with stale argument maps. The container is
// made again whole for its new expression and takes the new content in
// place: a conversion of a formula of 200 nodes takes well under a keystroke
// (bench/bench_conversion.cpp).
#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "display/UBoites.h"
#include "display/UInterfaceExpBoite.h"

namespace quorvin {

namespace {

// The cell of the container's children that holds the child at the end of
// the map entry of argument k, and that container.
liste* CelluleArgument(TBoites* conteneur, int k, TBoites*& parent) {
    Alo* entree = Nieme(conteneur->Correspondance(), k);
    Alo* chemin = EstListe(entree) ? entree : Liste1(entree);
    liste* cellule = nullptr;
    parent = conteneur;
    for (; chemin != nullptr; chemin = Reste(chemin)) {
        if (parent == nullptr || !EstEntier(Premier(chemin))) return nullptr;
        cellule = NiemeReste(parent->Filles(), ValeurEntiere(Premier(chemin)));
        if (cellule == nullptr) return nullptr;
        if (Reste(chemin) != nullptr) parent = dynamic_cast<TBoites*>(cellule->premier);
    }
    return cellule;
}

}  // namespace

liste* RemplacerBoiteArgument(TBoites* conteneur, Alo* nouvelle, Alo* position, const OptionsConversion& options) {
    auto* refaite = dynamic_cast<TBoites*>(Convertir(nouvelle, conteneur->TaillePolice(), Couleurs().encre, options));
    if (refaite == nullptr || !conteneur->PrendreContenuDe(refaite))
        LeverErreur("remplacement : la boite ne montre plus cette expression");
    conteneur->Actualiser();
    liste* cellule = nullptr;
    TBoites* niveau = conteneur;
    for (Alo* p = position; niveau != nullptr && EstEntier(Premier(p)); p = Reste(p)) {
        TBoites* parent = nullptr;
        cellule = CelluleArgument(niveau, ValeurEntiere(Premier(p)), parent);
        if (cellule == nullptr) return nullptr;
        niveau = dynamic_cast<TBoites*>(cellule->premier);
    }
    return cellule;
}

}  // namespace quorvin
