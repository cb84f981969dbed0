// The display box: every formula on screen, in previews and on paper is a
// tree of boxes.
//
// Design note
// -----------
// A box is an expression node (`TBoite` derives from `ExpNonEnt`): its
// operator is the shared operator `boite` (marked `nonUnique`, so boxes are
// never shared by the node registries), its arguments are its child boxes,
// and its property list holds `ExpressionReprésentée`, the expression it
// shows. Unlike other nodes a box changes after creation: containers gain
// children and every box recomputes its size.
//
// Sizes are whole pixels: the width, the ascent above the baseline (`Haut`)
// and the descent below it (`Bas`); inside a box (0, 0) is its top-left
// corner and the baseline is at y = ascent. The baseline of a formula is its
// mathematical axis. The size, the font size and style and the ink colour
// are the box's size record (`TBitmapAugmente`).
//
// Lifetime. Boxes are values of the object core, made only by the box store
// (MagasinBoites.h). A new box is counted with no reference (permanent while
// the creation level is permanent); a container counts a reference to each
// child, a child may be shared (the preset blanks are children of many
// containers), and a box whose count falls to zero releases its children and
// is destroyed. A purge destroys every box at or below its level, like any
// value; raising a box raises its whole tree.
//
// The virtual operations below keep the order of their slots; those of the
// subclasses follow in the class that introduces them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/Couleurs.h"
#include "expressions/Exps.h"

namespace quorvin {

class Canevas;
class TBoiteDessinAjustable;
class liste;
class symbole;

// The size, font and colour record of one box.
struct TBitmapAugmente {
    Canevas* bitmap = nullptr;  // the scratch bitmap: shared, never owned
    int haut = 0;
    int largeur = 0;
    int bas = 0;
    int taillePolice = 0;  // points
    uint8_t style = 0;     // PolicesAffichage.h
    Couleur couleur = kNoir;
};

// A rectangle of pixels, right and bottom excluded.
struct Zone {
    int gauche;
    int haut;
    int droite;
    int bas;
};

// What a drawn box is among the equivalence marks between steps; the ink of
// a row or a stack that starts with one is not passed down.
enum class SigneEquivalence : uint8_t { aucun, simple, debut, intermediaire, fin };

// Only the box store makes boxes: every constructor takes this key.
class CleMagasin {
    friend class MagasinBoites;
    CleMagasin() = default;
};

class TBoite : public ExpNonEnt {
public:
    std::string_view NomClasse() const override { return "TBoite"; }
    // The class name, then the children in brackets.
    void ToStr(uint8_t guillemets, std::string& texte) const override;
    void LibererSiInutile() override;

    // Empties the children and the property list, clears the flags, stores
    // the font size and the colour; the size stays.
    virtual void Reinitialiser(int taillePolice, Couleur couleur);
    // The layers of the editor (Calques.h).
    virtual TBoite* CalqueCurseur(Alo* position, int x, int y);
    virtual TBoite* CalqueSelection(Alo* position, int x, int y);
    virtual TBoite* CalqueContourEtape(Alo* position, int x, int y);
    // Recomputes the ink and the size; leaves render.
    virtual void Actualiser();
    // Itself when 0 <= x <= width and 0 <= y <= height, else null.
    virtual TBoite* BoiteEnPoint(int x, int y);
    // The position a click on a glyph gives; `rien`.
    virtual Alo* PositionGlyphe(int x, int y);
    virtual TBoite* Dupliquer();
    // Draws with the top-left corner at (x, y).
    virtual void Dessiner(Canevas& cible, int x, int y);
    virtual void AttacherBitmap(bool attacher);
    // (devant) or (derriere) by the side of x.
    virtual Alo* PositionLaPlusProche(int x, int y);
    virtual int Distance(int x, int y);
    // As Distance inside the band of the box's height; 50 more plus the
    // vertical distance outside it.
    virtual int DistanceLigne(int x, int y);
    virtual symbole* CoteDuPoint(int x);
    virtual int AbscissePosition(Alo* position, int x0);
    virtual int OrdonneePosition(Alo* position, int y0);
    virtual int LargeurPosition(Alo* position);
    virtual int HauteurPosition(Alo* position);
    virtual TBoite* CoinPosition(Alo* position, int x0, int& x, int& y, int y0);
    virtual liste* PremieresFillesEtapes();
    virtual void SetLargeur(int n);
    virtual void SetHaut(int n);
    virtual void SetBas(int n);
    virtual int Largeur() const;
    virtual int Haut() const;
    virtual int Bas() const;

    // Not among the slots: what the ink rule of containers asks of a child,
    // each class answering for itself, and how layout recognises adjustable
    // boxes.
    // The mark between steps the box draws.
    virtual SigneEquivalence Equivalence() const { return SigneEquivalence::aucun; }
    // The mark a stack starts with; none for any other box.
    virtual SigneEquivalence SigneEnTeteDePile() const { return SigneEquivalence::aucun; }
    // Whether the box keeps the ink it was given when its container passes
    // its own: the cursor, whose ink is the editor's.
    virtual bool GardeLEncreDonnee() const { return false; }
    virtual TBoiteDessinAjustable* CommeAjustable() { return nullptr; }

    int Hauteur() const { return Haut() + Bas(); }
    Alo* ExpressionRepresentee();
    void SetExpressionRepresentee(Alo* e);

    const TBitmapAugmente& Taille() const { return taille_; }
    int TaillePolice() const { return taille_.taillePolice; }
    void SetTaillePolice(int points) { taille_.taillePolice = points; }
    Couleur CouleurEncre() const { return taille_.couleur; }
    void SetCouleurEncre(Couleur c) { taille_.couleur = c; }
    uint8_t StylePolice() const { return taille_.style; }
    void SetStylePolice(uint8_t style) { taille_.style = style; }
    bool BitmapAttache() const { return bitmapAttache_; }
    bool Construite() const { return construite_; }

    // The scratch bitmap, attached if needed, with the font size, style and
    // colour and the pen colour of this box.
    Canevas& PreparerBitmap();
    // Fills (0, 0, width, height) of the scratch bitmap with its brush.
    void EffacerZone();
    // Around the box drawn at (x, y), for the editor's erasing: the box; the
    // box grown by 1 left and up and by 10 right and down; the box shrunk
    // by 1 at the top and by 3 at the bottom.
    Zone ZoneBoite(int x, int y) const;
    Zone ZoneEffacement(int x, int y) const;
    Zone ZoneInterieure(int x, int y) const;

    // The children, in order (the argument list).
    liste* Filles() const;
    int NombreFilles() const;
    // Null past the last.
    TBoite* Fille(int rang) const;

protected:
    TBoite(CleMagasin, int taillePolice, Couleur couleur);

    // Called by the store once the box is fully made, before it is handed
    // out: what a constructor would do through virtual operations.
    virtual void Terminer() {}
    // Releases the values held by the fields of a subclass, when the box is
    // destroyed for its count.
    virtual void LibererChamps() {}

    // The ink by the status of the represented expression: the undefined
    // colour for an undefined node, the error colour for another fault; a
    // box without fault turns a mark it was given into its colour.
    void CalculerEncre();
    void SetConstruite(bool construite) { construite_ = construite; }
    // Keeps v in a field of the box: counted, or raised to the box's level
    // when the box is durable; the replaced value is released.
    template <class T>
    void Garder(T*& champ, Alo* v);
    // Empties the field and releases what it held.
    template <class T>
    static void Lacher(T*& champ);
    // The argument list replaced by `filles`.
    void ChangerFilles(liste* filles);
    // `fille` appended to the children.
    void AjouterALaFin(TBoite* fille);

private:
    friend class MagasinBoites;

    TBitmapAugmente taille_;
    bool bitmapAttache_ = false;
    bool construite_ = false;
    std::size_t rangMagasin_ = 0;
};

template <class T>
void TBoite::Garder(T*& champ, Alo* v) {
    Retenir(v, this);
    T* ancien = champ;
    champ = static_cast<T*>(v);
    Liberer(ancien);
}

template <class T>
void TBoite::Lacher(T*& champ) {
    T* ancien = champ;
    champ = nullptr;
    Liberer(ancien);
}

inline TBoite* CommeBoite(Alo* x) { return dynamic_cast<TBoite*>(x); }

}  // namespace quorvin
