// Containers: construction, ink, layout and drawing. Hit tests and the
// geometry of positions are in PositionsBoites.cpp, the layers in
// Calques.cpp.
#include "display/UBoites.h"

#include <algorithm>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "display/Affichage.h"
#include "display/Canevas.h"
#include "display/UBoiteDessin.h"

namespace quorvin {

namespace {

// Unchecked cast: every element of the children list is taken to be a box.
TBoite* BoiteDe(Alo* x) { return static_cast<TBoite*>(x); }

// Only expressions whose operator is etape, donne or essais return true. Their containers keep
// their own ink instead of passing it on.
bool MontreStructure(Alo* e) {
    if (!EstExpression(e)) return false;
    Alo* op = e->Operateur();
    return op == sym::etape || op == sym::donne || op == sym::essais;
}

}  // namespace

// TBoites.

TBoites::TBoites(CleMagasin cle, int taillePolice, Couleur couleur, std::initializer_list<TBoite*> filles)
    : TBoite(cle, taillePolice, couleur) {
    // Children are appended in the order given, which is their layout order.
    for (TBoite* fille : filles) AjouterALaFin(fille);
}

void TBoites::Terminer() {
    // A box without children is left not built.
    if (Filles() == nullptr) return;
    // Laid out with the children's current sizes, without updating them first.
    Disposer(false);
    SetConstruite(true);
}

void TBoites::EmpilerContenu(std::vector<Alo*>& pile) const {
    TBoite::EmpilerContenu(pile);
    // Pushed after the base content, so anything walking this stack also reaches the
    // correspondence list.
    pile.push_back(correspondance_);
}

void TBoites::LibererChamps() { Lacher(correspondance_); }

void TBoites::SetCorrespondance(liste* correspondance) { Garder(correspondance_, correspondance); }

void TBoites::Reinitialiser(int taillePolice, Couleur couleur) {
    TBoite::Reinitialiser(taillePolice, couleur);
    // Clears the correspondence; the work bitmap's brush goes back to the background colour.
    SetCorrespondance(nullptr);
    BitmapTravail().pinceau = Couleurs().fond;
}

bool TBoites::GardeSonEncre() { return MontreStructure(ExpressionRepresentee()); }

bool TBoitesFilees::GardeSonEncre() {
    // The row also keeps its ink when it stands for no expression and opens with a simple mark, or
    // with a stack topped by a fork start. With no first child it passes its ink on.
    if (TBoites::GardeSonEncre()) return true;
    const TBoite* premier = Fille(0);
    if (ExpressionRepresentee() != nullptr || premier == nullptr) return false;
    return premier->Equivalence() == SigneEquivalence::simple ||
           premier->SigneEnTeteDePile() == SigneEquivalence::debut;
}

SigneEquivalence TBoitesEmpilees::SigneEnTeteDePile() const {
    const TBoite* premier = Fille(0);
    // Without children, the sign is aucun.
    return premier != nullptr ? premier->Equivalence() : SigneEquivalence::aucun;
}

bool TBoitesEmpilees::GardeSonEncre() {
    const SigneEquivalence premier = SigneEnTeteDePile();
    // Apart from structural expressions, a stack topped by any mark other than simple keeps its
    // ink.
    return TBoites::GardeSonEncre() || (premier != SigneEquivalence::aucun && premier != SigneEquivalence::simple);
}

void TBoites::TransmettreEncre() {
    // A box keeping its ink neither recolours its children nor marks its arguments.
    if (GardeSonEncre()) return;
    const CouleursBoites& c = Couleurs();
    for (const liste* l = Filles(); l != nullptr; l = l->reste) {
        TBoite* fille = BoiteDe(l->premier);
        if (!DonneSonEncreA(fille)) continue;
        const Couleur couleur = fille->CouleurEncre();
        // A child still carrying an argument mark is turned to the error or undefined colour. Grey
        // and prompt children keep theirs, and any other child takes this box's ink.
        if (couleur == c.marqueArgErreur) fille->SetCouleurEncre(c.erreur);
        else if (couleur == c.marqueArgIndefini) fille->SetCouleurEncre(c.indefini);
        else if (couleur != c.gris && couleur != c.incitation) fille->SetCouleurEncre(CouleurEncre());
    }
    Alo* e = ExpressionRepresentee();
    if (!EstExpression(e)) return;
    // Walks a list of argument numbers, skipping non-integer items and numbers with no argument
    // box. The box of each remaining number gets the mark colour; the offsets BoiteArgument
    // returns are not used here.
    const auto marquer = [this](Alo* numeros, Couleur marque) {
        for (Alo* l = numeros; EstListe(l); l = Reste(l)) {
            if (!EstEntier(Premier(l))) continue;
            int dx = 0;
            int dy = 0;
            if (TBoite* b = BoiteArgument(ValeurEntiere(Premier(l)), dx, dy)) b->SetCouleurEncre(marque);
        }
    };
    marquer(get_prop(e, sym::ListeNumArgErr), c.marqueArgErreur);
    // Undefined marks are set after error marks, so an argument listed in both ends up with the
    // undefined mark.
    marquer(get_prop(e, sym::ListeNumArgIndef), c.marqueArgIndefini);
}

void TBoites::Actualiser() {
    // Ink is settled and passed to the children before layout, and layout updates each child in
    // turn.
    CalculerEncre();
    TransmettreEncre();
    Disposer(true);
}

void TBoites::Disposer(bool actualiserFilles) {
    // Size is rebuilt from zero. Each subclass's IntegrerFille grows it child by child, in order
    // and with the child's rank.
    SetLargeur(0);
    SetHaut(0);
    SetBas(0);
    int rang = 0;
    for (const liste* l = Filles(); l != nullptr; l = l->reste, ++rang) {
        TBoite* fille = BoiteDe(l->premier);
        if (actualiserFilles) fille->Actualiser();
        IntegrerFille(fille, rang);
    }
    int x = 0;
    int y = 0;
    // A second pass, once the full size is known, gives each adjustable child the summed widths
    // and heights of the children before it. With widths 10 and 20, the second child gets x = 10.
    for (const liste* l = Filles(); l != nullptr; l = l->reste) {
        TBoite* fille = BoiteDe(l->premier);
        if (TBoiteDessinAjustable* ajustable = fille->CommeAjustable()) ajustable->Ajuster(this, x, y);
        x += fille->Largeur();
        y += fille->Hauteur();
    }
}

void TBoites::AjouterFille(TBoite* fille) {
    // The size before adding is the new child's offset, since it lands after all the others. The
    // box is grown incrementally, not laid out again.
    const int largeur = Largeur();
    const int hauteur = Hauteur();
    AjouterALaFin(fille);
    IntegrerFille(fille, NombreFilles() - 1);
    if (TBoiteDessinAjustable* ajustable = fille->CommeAjustable()) ajustable->Ajuster(this, largeur, hauteur);
}

// The base cannot place a child; each container that lays out children overrides this.
void TBoites::IntegrerFille(TBoite*, int) { LeverErreur("pas insertion ici"); }
// By default there are no offsets and no advances, so every child is drawn at the same origin.
int TBoites::DecalageX(TBoite*) { return 0; }
int TBoites::DecalageY(TBoite*) { return 0; }
int TBoites::AvanceX(TBoite*) { return 0; }
int TBoites::AvanceY(TBoite*) { return 0; }

void TBoites::Dessiner(Canevas& cible, int x, int y) {
    for (const liste* l = Filles(); l != nullptr; l = l->reste) {
        TBoite* fille = BoiteDe(l->premier);
        // Each child is drawn at the running position plus its own offset, then the position
        // advances by what the subclass gives.
        fille->Dessiner(cible, x + DecalageX(fille), y + DecalageY(fille));
        x += AvanceX(fille);
        y += AvanceY(fille);
    }
}

void TBoites::AttacherBitmap(bool attacher) {
    // Children are attached or detached before the box itself.
    for (const liste* l = Filles(); l != nullptr; l = l->reste) BoiteDe(l->premier)->AttacherBitmap(attacher);
    TBoite::AttacherBitmap(attacher);
}

// Rows.

void TBoitesFilees::IntegrerFille(TBoite* fille, int) {
    if (fille->CommeAjustable() != nullptr) {
        // An adjustable child is shrunk to 2 above and below so it never enlarges the row; it is
        // stretched later by Ajuster.
        fille->SetHaut(2);
        fille->SetBas(2);
    }
    // Widths add up, and ascent and descent take the maximum, so all children share one baseline.
    SetLargeur(Largeur() + fille->Largeur());
    SetHaut(std::max(Haut(), fille->Haut()));
    SetBas(std::max(Bas(), fille->Bas()));
}

// Drops each child so its baseline meets the row's: with a row ascent of 20 and a child ascent of
// 8, the child is drawn 12 lower.
int TBoitesFilees::DecalageY(TBoite* fille) { return Haut() - fille->Haut(); }
int TBoitesFilees::AvanceX(TBoite* fille) { return fille->Largeur(); }

// Stacks.

void TBoitesEmpilees::IntegrerFille(TBoite* fille, int rang) {
    // An adjustable child is narrowed to 2 so it never widens the stack.
    if (fille->CommeAjustable() != nullptr) fille->SetLargeur(2);
    // Children above rank ligneBase_ add their whole height to the ascent, those below it to the
    // descent, and the baseline child splits its own. With ligneBase_ = 1 and heights 10, 6/4 and
    // 12, Haut is 16 and Bas is 16.
    if (rang < ligneBase_) {
        SetHaut(Haut() + fille->Hauteur());
    } else if (rang > ligneBase_) {
        SetBas(Bas() + fille->Hauteur());
    } else {
        SetHaut(Haut() + fille->Haut());
        SetBas(Bas() + fille->Bas());
    }
    SetLargeur(std::max(Largeur(), fille->Largeur()));
}

// Ordinary children are indented by retraitGauche_; adjustable ones start at the left edge.
int TBoitesEmpilees::DecalageX(TBoite* fille) { return fille->CommeAjustable() != nullptr ? 0 : retraitGauche_; }
// Children go straight down, each below the one before.
int TBoitesEmpilees::AvanceY(TBoite* fille) { return fille->Hauteur(); }

// With a stack 40 wide and a child 10 wide, the child is drawn 15 in.
int TBoitesEmpileesCentrees::DecalageX(TBoite* fille) { return (Largeur() - fille->Largeur()) / 2; }

// Layers.

void TBoitesSuperposees::EmpilerContenu(std::vector<Alo*>& pile) const {
    TBoites::EmpilerContenu(pile);
    // noms_ runs parallel to the children: the name at rank i names child i.
    pile.push_back(noms_);
}

void TBoitesSuperposees::LibererChamps() {
    TBoites::LibererChamps();
    Lacher(noms_);
}

void TBoitesSuperposees::Reinitialiser(int taillePolice, Couleur couleur) {
    TBoites::Reinitialiser(taillePolice, couleur);
    // Clearing the names matches the emptied children list.
    Garder(noms_, nullptr);
}

void TBoitesSuperposees::IntegrerFille(TBoite* fille, int) {
    // All layers share one origin and baseline, so the size is the maximum of each dimension.
    SetHaut(std::max(Haut(), fille->Haut()));
    SetBas(std::max(Bas(), fille->Bas()));
    SetLargeur(std::max(Largeur(), fille->Largeur()));
}

// Baseline alignment; a null child gives the full ascent.
int TBoitesSuperposees::DecalageY(TBoite* fille) { return fille == nullptr ? Haut() : Haut() - fille->Haut(); }

TBoite* TBoitesSuperposees::Calque(symbole* nom) const {
    const int rang = Position(nom, noms_);
    // A name that is not found gives null.
    return rang < 0 ? nullptr : Fille(rang);
}

void TBoitesSuperposees::PoserCalque(symbole* nom, TBoite* boite) {
    const int rang = Position(nom, noms_);
    // A known name has its child replaced at that rank. A new one is put in front of both lists,
    // keeping them aligned.
    if (rang >= 0) {
        ModifierPremier(NiemeReste(Filles(), rang), boite);
        return;
    }
    ChangerFilles(Cons(boite, Filles()));
    Garder(noms_, Cons(nom, noms_));
}

void TBoitesSuperposees::EmpilerCalque(symbole* nom, TBoite* boite) {
    // Appended at the end, with its size folded in, and its name appended to match.
    AjouterFille(boite);
    if (noms_ == nullptr) Garder(noms_, Liste1(nom));
    else ModifierReste(DerniereCellule(noms_), Liste1(nom));
}

void TBoitesSuperposees::RetirerCalque(symbole* nom) {
    const int rang = Position(nom, noms_);
    // Removing an unknown name does nothing; otherwise the same rank leaves both lists.
    if (rang < 0) return;
    ChangerFilles(SansNieme(Filles(), rang));
    Garder(noms_, SansNieme(noms_, rang));
}

// The single-child container.

TBoiteConteneur::TBoiteConteneur(CleMagasin cle, int taillePolice, Couleur couleur, Marges marges, TBoite* fille)
    : TBoites(cle, taillePolice, couleur, {fille != nullptr ? fille : BlancVide()}), marges_(marges) {}

void TBoiteConteneur::IntegrerFille(TBoite* fille, int) {
    // The child sits inside the margins: width and both halves each grow by the margins on their
    // side.
    SetLargeur(marges_.gauche + fille->Largeur() + marges_.droite);
    SetHaut(marges_.haut + fille->Haut());
    SetBas(marges_.bas + fille->Bas());
}

int TBoiteConteneur::DecalageX(TBoite*) { return marges_.gauche; }
int TBoiteConteneur::DecalageY(TBoite*) { return marges_.haut; }

void TBoiteConteneur::PoserSurBase(int bas) {
    // Keeps the total height and moves the baseline. With margins 2 and 2 and a child 20 high, the
    // total is 24, so bas = 5 gives an ascent of 19.
    const int hauteur = marges_.haut + marges_.bas + Fille(0)->Hauteur();
    SetBas(bas);
    SetHaut(hauteur - bas);
}

void TBoiteConteneur::Redimensionner(int largeur, int haut, int bas, int gauche, int dessus, TBoite* fille) {
    if (fille == nullptr) fille = BlancVide();
    // The child may be the one being emptied out: it is held meanwhile.
    AjouterRef(fille);
    Reinitialiser(TaillePolice(), CouleurEncre());
    AjouterALaFin(fille);
    TBoite* tenue = fille;
    // Drops the extra hold taken before Reinitialiser; the children list now holds the child.
    Liberer(tenue);
    // Margins place the child at (gauche, dessus) inside the requested size. With largeur 50, a
    // child 30 wide and gauche 5, the right margin is 15.
    marges_ = {gauche, largeur - fille->Largeur() - gauche, dessus, haut + bas - fille->Hauteur() - dessus};
    SetLargeur(largeur);
    SetHaut(haut);
    SetBas(bas);
    SetConstruite(true);
}

void TBoiteConteneur::Actualiser() {
    CalculerEncre();
    TransmettreEncre();
    TBoite* fille = Fille(0);
    fille->Actualiser();
    SetLargeur(fille->Largeur() + marges_.gauche + marges_.droite);
    const int hauteur = fille->Hauteur() + marges_.haut + marges_.bas;
    const int haut = Haut();
    const int bas = Bas();
    // With no split set yet, the child's split plus margins is used. A box all above or all below
    // stays that way. Otherwise the old ratio is kept: 10 above and 5 below with a new height of
    // 30 gives 20 and 10.
    if (haut == 0 && bas == 0) {
        SetHaut(fille->Haut() + marges_.haut);
        SetBas(fille->Bas() + marges_.bas);
    } else if (bas == 0) {
        SetHaut(hauteur);
    } else if (haut == 0) {
        SetBas(hauteur);
    } else {
        SetHaut(haut * hauteur / (haut + bas));
        SetBas(hauteur - Haut());
    }
}

void TBoiteConteneurEncadre::Dessiner(Canevas& cible, int x, int y) {
    // The frame is drawn after the content, 1 pixel inside the box, in the box's ink, as a closed
    // outline.
    TBoiteConteneur::Dessiner(cible, x, y);
    cible.trait.couleur = CouleurEncre();
    const int w = Largeur();
    const int h = Hauteur();
    cible.Polyligne({{x + 1, y + 1}, {x + w - 2, y + 1}, {x + w - 2, y + h - 1}, {x + 1, y + h - 1}, {x + 1, y + 1}});
}

// Taking the content of a box made again.

bool TBoites::PrendreContenuDe(TBoites* autre) {
    // Content is taken only from a box of the same class name: children, correspondence,
    // expression and size. Subclasses copy their own fields after this returns true.
    if (autre->NomClasse() != NomClasse()) return false;
    ChangerFilles(autre->Filles());
    SetCorrespondance(autre->Correspondance());
    SetExpressionRepresentee(autre->ExpressionRepresentee());
    SetLargeur(autre->Largeur());
    SetHaut(autre->Haut());
    SetBas(autre->Bas());
    return true;
}

bool TBoitesEmpilees::PrendreContenuDe(TBoites* autre) {
    if (!TBoites::PrendreContenuDe(autre)) return false;
    // The class names matched above, so the other box has this type.
    const auto* pile = static_cast<const TBoitesEmpilees*>(autre);
    ligneBase_ = pile->ligneBase_;
    retraitGauche_ = pile->retraitGauche_;
    return true;
}

bool TBoiteConteneur::PrendreContenuDe(TBoites* autre) {
    if (!TBoites::PrendreContenuDe(autre)) return false;
    // Margins are copied too; the child's position inside depends on them.
    marges_ = static_cast<const TBoiteConteneur*>(autre)->marges_;
    return true;
}

}  // namespace quorvin
