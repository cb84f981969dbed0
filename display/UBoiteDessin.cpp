/*
 * Implements drawn boxes, which hold no text. Dessiner copies the box's size, style and ink onto
 * the target canvas, then calls the virtual TracerFigure at the given position. Adjustable boxes
 * take their size in Ajuster from the container passed in, often enlarging the container first and
 * then copying its width, ascent or descent. The cursor, the selection highlight and the step
 * outline draw nothing until their place flag is set. The cursor also records in the shared editor
 * state where it was drawn.
 */
#include "display/UBoiteDessin.h"

#include <algorithm>

#include "core/Base.h"
#include "core/SymbolesPredefinis.h"
#include "display/Canevas.h"
#include "display/EtatEditeur.h"
#include "display/UBoiteChaine.h"
#include "display/UBoites.h"

namespace quorvin {

// A function-local static, built on the first call and shared by every caller for the rest of the
// run.
EtatEditeur& LEditeur() {
    static EtatEditeur etat;
    return etat;
}

TBoiteDessin::TBoiteDessin(CleMagasin cle, int taillePolice, Couleur couleur, int largeur, int haut, int bas)
    : TBoite(cle, taillePolice, couleur) {
    SetLargeur(largeur);
    SetHaut(haut);
    SetBas(bas);
}

// Nothing is rendered to the bitmap here: drawn boxes paint straight onto the target in Dessiner.
void TBoiteDessin::Actualiser() {
    CalculerEncre();
    EffacerZone();
}

void TBoiteDessin::Dessiner(Canevas& cible, int x, int y) {
    cible.police.taille = TaillePolice();
    cible.police.style = StylePolice();
    cible.police.couleur = CouleurEncre();
    cible.trait.couleur = CouleurEncre();
    TracerFigure(x, y, cible);
}

void TBoiteDessin::TracerFigure(int x, int y, Canevas& cible) {
    // The default figure is the box's two diagonals.
    cible.Polyligne({{x, y}, {x + Largeur(), y + Hauteur()}});
    cible.Polyligne({{x, y + Hauteur()}, {x + Largeur(), y}});
}

// The same answer for any x.
symbole* TBoiteDessinBlanc::CoteDuPoint(int) { return sym::devant; }

// Adjustment.

void TBoiteDessinAjustableHorizontale::Ajuster(TBoites* parent, int, int) { SetLargeur(parent->Largeur()); }

void TBoiteDessinAjustableHorizontaleDebordante::Ajuster(TBoites* parent, int, int) {
    // The parent grows first and the bar then copies the new width: a 40-wide stack with overhangs
    // 9 and 9 becomes 58, and so does the bar.
    parent->SetLargeur(parent->Largeur() + debordGauche_ + debordDroit_);
    SetLargeur(parent->Largeur());
    auto* pile = dynamic_cast<TBoitesEmpilees*>(parent);
    // Centred stacks are skipped; any other stack indents its children by the left overhang so
    // they stay under the middle.
    if (pile != nullptr && dynamic_cast<TBoitesEmpileesCentrees*>(parent) == nullptr)
        pile->SetRetraitGauche(debordGauche_);
}

void TBoiteDessinAjustableVerticale::Ajuster(TBoites* parent, int, int) {
    SetHaut(parent->Haut());
    SetBas(parent->Bas());
}

void TBoiteDessinAjustableVerticaleDebordante::Ajuster(TBoites* parent, int, int) {
    parent->SetHaut(parent->Haut() + debordHaut_);
    SetHaut(parent->Haut());
    parent->SetBas(parent->Bas() + debordBas_);
    SetBas(parent->Bas());
}

void TBoiteDessinAjustableVerticaleDebordanteTailleMin::Ajuster(TBoites* parent, int, int) {
    // With parent Haut 10, extraHaut 4 and hautMin 16: max(14, 16) = 16, and the box takes 16 too;
    // the descent works the same way.
    parent->SetHaut(std::max(parent->Haut() + minimum_.extraHaut, minimum_.hautMin));
    SetHaut(parent->Haut());
    parent->SetBas(std::max(parent->Bas() + minimum_.extraBas, minimum_.basMin));
    SetBas(parent->Bas());
}

// The boxes of the layers.

TBoiteCurseur::TBoiteCurseur(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessin(cle, taillePolice, couleur), sorte_(sym::devant) {}

void TBoiteCurseur::TracerFigure(int x, int y, Canevas& cible) {
    EtatEditeur& editeur = LEditeur();
    // The position is recorded even when the blink is off or the cursor is unplaced; only a hidden
    // cursor or an inactive window skips recording.
    if (!montre || !editeur.fenetreActive) return;
    cible.trait.couleur = CouleurEncre();
    editeur.pointCurseur = {x, y};
    editeur.boiteCurseur = this;
    if (!allume || !place) return;
    const int w = Largeur();
    const int h = Hauteur();
    if (sorte_ == sym::devant || sorte_ == sym::operateur || sorte_ == sym::derriere) {
        // The I-beam runs from the top of an "i" above the axis (y + Haut()) to 2 pixels below the
        // bottom of an "a".
        const int haut = y + Haut() - MetriquesReference("i", TaillePolice()).dessus;
        const int bas = y + Haut() + MetriquesReference("a", TaillePolice()).dessous + 2;
        // For derriere the serifs span x+w-3 to x+w with the stem at x+w-2; otherwise they span x
        // to x+3 with the stem at x+1.
        const int gauche = sorte_ == sym::derriere ? x + w - 3 : x;
        const int tige = sorte_ == sym::derriere ? x + w - 2 : x + 1;
        cible.Polyligne({{gauche, haut}, {gauche + 3, haut}});
        cible.Polyligne({{tige, haut}, {tige, bas}});
        cible.Polyligne({{gauche, bas}, {gauche + 3, bas}});
        return;
    }
    if (sorte_ == sym::dedans) {
        // The stroke and brush are saved so the black rounded outline and fill do not leak into
        // later drawing.
        const Canevas::Trait trait = cible.trait;
        const Couleur pinceau = cible.pinceau;
        cible.pinceau = Couleurs().curseurDedans;
        cible.trait.couleur = kNoir;
        cible.RectangleArrondi(x, y, x + w, y + h, 2, 2);
        cible.trait = trait;
        cible.pinceau = pinceau;
        return;
    }
    if (AffichageErreurs()) Avertir("ERREUR, typecurseur inconnu :" + Texte(sorte_));
    cible.Polyligne({{x, y}, {x + w, y}});
    cible.Polyligne({{x + w / 2, y}, {x + w / 2, y + h}});
    cible.Polyligne({{x, y + h - 1}, {x + w, y + h - 1}});
}

void TBoiteCache::TracerFigure(int x, int y, Canevas& cible) {
    if (!place) return;
    // The same save and restore as the cursor's slot, with the selection fill.
    const Canevas::Trait trait = cible.trait;
    const Couleur pinceau = cible.pinceau;
    cible.pinceau = Couleurs().fondSelection;
    cible.trait.couleur = kNoir;
    cible.RectangleArrondi(x, y, x + Largeur(), y + Hauteur(), 2, 2);
    cible.trait = trait;
    cible.pinceau = pinceau;
}

void TBoiteContourEtape::TracerFigure(int x, int y, Canevas& cible) {
    if (!place) return;
    const Couleur couleur = cible.trait.couleur;
    const int w = Largeur();
    const int h = Hauteur();
    cible.trait.couleur = kNoir;
    // The outer frame ends at x+w-1. The coloured one is inset 2 on each side and restored
    // afterwards.
    cible.Polyligne({{x, y}, {x + w - 1, y}, {x + w - 1, y + h}, {x, y + h}, {x, y}});
    cible.trait.couleur = Couleurs().contourEtape;
    cible.Polyligne({{x + 2, y + 2}, {x + w - 3, y + 2}, {x + w - 3, y + h - 2}, {x + 2, y + h - 2}, {x + 2, y + 2}});
    cible.trait.couleur = couleur;
}

}  // namespace quorvin
