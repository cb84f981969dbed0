// Drawn boxes: leaves drawn with lines and arcs instead of text, and those
// whose size their container dictates (adjustable boxes).
#pragma once

#include "display/UBoite.h"

namespace quorvin {

class TBoites;

class TBoiteDessin : public TBoite {
public:
    // 5 wide, 3 up and 2 down unless given.
    TBoiteDessin(CleMagasin cle, int taillePolice, Couleur couleur, int largeur = 5, int haut = 3, int bas = 2);
    std::string_view NomClasse() const override { return "TBoiteDessin"; }

    // Ink, then clears its area of the scratch bitmap.
    void Actualiser() override;
    // The figure, straight on the target, in the box's font and ink.
    void Dessiner(Canevas& cible, int x, int y) override;

    // The two diagonals of the box, as a visible mark of a missing figure.
    virtual void TracerFigure(int x, int y, Canevas& cible);
};

// Nothing, and no room.
class TBoiteDessinVide : public TBoiteDessin {
public:
    TBoiteDessinVide(CleMagasin cle, int taillePolice, Couleur couleur) : TBoiteDessin(cle, taillePolice, couleur, 0, 0, 0) {}
    std::string_view NomClasse() const override { return "TBoiteDessinVide"; }
    void TracerFigure(int, int, Canevas&) override {}
};

// Room without ink; a click on it is always before it.
class TBoiteDessinBlanc : public TBoiteDessin {
public:
    TBoiteDessinBlanc(CleMagasin cle, int taillePolice, Couleur couleur, int largeur = 4, int haut = 3, int bas = 3)
        : TBoiteDessin(cle, taillePolice, couleur, largeur, haut, bas) {}
    std::string_view NomClasse() const override { return "TBoiteDessinBlanc"; }
    void TracerFigure(int, int, Canevas&) override {}
    symbole* CoteDuPoint(int x) override;
};

// A drawn box whose size its container dictates.
class TBoiteDessinAjustable : public TBoiteDessin {
public:
    using TBoiteDessin::TBoiteDessin;
    std::string_view NomClasse() const override { return "TBoiteDessinAjustable"; }
    TBoiteDessinAjustable* CommeAjustable() override { return this; }
    // Takes its size from the container (x and y: where the pen point of
    // the container stands, unused by the boxes of this program).
    virtual void Ajuster(TBoites* parent, int x, int y) = 0;
};

// Takes the container's width.
class TBoiteDessinAjustableHorizontale : public TBoiteDessinAjustable {
public:
    using TBoiteDessinAjustable::TBoiteDessinAjustable;
    std::string_view NomClasse() const override { return "TBoiteDessinAjustableHorizontale"; }
    void Ajuster(TBoites* parent, int x, int y) override;
};

// Widens the container by two overhangs, then takes its width; in a stack
// that is not centred, the other children move right by the left overhang.
class TBoiteDessinAjustableHorizontaleDebordante : public TBoiteDessinAjustableHorizontale {
public:
    TBoiteDessinAjustableHorizontaleDebordante(CleMagasin cle, int taillePolice, Couleur couleur, int largeur,
                                               int haut, int bas, int debordGauche, int debordDroit)
        : TBoiteDessinAjustableHorizontale(cle, taillePolice, couleur, largeur, haut, bas),
          debordGauche_(debordGauche), debordDroit_(debordDroit) {}
    std::string_view NomClasse() const override { return "TBoiteDessinAjustableHorizontaleDebordante"; }
    void Ajuster(TBoites* parent, int x, int y) override;

private:
    int debordGauche_;
    int debordDroit_;
};

// Takes the container's ascent and descent.
class TBoiteDessinAjustableVerticale : public TBoiteDessinAjustable {
public:
    using TBoiteDessinAjustable::TBoiteDessinAjustable;
    std::string_view NomClasse() const override { return "TBoiteDessinAjustableVerticale"; }
    void Ajuster(TBoites* parent, int x, int y) override;
};

// Heightens the container by two overhangs first.
class TBoiteDessinAjustableVerticaleDebordante : public TBoiteDessinAjustableVerticale {
public:
    TBoiteDessinAjustableVerticaleDebordante(CleMagasin cle, int taillePolice, Couleur couleur, int largeur, int haut,
                                             int bas, int debordHaut, int debordBas)
        : TBoiteDessinAjustableVerticale(cle, taillePolice, couleur, largeur, haut, bas),
          debordHaut_(debordHaut), debordBas_(debordBas) {}
    std::string_view NomClasse() const override { return "TBoiteDessinAjustableVerticaleDebordante"; }
    void Ajuster(TBoites* parent, int x, int y) override;

private:
    int debordHaut_;
    int debordBas_;
};

// Heightens the container by an extra above and below, and to at least a
// minimum ascent and descent, then takes its ascent and descent.
class TBoiteDessinAjustableVerticaleDebordanteTailleMin : public TBoiteDessinAjustableVerticaleDebordante {
public:
    struct Minimum {
        int extraHaut;
        int hautMin;
        int extraBas;
        int basMin;
    };
    TBoiteDessinAjustableVerticaleDebordanteTailleMin(CleMagasin cle, int taillePolice, Couleur couleur, int largeur,
                                                      int haut, int bas, Minimum minimum)
        : TBoiteDessinAjustableVerticaleDebordante(cle, taillePolice, couleur, largeur, haut, bas, 0, 0),
          minimum_(minimum) {}
    std::string_view NomClasse() const override { return "TBoiteDessinAjustableVerticaleDebordanteTailleMin"; }
    void Ajuster(TBoites* parent, int x, int y) override;

private:
    Minimum minimum_;
};

// The cursor of the editor's cursor layer: an I-beam before or after the
// box it stands by, or the shaded slot it stands in.
class TBoiteCurseur : public TBoiteDessin {
public:
    // Of the kind `devant`; its size is given by its layer.
    TBoiteCurseur(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoiteCurseur"; }
    // Nothing unless shown and the editor's window is active; records where
    // it was drawn; the mark when lit and placed by its layer. An unknown
    // kind is reported and drawn as an I.
    void TracerFigure(int x, int y, Canevas& cible) override;

    // Its ink is the editor's: a container does not pass its own.
    bool GardeLEncreDonnee() const override { return true; }

    symbole* Sorte() const { return sorte_; }
    void SetSorte(symbole* sorte) { sorte_ = sorte; }
    bool montre = true;
    bool allume = true;
    // Set by the layer that placed it: a cursor never placed is not drawn,
    // wherever it stands.
    bool place = false;

private:
    symbole* sorte_;
};

// The highlight of a selection: a rounded rectangle in the selection fill.
class TBoiteCache : public TBoiteDessin {
public:
    using TBoiteDessin::TBoiteDessin;
    std::string_view NomClasse() const override { return "TBoiteCache"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    bool place = false;
};

// The outline of a step: a black frame with a frame of the outline colour
// inside.
class TBoiteContourEtape : public TBoiteDessin {
public:
    using TBoiteDessin::TBoiteDessin;
    std::string_view NomClasse() const override { return "TBoiteContourEtape"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    bool place = false;
};

}  // namespace quorvin
