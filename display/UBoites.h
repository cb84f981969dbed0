// Containers: boxes whose children are laid out in a row, in a stack, over
// one another, or inside margins.
//
// Layout (`Actualiser`): the ink is computed and passed down, every child
// lays itself out and is integrated in turn (`IntegrerFille`: how the
// arrangement grows by a child), then a second pass lets each adjustable
// drawn child (a fraction bar, a parenthesis) take its size from the
// container, which it may enlarge for the children after it. Drawing moves
// a pen point from child to child: each child is drawn at the pen point
// plus its offset (`DecalageX`, `DecalageY`), then the pen point advances
// (`AvanceX`, `AvanceY`).
//
// The argument map says which child shows which argument of the
// represented expression: element k is a child index, or a path of child
// indices through nested containers.
#pragma once

#include <initializer_list>

#include "display/UBoite.h"

namespace quorvin {

class TBoites : public TBoite {
public:
    std::string_view NomClasse() const override { return "TBoites"; }
    void EmpilerContenu(std::vector<Alo*>& pile) const override;

    void Reinitialiser(int taillePolice, Couleur couleur) override;
    TBoite* CalqueCurseur(Alo* position, int x, int y) override;
    TBoite* CalqueSelection(Alo* position, int x, int y) override;
    TBoite* CalqueContourEtape(Alo* position, int x, int y) override;
    void Actualiser() override;
    // Outside: null; inside: the first child that answers, else itself.
    TBoite* BoiteEnPoint(int x, int y) override;
    // Asks the drawn children only.
    Alo* PositionGlyphe(int x, int y) override;
    void Dessiner(Canevas& cible, int x, int y) override;
    void AttacherBitmap(bool attacher) override;
    // The position of the represented expression nearest to the point.
    Alo* PositionLaPlusProche(int x, int y) override;
    int AbscissePosition(Alo* position, int x0) override;
    int OrdonneePosition(Alo* position, int y0) override;
    int LargeurPosition(Alo* position) override;
    int HauteurPosition(Alo* position) override;
    TBoite* CoinPosition(Alo* position, int x0, int& x, int& y, int y0) override;
    liste* PremieresFillesEtapes() override;

    // Appends a child and grows by it; an adjustable child then takes its
    // size from the container as it was before.
    virtual void AjouterFille(TBoite* fille);
    virtual void IntegrerFille(TBoite* fille, int rang);
    virtual int DecalageX(TBoite* fille);
    virtual int DecalageY(TBoite* fille);
    virtual int AvanceX(TBoite* fille);
    virtual int AvanceY(TBoite* fille);

    // Takes the children, the argument map, the represented expression and
    // the size of a box of the same class (a box made again for a new
    // expression), so that what holds this box sees the new one; false,
    // and nothing taken, for a box of another class.
    virtual bool PrendreContenuDe(TBoites* autre);

    liste* Correspondance() const { return correspondance_; }
    void SetCorrespondance(liste* correspondance);
    // The offset of the child of that rank from the container's origin.
    void DecalageFille(int rang, int& dx, int& dy);
    // The box showing argument k, its offset from the container's origin,
    // and whether its own container is a stack of lines; null when the map
    // has no such argument or its path leads nowhere.
    TBoite* BoiteArgument(int k, int& dx, int& dy, bool* dansLignes = nullptr);
    // The same for the argument number a position starts with; null when it
    // starts with anything else.
    TBoite* BoiteEnTete(Alo* position, int& dx, int& dy);

protected:
    // Empty, or with its first children laid out at once (their own layout
    // is not run).
    TBoites(CleMagasin cle, int taillePolice, Couleur couleur, std::initializer_list<TBoite*> filles);
    void Terminer() override;
    void LibererChamps() override;

    // Gives each child the container's ink, then marks the children that
    // show faulty arguments.
    void TransmettreEncre();
    // Whether the container keeps its ink from its children: one that shows
    // a step, a series or a set of attempts does.
    virtual bool GardeSonEncre();
    // Whether the child takes the container's ink.
    virtual bool DonneSonEncreA(const TBoite*) { return true; }
    // Steps 3 and 4 of the layout: integrate, then adjust.
    void Disposer(bool actualiserFilles);

private:
    // The size a position measures: the box of its first argument answers
    // for the rest, or gives its own size when the position ends there.
    int TailleEnPosition(Alo* position, int (TBoite::*taille)() const, int (TBoite::*tailleEnPosition)(Alo*));

    liste* correspondance_ = nullptr;
};

// A row: children side by side on one baseline.
class TBoitesFilees : public TBoites {
public:
    TBoitesFilees(CleMagasin cle, int taillePolice, Couleur couleur, std::initializer_list<TBoite*> filles = {})
        : TBoites(cle, taillePolice, couleur, filles) {}
    std::string_view NomClasse() const override { return "TBoitesFilees"; }
    void IntegrerFille(TBoite* fille, int rang) override;
    int DecalageY(TBoite* fille) override;
    int AvanceX(TBoite* fille) override;

protected:
    // Also a row showing nothing that starts with the mark between two
    // steps, or with a stack starting with the start of a fork.
    bool GardeSonEncre() override;
};

// A stack: children one under the other, the child of the baseline row
// giving the baseline. Children that are not adjustable stand at the left
// inset.
class TBoitesEmpilees : public TBoites {
public:
    TBoitesEmpilees(CleMagasin cle, int taillePolice, Couleur couleur, int ligneBase,
                    std::initializer_list<TBoite*> filles = {})
        : TBoites(cle, taillePolice, couleur, filles), ligneBase_(ligneBase) {}
    std::string_view NomClasse() const override { return "TBoitesEmpilees"; }
    void IntegrerFille(TBoite* fille, int rang) override;
    int DecalageX(TBoite* fille) override;
    int AvanceY(TBoite* fille) override;

    bool PrendreContenuDe(TBoites* autre) override;

    int LigneBase() const { return ligneBase_; }
    void SetLigneBase(int ligne) { ligneBase_ = ligne; }
    int RetraitGauche() const { return retraitGauche_; }
    void SetRetraitGauche(int retrait) { retraitGauche_ = retrait; }
    // Whether its children are lines of a multi-line formula.
    virtual bool MultiLignes() const { return false; }
    SigneEquivalence SigneEnTeteDePile() const override;

protected:
    // Also a stack starting with a piece of a fork.
    bool GardeSonEncre() override;

private:
    int ligneBase_;
    int retraitGauche_ = 0;
};

class TBoitesEmpileesMultiLignesHorizontales : public TBoitesEmpilees {
public:
    using TBoitesEmpilees::TBoitesEmpilees;
    std::string_view NomClasse() const override { return "TBoitesEmpileesMultiLignesHorizontales"; }
    bool MultiLignes() const override { return true; }
};

// A stack whose children are centred horizontally.
class TBoitesEmpileesCentrees : public TBoitesEmpilees {
public:
    using TBoitesEmpilees::TBoitesEmpilees;
    std::string_view NomClasse() const override { return "TBoitesEmpileesCentrees"; }
    int DecalageX(TBoite* fille) override;
};

class TBoitesEmpileesCentreesMultiLignesHorizontales : public TBoitesEmpileesCentrees {
public:
    using TBoitesEmpileesCentrees::TBoitesEmpileesCentrees;
    std::string_view NomClasse() const override { return "TBoitesEmpileesCentreesMultiLignesHorizontales"; }
    bool MultiLignes() const override { return true; }
};

// Children drawn over one another at one origin, each under a layer name.
class TBoitesSuperposees : public TBoites {
public:
    TBoitesSuperposees(CleMagasin cle, int taillePolice, Couleur couleur) : TBoites(cle, taillePolice, couleur, {}) {}
    std::string_view NomClasse() const override { return "TBoitesSuperposees"; }
    void EmpilerContenu(std::vector<Alo*>& pile) const override;
    void Reinitialiser(int taillePolice, Couleur couleur) override;
    void IntegrerFille(TBoite* fille, int rang) override;
    int DecalageY(TBoite* fille) override;

    // The child under that name, or null.
    TBoite* Calque(symbole* nom) const;
    // Replaces the child under that name in place, or puts the child and
    // its name in front.
    void PoserCalque(symbole* nom, TBoite* boite);
    // Nothing when the name is absent.
    void RetirerCalque(symbole* nom);
    // Appends the child under that name, whatever the other names.
    void EmpilerCalque(symbole* nom, TBoite* boite);

protected:
    void LibererChamps() override;
    bool GardeSonEncre() override { return true; }

private:
    liste* noms_ = nullptr;  // parallel to the children
};

struct Marges {
    int gauche = 0;
    int droite = 0;
    int haut = 0;
    int bas = 0;
};

// Exactly one child, within four margins.
class TBoiteConteneur : public TBoites {
public:
    // Margins around the child: as wide as the child and its side margins,
    // its ascent and descent grown by the top and bottom margins.
    TBoiteConteneur(CleMagasin cle, int taillePolice, Couleur couleur, Marges marges, TBoite* fille);
    std::string_view NomClasse() const override { return "TBoiteConteneur"; }

    void Actualiser() override;
    void IntegrerFille(TBoite* fille, int rang) override;
    int DecalageX(TBoite* fille) override;
    int DecalageY(TBoite* fille) override;

    bool PrendreContenuDe(TBoites* autre) override;

    const Marges& MargesConteneur() const { return marges_; }
    // The baseline `bas` pixels above the bottom.
    void PoserSurBase(int bas);
    // Re-made in place with an outer size, the child placed by its left and
    // top margins; without a child, the standard empty content.
    void Redimensionner(int largeur, int haut, int bas, int gauche, int dessus, TBoite* fille);

protected:
    // A child that keeps the ink it was given (a cursor) keeps it here.
    bool DonneSonEncreA(const TBoite* fille) override { return !fille->GardeLEncreDonnee(); }

private:
    Marges marges_;
};

// The same, with a rectangle drawn around it.
class TBoiteConteneurEncadre : public TBoiteConteneur {
public:
    using TBoiteConteneur::TBoiteConteneur;
    std::string_view NomClasse() const override { return "TBoiteConteneurEncadre"; }
    void Dessiner(Canevas& cible, int x, int y) override;
};

}  // namespace quorvin
