// Containers: where their children stand, the argument map, hit tests and
// the geometry of positions of the represented expression.
#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "display/UBoiteDessin.h"
#include "display/UBoites.h"

namespace quorvin {

namespace {

// The children lists hold boxes; the cast is not checked.
TBoite* BoiteDe(Alo* x) { return static_cast<TBoite*>(x); }

// A position that designates the container itself: empty, or a cursor
// before it, on its operator, or inside it.
bool SurLeConteneur(Alo* position) {
    Alo* tete = Premier(position);
    return position == nullptr || tete == sym::operateur || tete == sym::devant || tete == sym::dedans;
}

}  // namespace

// Sums the advances of the children before `rang`, then adds that child's own offset. For example,
// with advances 10 and 15, child 2 starts at dx 25 plus its DecalageX. A rank past the end leaves
// the sum of all advances.
void TBoites::DecalageFille(int rang, int& dx, int& dy) {
    dx = 0;
    dy = 0;
    int i = 0;
    for (const liste* l = Filles(); l != nullptr; l = l->reste, ++i) {
        TBoite* fille = BoiteDe(l->premier);
        if (i == rang) {
            dx += DecalageX(fille);
            dy += DecalageY(fille);
            return;
        }
        dx += AvanceX(fille);
        dy += AvanceY(fille);
    }
}

// Entry k of the map is either a child rank or a path of ranks, such as (1 1) for a root. Each
// step adds the child's offset. A step that is not an integer, names no child, or follows a box
// that is not a container makes the result null. `dansLignes` reports whether the last container
// stepped through is a multi-line stack.
TBoite* TBoites::BoiteArgument(int k, int& dx, int& dy, bool* dansLignes) {
    dx = 0;
    dy = 0;
    Alo* entree = Nieme(correspondance_, k);
    TBoites* conteneur = this;
    TBoite* b = nullptr;
    // One step down, into the child of that rank of the current container.
    const auto descendre = [&](Alo* rang) {
        if (conteneur == nullptr || !EstEntier(rang)) return false;
        b = conteneur->Fille(ValeurEntiere(rang));
        if (b == nullptr) return false;
        int x = 0;
        int y = 0;
        conteneur->DecalageFille(ValeurEntiere(rang), x, y);
        dx += x;
        dy += y;
        if (dansLignes != nullptr) {
            const auto* pile = dynamic_cast<const TBoitesEmpilees*>(conteneur);
            *dansLignes = pile != nullptr && pile->MultiLignes();
        }
        // Becomes null when the child is not a container, so any further step on the path fails.
        conteneur = dynamic_cast<TBoites*>(b);
        return true;
    };
    if (!EstListe(entree)) return descendre(entree) ? b : nullptr;
    for (Alo* chemin = entree; chemin != nullptr; chemin = Reste(chemin))
        if (!descendre(Premier(chemin))) return nullptr;
    return b;
}

TBoite* TBoites::BoiteEnTete(Alo* position, int& dx, int& dy) {
    Alo* tete = Premier(position);
    dx = 0;
    dy = 0;
    // Only an integer head selects an argument; a symbol head such as derriere yields null, and
    // callers then fall back to the container itself.
    return EstEntier(tete) ? BoiteArgument(ValeurEntiere(tete), dx, dy) : nullptr;
}

// The container's own box test must pass first. Children are then tried in order, with the point
// moved into each child's frame, and the first hit wins; otherwise the container itself is the
// answer.
TBoite* TBoites::BoiteEnPoint(int x, int y) {
    if (TBoite::BoiteEnPoint(x, y) == nullptr) return nullptr;
    int px = 0;
    int py = 0;
    for (const liste* l = Filles(); l != nullptr; l = l->reste) {
        TBoite* fille = BoiteDe(l->premier);
        if (TBoite* b = fille->BoiteEnPoint(x - px - DecalageX(fille), y - py - DecalageY(fille))) return b;
        px += AvanceX(fille);
        py += AvanceY(fille);
    }
    return this;
}

// Only drawn children are asked, in order, and the first position other than sym::rien is
// returned.
Alo* TBoites::PositionGlyphe(int x, int y) {
    int px = 0;
    int py = 0;
    for (const liste* l = Filles(); l != nullptr; l = l->reste) {
        TBoite* fille = BoiteDe(l->premier);
        if (dynamic_cast<TBoiteDessin*>(fille) != nullptr) {
            Alo* p = fille->PositionGlyphe(x - px - DecalageX(fille), y - py - DecalageY(fille));
            if (p != sym::rien) return p;
        }
        px += AvanceX(fille);
        py += AvanceY(fille);
    }
    return sym::rien;
}

int TBoites::AbscissePosition(Alo* position, int x0) {
    // Positions on the container give its left edge and derriere its right edge. An argument head
    // descends with the rest of the position; an unresolvable head gives the left edge.
    if (SurLeConteneur(position)) return x0;
    if (Premier(position) == sym::derriere) return x0 + Largeur();
    int dx = 0;
    int dy = 0;
    TBoite* b = BoiteEnTete(position, dx, dy);
    return b != nullptr ? b->AbscissePosition(Reste(position), x0 + dx) : x0;
}

int TBoites::OrdonneePosition(Alo* position, int y0) {
    int dx = 0;
    int dy = 0;
    TBoite* b = BoiteEnTete(position, dx, dy);
    return b != nullptr ? b->OrdonneePosition(Reste(position), y0 + dy) : y0;
}

// Shared by width and height through member pointers. With no argument at the head, the
// container's own size is used; a position ending at an argument gives that whole child's size;
// otherwise the child is asked with the rest.
int TBoites::TailleEnPosition(Alo* position, int (TBoite::*taille)() const, int (TBoite::*tailleEnPosition)(Alo*)) {
    int dx = 0;
    int dy = 0;
    TBoite* b = BoiteEnTete(position, dx, dy);
    if (b == nullptr) return (this->*taille)();
    return Reste(position) == nullptr ? (b->*taille)() : (b->*tailleEnPosition)(Reste(position));
}

int TBoites::LargeurPosition(Alo* position) {
    return TailleEnPosition(position, &TBoite::Largeur, &TBoite::LargeurPosition);
}

int TBoites::HauteurPosition(Alo* position) {
    return TailleEnPosition(position, &TBoite::Hauteur, &TBoite::HauteurPosition);
}

TBoite* TBoites::CoinPosition(Alo* position, int x0, int& x, int& y, int y0) {
    int dx = 0;
    int dy = 0;
    if (TBoite* b = BoiteEnTete(position, dx, dy)) return b->CoinPosition(Reste(position), x0 + dx, x, y, y0 + dy);
    // Reached when no argument is found: this container becomes the box, with its right edge for
    // derriere and its left edge otherwise.
    x = Premier(position) == sym::derriere ? x0 + Largeur() : x0;
    y = y0;
    return this;
}

liste* TBoites::PremieresFillesEtapes() {
    // Steps found by the base for this box stop the search; otherwise copies of every child's
    // steps are joined in child order.
    if (liste* etape = TBoite::PremieresFillesEtapes()) return etape;
    liste* toutes = nullptr;
    for (const liste* l = Filles(); l != nullptr; l = l->reste)
        toutes = ConcatenerCopie(toutes, BoiteDe(l->premier)->PremieresFillesEtapes());
    return toutes;
}

Alo* TBoites::PositionLaPlusProche(int x, int y) {
    Alo* reponse = Liste1(CoteDuPoint(x));
    if (ExpressionRepresentee() == nullptr) return reponse;
    int meilleure = Distance(x, y);
    // Distance 0 means the point lies on this box. Arguments must then come within x + y to win,
    // and a drawn glyph under the point wins at once.
    if (meilleure == 0) {
        meilleure = x + y;
        if (Alo* glyphe = PositionGlyphe(x, y); glyphe != sym::rien) return glyphe;
    }
    const int n = Longueur(Correspondance());
    // The loop stops once a distance of 0 is found. Because of <=, ties go to the later argument,
    // and the answer is k followed by that child's own nearest position.
    for (int k = 0; k < n && meilleure > 0; ++k) {
        int dx = 0;
        int dy = 0;
        bool dansLignes = false;
        TBoite* b = BoiteArgument(k, dx, dy, &dansLignes);
        if (b == nullptr) LeverErreur("la boite ne devrait pas etre vide ou la position finie");
        // Inside multi-line stacks, the distance to the line is compared instead of the distance
        // to the box.
        const int d = dansLignes ? b->DistanceLigne(x - dx, y - dy) : b->Distance(x - dx, y - dy);
        if (d <= meilleure) {
            meilleure = d;
            reponse = Cons(Entier(k), b->PositionLaPlusProche(x - dx, y - dy));
        }
    }
    return reponse;
}

}  // namespace quorvin
