/*
 * Builds the drawn boxes of operation and relation signs. Each constructor fixes the box's width,
 * ascent and descent from the font size, or from the ascent and descent of "a" at that size.
 * TracerFigure then strokes the sign with Polyligne, relative to the box's top-left corner (x, y).
 * The greater-than box holds the angle and "or equal" helpers that its subclasses reuse with other
 * directions. Any figure that changes the pen thickness puts the caller's thickness back before
 * returning.
 */
#include "display/UBoiteDessinSignes.h"

#include <algorithm>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "display/Canevas.h"
#include "display/EtatEditeur.h"
#include "display/UBoiteChaine.h"

namespace quorvin {

namespace {

// Ascent of the letter "a" at this size. Equals, not equal, the order signs and the arrow take
// their height from it and from DessousA.
int DessusA(int taille) { return MetriquesReference("a", taille).dessus; }
int DessousA(int taille) { return MetriquesReference("a", taille).dessous; }

// Integer percent with a floor. At size 12, 12 * 65 / 100 = 7, so the width is 14; at size 30 it
// is 19.
int LargeurPlusMoins(int taille) { return std::max(taille * 65 / 100, 14); }
// At size 30, 30 * 60 / 100 = 18; below size 20 the 12-pixel floor applies.
int LargeurMult(int taille) { return std::max(taille * 60 / 100, 12); }
// At size 30, 30 * 80 / 100 = 24; at size 12 the result is only 9, so 18 is used.
int LargeurEgal(int taille) { return std::max(taille * 80 / 100, 18); }

}  // namespace

TBoitePlus::TBoitePlus(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessin(cle, taillePolice, couleur, LargeurPlusMoins(taillePolice)) {
    // The arm length is the width less a 3-pixel margin on each side, split between ascent and
    // descent. An odd length gives the descent the extra pixel: at width 19, bras is 13, Haut is 6
    // and Bas is 7.
    const int bras = Largeur() - 6;
    SetHaut(bras / 2);
    SetBas(bras - bras / 2);
}

void TBoitePlus::TracerFigure(int x, int y, Canevas& cible) {
    const int w = Largeur();
    // Horizontal bar on the row Haut() - 1 from the top, the same row the minus, the arrow shaft
    // and the angle points use.
    cible.Polyligne({{x + 3, y + Haut() - 1}, {x + w - 3, y + Haut() - 1}});
    // Centre of the bar, so the vertical stroke crosses it in the middle: at width 19 this is x +
    // 3 + 6.
    const int milieu = x + 3 + (w - 6) / 2;
    // The vertical stroke runs from one pixel above the box to its bottom edge.
    cible.Polyligne({{milieu, y - 1}, {milieu, y + Hauteur()}});
}

TBoiteMoins::TBoiteMoins(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessin(cle, taillePolice, couleur, LargeurPlusMoins(taillePolice), DessusA(taillePolice),
                   DessousA(taillePolice)) {}

void TBoiteMoins::TracerFigure(int x, int y, Canevas& cible) {
    // Same width and row as the plus bar, so plus and minus line up in a formula.
    cible.Polyligne({{x + 3, y + Haut() - 1}, {x + Largeur() - 3, y + Haut() - 1}});
}

Alo* TBoiteMoins::PositionGlyphe(int x, int y) {
    // A point outside the box gives rien.
    if (BoiteEnPoint(x, y) == nullptr) return sym::rien;
    // At width 19 the split falls at 19 * 2 / 3 = 12: columns 0 to 11 select the operator and 12
    // onward the place before the argument. While the mouse is selecting, the whole box always
    // counts as the operator.
    if (x < Largeur() * 2 / 3 || LEditeur().selectionSouris) return Liste1(sym::operateur);
    return Liste2(Entier(0), sym::devant);
}

TBoiteMult::TBoiteMult(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessin(cle, taillePolice, couleur, LargeurMult(taillePolice)) {
    // Haut + Bas = width - 6, so the cross fills a square inset 3 pixels on each side. At width
    // 18, both are 6.
    SetHaut(Largeur() / 2 - 3);
    SetBas(Largeur() - 6 - Haut());
}

void TBoiteMult::TracerFigure(int x, int y, Canevas& cible) {
    // The caller's thickness is saved and put back at the end.
    const int epaisseur = cible.trait.epaisseur;
    const int droite = x + Largeur() - 3;
    const int bas = y + Hauteur();
    // Both diagonals of the square, shifted right by decalage pixels.
    const auto diagonales = [&](int decalage) {
        cible.Polyligne({{x + 3 + decalage, y}, {droite + decalage, bas}});
        cible.Polyligne({{x + 3 + decalage, bas}, {droite + decalage, y}});
    };
    // The cross is always drawn first at thickness 1. A pen of 2 or 3 adds a copy one pixel to the
    // right, at thickness 1 or 2; any other thickness leaves the single thin cross.
    cible.trait.epaisseur = 1;
    diagonales(0);
    if (epaisseur == 2 || epaisseur == 3) {
        cible.trait.epaisseur = epaisseur == 3 ? 2 : 1;
        diagonales(1);
    }
    cible.trait.epaisseur = epaisseur;
}

TBoiteEgal::TBoiteEgal(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessin(cle, taillePolice, couleur, LargeurEgal(taillePolice), DessusA(taillePolice) / 2,
                   DessousA(taillePolice) / 2) {}

void TBoiteEgal::TracerFigure(int x, int y, Canevas& cible) {
    // Bars inset 4 pixels on the left and 6 on the right, the same insets as the angles and the
    // not-equal sign.
    const int droite = x + Largeur() - 6;
    cible.Polyligne({{x + 4, y}, {droite, y}});
    // The second bar lies on the box's bottom edge. Its distance from the first is half the height
    // of "a", since the box got half of both metrics.
    cible.Polyligne({{x + 4, y + Hauteur()}, {droite, y + Hauteur()}});
}

TBoiteDifferent::TBoiteDifferent(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessin(cle, taillePolice, couleur, LargeurEgal(taillePolice), DessusA(taillePolice),
                   DessousA(taillePolice)) {}

void TBoiteDifferent::TracerFigure(int x, int y, Canevas& cible) {
    const int droite = x + Largeur() - 6;
    // Each bar sits halfway down its part of the box: haute in the ascent, basse in the descent.
    const int haute = y + Haut() / 2;
    const int basse = y + Haut() + Bas() / 2;
    cible.Polyligne({{x + 4, haute}, {droite, haute}});
    cible.Polyligne({{x + 4, basse}, {droite, basse}});
    // The stroke runs from bottom left to top right across both bars.
    cible.Polyligne({{x + 4, y + Hauteur()}, {droite, y}});
}

TBoiteSuperieur::TBoiteSuperieur(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessin(cle, taillePolice, couleur, 2 * DessusA(taillePolice) + 10, DessusA(taillePolice),
                   DessousA(taillePolice)) {}

void TBoiteSuperieur::TracerAngle(int x, int y, int pointe, bool versLaGauche, Canevas& cible) {
    // The angle spans the box's ascent above its point and its descent (plus
    // the last pixel) below.
    const int epaisseur = cible.trait.epaisseur;
    cible.trait.epaisseur = 1;
    // The point sits on one side and both arm ends on the other.
    const int xPointe = versLaGauche ? x + 4 : x + Largeur() - 6;
    const int xBras = versLaGauche ? x + Largeur() - 6 : x + 4;
    const int yPointe = y + pointe;
    // The upper arm climbs Haut() pixels from the point; the lower one drops Bas() + 1.
    cible.Polyligne({{xPointe, yPointe}, {xBras, yPointe - Haut()}});
    cible.Polyligne({{xPointe, yPointe}, {xBras, yPointe + Bas() + 1}});
    cible.trait.epaisseur = epaisseur;
}

// With pointe = Haut() - 1 the point lies on the axis row, where the plus and minus bars are
// drawn.
void TBoiteSuperieur::TracerFigure(int x, int y, Canevas& cible) { TracerAngle(x, y, Haut() - 1, false, cible); }

void TBoiteSuperieur::TracerOuEgal(int x, int y, bool versLaGauche, Canevas& cible) {
    const bool deuxBarres = OuEgalADeuxBarres();
    // The angle is raised 4 pixels for two bars, or 2 for one, leaving room below it.
    const int a = Haut() - (deuxBarres ? 4 : 2);
    TracerAngle(x, y, a, versLaGauche, cible);
    const int gauche = x + 4;
    const int droite = x + Largeur() - 6;
    // The row just above the lower arm's end, since that arm drops Bas() + 1.
    const int sousLAngle = y + a + Bas();
    if (deuxBarres) {
        // Two level bars 3 pixels apart, starting 4 rows below the angle.
        cible.Polyligne({{gauche, sousLAngle + 4}, {droite, sousLAngle + 4}});
        cible.Polyligne({{gauche, sousLAngle + 7}, {droite, sousLAngle + 7}});
        return;
    }
    const int xPointe = versLaGauche ? gauche : droite;
    const int xBras = versLaGauche ? droite : gauche;
    // Runs from (xPointe, y + a + 4) to (xBras, y + a + Bas() + 5). It drops Bas() + 1 like the
    // lower arm, so it is that arm moved 4 pixels down.
    cible.Polyligne({{xPointe, y + a + 4}, {xBras, sousLAngle + 5}});
}

// Same angle as greater-than, with the point on the left.
void TBoiteInferieur::TracerFigure(int x, int y, Canevas& cible) { TracerAngle(x, y, Haut() - 1, true, cible); }

void TBoiteInferieurOuEgal::TracerFigure(int x, int y, Canevas& cible) { TracerOuEgal(x, y, true, cible); }

void TBoiteSuperieurOuEgal::TracerFigure(int x, int y, Canevas& cible) { TracerOuEgal(x, y, false, cible); }

// The language text is read again on each call, so the drawing follows the current language.
bool OuEgalADeuxBarres() { return TexteLangue("@DessinInferieurEgal").starts_with('4'); }

TBoiteFleche::TBoiteFleche(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessin(cle, taillePolice, couleur, 3 * DessusA(taillePolice) + 10, DessusA(taillePolice),
                   DessousA(taillePolice)) {}

void TBoiteFleche::TracerFigure(int x, int y, Canevas& cible) {
    const int w = Largeur();
    const int axe = y + Haut() - 1;
    // The head's arms are k pixels long diagonally. Capping k at Bas() keeps the lower arm within
    // the descent below the axis.
    const int k = std::min(w * 2 / 3, Bas());
    // The tip is 4 pixels from the right, and the shaft ends at w - 3, one pixel past the tip.
    const int pointe = x + w - 4;
    cible.Polyligne({{x + 3, axe}, {x + w - 3, axe}});
    cible.Polyligne({{pointe - k, axe - k}, {pointe, axe}});
    cible.Polyligne({{pointe - k, axe + k}, {pointe, axe}});
}

}  // namespace quorvin
