/*
 * Builds the editor's overlay layers: cursor, selection highlight and step outline. Each layer is
 * a container as large as the root, holding one inner box at an offset. A position list is
 * followed down through `TBoites` containers, each integer head choosing a child and adding its
 * offset, until a leaf or a non-integer head handles the rest. `ContexteCalques` objects form a
 * scoped stack: constructing one makes it current, and destroying it restores the one before.
 * Every layer is built inside one, and a named layer reuses the box already in the editor's stack.
 */
#include "display/Calques.h"

#include <algorithm>
#include <climits>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "display/Affichage.h"
#include "display/MagasinBoites.h"
#include "display/MesureTextes.h"
#include "display/UBoiteChaine.h"
#include "display/UBoiteDessin.h"
#include "display/UBoites.h"

namespace quorvin {

namespace {

// The innermost live `ContexteCalques`; null outside all of them.
const ContexteCalques* contexteCourant = nullptr;

struct Place {
    int x;
    int y;
    int largeur;
    int haut;
    int bas;
};

// The layer: a container as large as the editor's root holding the inner box
// of class T at `place`. When `nom` names a layer of the editor's stack that
// holds a T, both are made again in place.
template <class T>
TBoiteConteneur* Calque(symbole* nom, Place place) {
    const ContexteCalques& contexte = ContexteCalques::Courant();
    const TBoite* racine = contexte.Racine();
    const int taille = racine->TaillePolice();
    const Couleur couleur = Couleurs().surlignage;
    TBoiteConteneur* conteneur = nullptr;
    T* interieure = nullptr;
    // A layer is reused only when the named layer exists and its child 0 is a T; otherwise a new
    // pair is made. Unnamed layers are always new.
    if (nom != nullptr && contexte.Pile() != nullptr) {
        conteneur = dynamic_cast<TBoiteConteneur*>(contexte.Pile()->Calque(nom));
        interieure = conteneur != nullptr ? dynamic_cast<T*>(conteneur->Fille(0)) : nullptr;
    }
    if (interieure != nullptr) {
        interieure->Reinitialiser(taille, couleur);
    } else {
        interieure = NouvelleBoite<T>(taille, couleur);
        conteneur = NouvelleBoite<TBoiteConteneur>(taille, couleur, Marges{}, interieure);
    }
    interieure->SetLargeur(place.largeur);
    interieure->SetHaut(place.haut);
    interieure->SetBas(place.bas);
    interieure->place = true;
    // The container takes the root's size, so `place.x` and `place.y` are root coordinates.
    conteneur->Redimensionner(racine->Largeur(), racine->Haut(), racine->Bas(), place.x, place.y, interieure);
    return conteneur;
}

// 2 pixels out on every side of the box at (x, y).
Place Autour(const TBoite* b, int x, int y) { return {x - 2, y - 2, b->Largeur() + 4, b->Haut() + 2, b->Bas() + 2}; }

bool EstSorteCurseur(Alo* x) {
    return x == sym::devant || x == sym::derriere || x == sym::dedans || x == sym::operateur;
}

}  // namespace

// Contexts must end in reverse order of construction, because each destructor restores the one
// saved here.
ContexteCalques::ContexteCalques(TBoite* racine, TBoitesSuperposees* pile)
    : precedent_(contexteCourant), racine_(racine), pile_(pile) {
    contexteCourant = this;
}

ContexteCalques::~ContexteCalques() { contexteCourant = precedent_; }

const ContexteCalques& ContexteCalques::Courant() {
    if (contexteCourant == nullptr) LeverErreur("Calque=nil");
    return *contexteCourant;
}

// The box reached: the layer around itself.

TBoite* TBoite::CalqueCurseur(Alo* position, int x, int y) {
    Alo* sorte = Premier(position);
    Place place = Autour(this, x, y);
    // A gap between two characters of a text: (i devant) before the i-th,
    // (i derriere) after it.
    auto* texte = dynamic_cast<TBoiteChaine*>(this);
    // A position such as (3 derriere) on a text box gives i = 4: a 4-pixel-wide cursor centred on
    // the abscissa of gap 4, with `derriere` as its kind.
    if (texte != nullptr && EstEntier(sorte) && EstSorteCurseur(Second(position))) {
        const int i = ValeurEntiere(sorte) + (Second(position) == sym::derriere ? 1 : 0);
        sorte = Second(position);
        place.x = x + texte->AbscisseEcart(i) - 2;
        place.largeur = 4;
    }
    TBoiteConteneur* calque = Calque<TBoiteCurseur>(sym::CalqueSimpleCurseur, place);
    // The kind is the head if it is a symbol, and otherwise null, as for an integer head on a box
    // that is not text.
    static_cast<TBoiteCurseur*>(calque->Fille(0))->SetSorte(EstSymbole(sorte) ? static_cast<symbole*>(sorte) : nullptr);
    return calque;
}

TBoite* TBoite::CalqueSelection(Alo* position, int x, int y) {
    // A leaf is selected only as a whole: any remaining position gives the empty blank.
    if (position != nullptr) return BlancVide();
    return Calque<TBoiteCache>(sym::CalqueComplexeFondBleuSelection, Autour(this, x, y));
}

TBoite* TBoite::CalqueContourEtape(Alo* position, int x, int y) {
    if (position != nullptr) return nullptr;
    if (dynamic_cast<TBoiteConteneur*>(this) != nullptr)
        return Calque<TBoiteContourEtape>(sym::CalqueSimpleContourEtape,
                                          {x + 2, y + 2, Largeur() - 4, Haut() - 2, Bas() - 2});
    auto* boites = dynamic_cast<TBoites*>(this);
    if (boites == nullptr) return nullptr;
    int dx = 0;
    int dy = 0;
    if (auto* pile = dynamic_cast<TBoitesEmpilees*>(this)) {
        // A stacked box follows its line at rank 2 when its base line is 2, and at rank 1
        // otherwise, then that line's first child, adding both offsets.
        const int rang = pile->LigneBase() == 2 ? 2 : 1;
        auto* ligne = dynamic_cast<TBoites*>(pile->Fille(rang));
        if (ligne == nullptr || ligne->Fille(0) == nullptr) return nullptr;
        int lx = 0;
        int ly = 0;
        pile->DecalageFille(rang, dx, dy);
        ligne->DecalageFille(0, lx, ly);
        return ligne->Fille(0)->CalqueContourEtape(nullptr, x + dx + lx, y + dy + ly);
    }
    Alo* e = ExpressionRepresentee();
    // Other rows outline only an `etape` expression, through their first child.
    if (!EstExpression(e) || e->Operateur() != sym::etape || Fille(0) == nullptr) return nullptr;
    boites->DecalageFille(0, dx, dy);
    return Fille(0)->CalqueContourEtape(nullptr, x + dx, y + dy);
}

// Containers: down the position first.

TBoite* TBoites::CalqueCurseur(Alo* position, int x, int y) {
    if (!EstEntier(Premier(position))) return TBoite::CalqueCurseur(position, x, y);
    int dx = 0;
    int dy = 0;
    TBoite* b = BoiteEnTete(position, dx, dy);
    // `BoiteEnTete` picks the child for the integer head and sets its offset. A missing child
    // gives the empty blank.
    return b != nullptr ? b->CalqueCurseur(Reste(position), x + dx, y + dy) : BlancVide();
}

TBoite* TBoites::CalqueContourEtape(Alo* position, int x, int y) {
    if (!EstEntier(Premier(position))) return TBoite::CalqueContourEtape(position, x, y);
    int dx = 0;
    int dy = 0;
    TBoite* b = BoiteEnTete(position, dx, dy);
    return b != nullptr ? b->CalqueContourEtape(Reste(position), x + dx, y + dy) : nullptr;
}

TBoite* TBoites::CalqueSelection(Alo* position, int x, int y) {
    // `rien`, or anything that is not a list, selects nothing.
    if (position == sym::rien || !EstListeOuVide(position)) return BlancVide();
    if (position == nullptr) return TBoite::CalqueSelection(position, x, y);
    Alo* tete = Premier(position);
    int dx = 0;
    int dy = 0;
    if (EstEntier(tete)) {
        TBoite* b = BoiteEnTete(position, dx, dy);
        return b != nullptr ? b->CalqueSelection(Reste(position), x + dx, y + dy) : BlancVide();
    }
    // (operateur) alone highlights the first child, the operator's box.
    if (tete == sym::operateur && Reste(position) == nullptr && Fille(0) != nullptr) {
        DecalageFille(0, dx, dy);
        return Calque<TBoiteCache>(sym::CalqueComplexeFondBleuSelection, Autour(Fille(0), x + dx, y + dy));
    }
    // Otherwise the position must hold exactly one element of the form (m e1 e2 …).
    if (Premier(tete) != sym::m || Reste(position) != nullptr) return BlancVide();

    // Several arguments: one highlight per run of consecutive ones.
    auto* pile = NouvelleBoite<TBoitesSuperposees>(TaillePolice(), Couleurs().surlignage);
    // The rectangle is grown by 2 on each side and put entirely above the baseline (`bas` 0). For
    // example, edges 10, 5, 30, 20 give (8, 3, 24, 19, 0).
    const auto surligner = [&](int gauche, int haut, int droite, int bas) {
        pile->EmpilerCalque(sym::CalqueComplexeFondBleuSelection,
                            Calque<TBoiteCache>(nullptr, {gauche - 2, haut - 2, droite - gauche + 4, bas - haut + 4, 0}));
    };
    Alo* elements = Reste(tete);
    while (elements != nullptr) {
        Alo* element = Premier(elements);
        if (element == sym::operateur && Fille(0) != nullptr) {
            DecalageFille(0, dx, dy);
            surligner(x + dx, y + dy, x + dx + Fille(0)->Largeur(), y + dy + Fille(0)->Hauteur());
        } else if (EstListe(element)) {
            // A nested list is selected from this box's origin, since its integers index this
            // box's children.
            pile->EmpilerCalque(sym::CalqueComplexeFondBleuSelection, CalqueSelection(element, x, y));
        } else if (EstEntier(element)) {
            int gauche = INT_MAX;
            int haut = INT_MAX;
            int droite = INT_MIN;
            int bas = INT_MIN;
            // A run of consecutive integers becomes one rectangle. For example, (m 1 2 3 5) gives
            // one highlight over arguments 1 to 3 and one over 5. Arguments without a box are left
            // out, and a run with no box at all leaves `gauche` above `droite`, so it adds
            // nothing.
            for (int k = ValeurEntiere(element);; ++k) {
                if (TBoite* b = BoiteArgument(k, dx, dy)) {
                    gauche = std::min(gauche, x + dx);
                    haut = std::min(haut, y + dy);
                    droite = std::max(droite, x + dx + b->Largeur());
                    bas = std::max(bas, y + dy + b->Hauteur());
                }
                Alo* prochain = Second(elements);
                if (!EstEntier(prochain) || ValeurEntiere(prochain) != k + 1) break;
                // Moves through the run here, so the outer `Reste` steps past its last integer.
                elements = Reste(elements);
            }
            if (gauche <= droite) surligner(gauche, haut, droite, bas);
        }
        elements = Reste(elements);
    }
    // Runs once, after all highlights have been pushed.
    pile->Actualiser();
    return pile;
}

}  // namespace quorvin
