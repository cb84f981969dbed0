/*
 * Implements the mathematical glyphs. Each one draws its shape in TracerFigure from its current
 * size, and the adjustable ones take that size from their row or stack in Ajuster. PositionGlyphe
 * turns a click, given in box coordinates, into rien outside the box, (side) for before or after
 * the bracket, or (0 side) for its content. Which half was hit decides between these, and the
 * editor's mouse-selection flag always forces the outer position.
 */
#include "display/UBoiteDessinMathematique.h"

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "display/Canevas.h"
#include "display/EtatEditeur.h"
#include "display/UBoites.h"

namespace quorvin {

namespace {

// Split evenly: 4 above and 4 below the row.
constexpr int kDebordParenthese = 8;

TBoiteDessinAjustableVerticaleDebordanteTailleMin::Minimum MinimumParenthese(int taillePolice) {
    // Integer division: a size of 18 gives 12 and a size of 20 gives 13, on each side of the axis.
    const int minimum = taillePolice * 2 / 3;
    return {kDebordParenthese / 2, minimum, kDebordParenthese / 2, minimum};
}

// Bounds are inclusive, so x == Largeur() or y == Hauteur() still count as inside.
bool Dedans(const TBoite* b, int x, int y) { return x >= 0 && x <= b->Largeur() && y >= 0 && y <= b->Hauteur(); }

// (sorte) before or after the bracketed expression, (0 sorte) inside it.
Alo* CoteParenthese(bool exterieur, symbole* sorte) {
    // The cast gives both branches of the conditional a common type.
    return exterieur ? Liste1(sorte) : static_cast<Alo*>(Liste2(Entier(0), sorte));
}

// The right half of the ellipse (x − 6, y) … (x + 6, y + h).
void DessinerFermante(const TBoite* b, int x, int y, Canevas& cible) {
    const int h = b->Hauteur();
    const int epaisseur = cible.trait.epaisseur;
    // The ellipse's box is 12 wide and centred on x; the arc's end points lie on x, at the bottom
    // and the top.
    cible.Arc(x - 6, y, x + 6, y + h, x, y + h, x, y);
    // The stroke thickness read before the arc is put back.
    cible.trait.epaisseur = epaisseur;
}

Alo* PositionFermante(const TBoite* b, int x, int y) {
    if (!Dedans(b, x, y)) return sym::rien;
    // The right half, or any click during a mouse selection, gives the position after the
    // parenthesis.
    return CoteParenthese(x >= b->Largeur() / 2 || LEditeur().selectionSouris, sym::derriere);
}

}  // namespace

void TBoiteFraction::TracerFigure(int x, int y, Canevas& cible) {
    // One pixel above the axis, 2 pixels in from each side.
    cible.Polyligne({{x + 2, y + Haut() - 1}, {x + Largeur() - 2, y + Haut() - 1}});
}

void TBoiteBarreRacine::TracerFigure(int x, int y, Canevas& cible) {
    const int ligne = y + Haut() - 1;
    const int fin = x + Largeur() - 3;
    // The bar stops 3 short of the right edge, then hooks down to 2 below the axis.
    cible.Polyligne({{x, ligne}, {fin, ligne}, {fin, y + Haut() + 2}});
}

void TBoiteDebutRacine::Ajuster(TBoites* parent, int, int) {
    // The container counted the width the tick had when it was integrated.
    const int largeur = parent->Hauteur() / 5 + 2;
    parent->SetLargeur(parent->Largeur() + largeur - Largeur());
    SetLargeur(largeur);
    SetHaut(parent->Haut());
    SetBas(parent->Bas());
}

void TBoiteDebutRacine::TracerFigure(int x, int y, Canevas& cible) {
    const int w = Largeur();
    const int h = Hauteur();
    cible.trait.couleur = kNoir;
    // From the top right, down to the bottom at three quarters of the width (w = 10 gives 6), then
    // up to mid-height near the left.
    cible.Polyligne({{x + w, y + 1}, {x + (w / 4) * 3, y + h}, {x + 2, y + h / 2}});
}

Alo* TBoiteDebutRacine::PositionGlyphe(int x, int y) {
    if (!Dedans(this, x, y)) return sym::rien;
    // The left half, or a mouse selection, gives the position before the root.
    return CoteParenthese(x < Largeur() / 2 || LEditeur().selectionSouris, sym::devant);
}

TBoiteParentheseOuvrante::TBoiteParentheseOuvrante(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessinAjustableVerticaleDebordanteTailleMin(cle, taillePolice, couleur, 12, 2, 2,
                                                        MinimumParenthese(taillePolice)) {}

void TBoiteParentheseOuvrante::TracerFigure(int x, int y, Canevas& cible) {
    const int h = Hauteur();
    const int epaisseur = cible.trait.epaisseur;
    const int gauche = x + 6;
    // The ellipse's box spans x+6 to x+18. The arc runs between points 5 to its right, at the top
    // and the bottom.
    cible.Arc(gauche, y, gauche + 12, y + h, gauche + 5, y, gauche + 5, y + h);
    cible.trait.epaisseur = epaisseur;
}

Alo* TBoiteParentheseOuvrante::PositionGlyphe(int x, int y) {
    if (!Dedans(this, x, y)) return sym::rien;
    return CoteParenthese(x < Largeur() / 2 || LEditeur().selectionSouris, sym::devant);
}

void TBoiteParentheseFermante::TracerFigure(int x, int y, Canevas& cible) { DessinerFermante(this, x, y, cible); }

Alo* TBoiteParentheseFermante::PositionGlyphe(int x, int y) { return PositionFermante(this, x, y); }

TBoiteParentheseFermanteSeule::TBoiteParentheseFermanteSeule(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessinAjustableVerticaleDebordanteTailleMin(cle, taillePolice, couleur, 12, 2, 2,
                                                        MinimumParenthese(taillePolice)) {}

void TBoiteParentheseFermanteSeule::TracerFigure(int x, int y, Canevas& cible) {
    DessinerFermante(this, x, y, cible);
}

Alo* TBoiteParentheseFermanteSeule::PositionGlyphe(int x, int y) { return PositionFermante(this, x, y); }

TBoiteDessinAccolade::TBoiteDessinAccolade(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessinAjustableVerticaleDebordanteTailleMin(cle, taillePolice, couleur, 20, 20, 20,
                                                        {4, taillePolice, 4, taillePolice}) {}

void TBoiteDessinAccolade::TracerFigure(int x, int y, Canevas& cible) {
    const int h = Hauteur();
    // m is the vertical middle, where the point of the brace sits.
    const int m = y + h / 2;
    // Top hook, then the stem down to 3 above the middle.
    cible.Arc(x + 9, y, x + 24, y + 18, x + 15, y, x + 9, y + 6);
    cible.Polyligne({{x + 9, y + 6}, {x + 9, m - 3}});
    // These two arcs meet at the middle to form the point.
    cible.Arc(x - 3, m - 9, x + 10, m, x + 6, m + 10, x + 10, m - 3);
    cible.Arc(x - 3, m - 2, x + 10, m + 9, x + 10, m + 3, x + 6, m - 10);
    cible.Polyligne({{x + 9, m + 3}, {x + 9, y + h - 6}});
    // Bottom hook, mirroring the top one.
    cible.Arc(x + 9, y + h - 18, x + 33, y + h, x + 9, y + h - 6, x + 15, y + h);
}

}  // namespace quorvin
