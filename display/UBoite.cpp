/*
 * Gives the base box class its default behaviour. A box is an expression node whose arguments are
 * its child boxes and whose properties may hold the expression it shows. Actualiser, Dupliquer and
 * Dessiner raise errors here and are left to subclasses. The hit, position and distance slots
 * answer for the whole box, and the size accessors read and write the size record. A box whose
 * count falls releases its subclass fields, its children and its properties before the store
 * destroys it.
 */
#include "display/UBoite.h"

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "display/Affichage.h"
#include "display/Canevas.h"
#include "display/MagasinBoites.h"

namespace quorvin {

namespace {

// Counted with no reference while values are counted, else at the creation
// level (permanent during start-up), as list cells are.
int16_t NiveauBoiteNeuve() {
    const int16_t niveau = NiveauCreation();
    return niveau == kZrefDurable ? 0 : niveau;
}

// How far c lies outside 0 … taille − 1, as the hit distances measure it:
// past the end it counts from taille.
int Ecart(int c, int taille) {
    // Example with taille 10: c = −3 gives 3, c = 12 gives 2, and 0…9 give 0.
    if (c < 0) return -c;
    if (c > taille - 1) return c - taille;
    return 0;
}

}  // namespace

TBoite::TBoite(CleMagasin, int taillePolice, Couleur couleur) : ExpNonEnt(NiveauBoiteNeuve(), ClasseExp::naire) {
    FOperateur = sym::boite;
    taille_.taillePolice = taillePolice;
    taille_.couleur = couleur;
}

void TBoite::ToStr(uint8_t guillemetsTexte, std::string& texte) const {
    texte += NomClasse();
    // A box without children prints its class name alone.
    if (FArguments == nullptr) return;
    texte += '(';
    for (const liste* c = Filles(); c != nullptr; c = c->reste) {
        if (c != Filles()) texte += ' ';
        AjouterTexte(c->premier, guillemetsTexte, texte);
    }
    texte += ')';
}

void TBoite::LibererSiInutile() {
    if (Zref() >= 1) return;
    // Fields first, then children, then properties, so the store destroys a box that holds
    // nothing.
    LibererChamps();
    Lacher(FArguments);
    SetProprietes(this, nullptr);
    LesBoites().Detruire(this);
}

// Children.

liste* TBoite::Filles() const { return static_cast<liste*>(FArguments); }

int TBoite::NombreFilles() const { return Longueur(Filles()); }

TBoite* TBoite::Fille(int rang) const {
    // A negative rank gives null without walking the list.
    return rang < 0 ? nullptr : static_cast<TBoite*>(Nieme(Filles(), rang));
}

void TBoite::ChangerFilles(liste* filles) { SetArguments(filles); }

void TBoite::AjouterALaFin(TBoite* fille) {
    liste* cellule = Liste1(fille);
    // The first child becomes the argument list; later ones are linked after the last cell.
    if (FArguments == nullptr) ChangerFilles(cellule);
    else ModifierReste(DerniereCellule(Filles()), cellule);
}

// The represented expression.

Alo* TBoite::ExpressionRepresentee() {
    // Most boxes of a formula show no expression of their own: no lookup.
    return Proprietes() == nullptr ? nullptr : get_prop(this, sym::ExpressionRepresentee);
}

void TBoite::SetExpressionRepresentee(Alo* e) { put_prop(this, e, sym::ExpressionRepresentee); }

void TBoite::CalculerEncre() {
    Alo* e = ExpressionRepresentee();
    Alo* faute = EstExpression(e) ? get_prop(e, sym::ExpErrEnSoi) : nullptr;
    const CouleursBoites& c = Couleurs();
    // A fault on the expression outranks the given colour. With no fault, the two marker colours
    // turn into the error and undefined colours, and any other colour stays.
    if (faute == sym::indefini) taille_.couleur = c.indefini;
    else if (faute != nullptr) taille_.couleur = c.erreur;
    else if (taille_.couleur == c.marqueArgErreur) taille_.couleur = c.erreur;
    else if (taille_.couleur == c.marqueArgIndefini) taille_.couleur = c.indefini;
}

// The slots.

void TBoite::Reinitialiser(int taillePolice, Couleur couleur) {
    ChangerFilles(nullptr);
    SetProprietes(this, nullptr);
    FOperateur = sym::boite;
    // Only the flag is cleared, not taille_.bitmap; AttacherBitmap(true) sets the pointer again.
    bitmapAttache_ = false;
    construite_ = false;
    taille_.taillePolice = taillePolice;
    taille_.couleur = couleur;
}

void TBoite::Actualiser() { LeverErreur("pas actualisation ici"); }

TBoite* TBoite::BoiteEnPoint(int x, int y) {
    // The edges are inclusive: a box 10 wide answers for x = 10 too.
    return x >= 0 && x <= Largeur() && y >= 0 && y <= Hauteur() ? this : nullptr;
}

Alo* TBoite::PositionGlyphe(int, int) { return sym::rien; }

TBoite* TBoite::Dupliquer() { LeverErreur("31102000a dupliquer boite ..."); }

void TBoite::Dessiner(Canevas&, int, int) { LeverErreur("pas de dessin ici"); }

void TBoite::AttacherBitmap(bool attacher) {
    if (bitmapAttache_ == attacher) return;
    if (attacher) taille_.bitmap = &BitmapTravail();
    bitmapAttache_ = attacher;
}

Alo* TBoite::PositionLaPlusProche(int x, int) { return Liste1(CoteDuPoint(x)); }

int TBoite::Distance(int x, int y) {
    const int dx = Ecart(x, Largeur());
    const int dy = Ecart(y, Hauteur());
    // Horizontal offset weighs four times vertical: 5 pixels off in x counts 10, and 5 pixels off
    // in y counts 2.
    return 2 * dx + dy / 2;
}

int TBoite::DistanceLigne(int x, int y) {
    const int dx = Ecart(x, Largeur());
    const int dy = Ecart(y, Hauteur());
    // Inside the height band only dx counts; outside, dx 0 and dy 4 give 2 + 4 + 50 = 56.
    return dy == 0 ? dx : 2 * dx + dy / 2 + dy + 50;
}

// The left two thirds give devant: for width 30, x 19 is devant and x 20 is derriere.
symbole* TBoite::CoteDuPoint(int x) { return x < Largeur() * 2 / 3 ? sym::devant : sym::derriere; }

int TBoite::AbscissePosition(Alo*, int x0) { return x0; }

int TBoite::OrdonneePosition(Alo*, int y0) { return y0; }

int TBoite::LargeurPosition(Alo*) { return Largeur(); }

int TBoite::HauteurPosition(Alo*) { return Hauteur(); }

TBoite* TBoite::CoinPosition(Alo*, int x0, int& x, int& y, int y0) {
    x = x0;
    y = y0;
    return this;
}

liste* TBoite::PremieresFillesEtapes() {
    Alo* e = ExpressionRepresentee();
    // Only a box showing a step that has children answers, with its first child in a one-cell
    // list.
    if (EstExpression(e) && e->Operateur() == sym::etape && Filles() != nullptr) return Liste1(Fille(0));
    return nullptr;
}

void TBoite::SetLargeur(int n) { taille_.largeur = n; }
void TBoite::SetHaut(int n) { taille_.haut = n; }
void TBoite::SetBas(int n) { taille_.bas = n; }
int TBoite::Largeur() const { return taille_.largeur; }
int TBoite::Haut() const { return taille_.haut; }
int TBoite::Bas() const { return taille_.bas; }

// The scratch bitmap and the editor's rectangles.

Canevas& TBoite::PreparerBitmap() {
    AttacherBitmap(true);
    Canevas& b = *taille_.bitmap;
    b.police.taille = taille_.taillePolice;
    b.police.style = taille_.style;
    b.police.couleur = taille_.couleur;
    b.trait.couleur = taille_.couleur;
    return b;
}

// Always at the scratch bitmap's origin, wherever the box stands on screen.
void TBoite::EffacerZone() { BitmapTravail().Remplir(0, 0, Largeur(), Hauteur()); }

Zone TBoite::ZoneBoite(int x, int y) const { return {x, y, x + Largeur(), y + Hauteur()}; }

Zone TBoite::ZoneEffacement(int x, int y) const { return {x - 1, y - 1, x + Largeur() + 10, y + Hauteur() + 10}; }

Zone TBoite::ZoneInterieure(int x, int y) const { return {x, y + 1, x + Largeur(), y + Hauteur() - 3}; }

}  // namespace quorvin
