// Text boxes: a leaf showing one string, in the formula font (a plain
// `TBoiteChaine`: letters, numbers, operator characters) or in the text font
// (titles and comments).
//
// A text is measured once per font by rendering it into the scratch bitmap
// and scanning its pixels (CacheCaracteres.h); its box is as tight as its
// ink vertically and has margins by the kind of text, and its baseline is
// the mathematical axis: for letters it passes through the middle of the
// letter "a", so that letters, digits, operator characters and fraction bars
// of one row line up.
#pragma once

#include <string>
#include <string_view>

#include "display/CacheCaracteres.h"
#include "display/UBoite.h"

namespace quorvin {

class TBoiteChaine : public TBoite {
public:
    TBoiteChaine(CleMagasin cle, std::string texte, Couleur couleur, int taillePolice);

    std::string_view NomClasse() const override { return "TBoiteChaine"; }
    // The class name and the quoted text.
    void ToStr(uint8_t guillemets, std::string& texte) const override;

    // Ink, then the font of the kind of box, then Composer of the text.
    void Actualiser() override;
    TBoite* Dupliquer() override;
    // Re-rendered into the scratch bitmap, then copied.
    void Dessiner(Canevas& cible, int x, int y) override;
    void AttacherBitmap(bool attacher) override;
    // `dedans` on the placeholder "?".
    symbole* CoteDuPoint(int x) override;

    // Renders the text into the top-left corner of the scratch bitmap and
    // takes its size.
    virtual void Composer(std::string_view texte);

    const std::string& Texte() const { return texte_; }
    RolePolice Role() const { return role_; }
    // Where the gap before character i falls, from the box's left edge.
    int AbscisseEcart(int i) const;

protected:
    TBoiteChaine(CleMagasin cle, std::string texte, Couleur couleur, int taillePolice, RolePolice role);
    // A text box is rendered as soon as it is made.
    void Terminer() override;

private:
    // The cache entry of the text in the box's font, kept from one layout
    // to the next while the cache keeps it.
    const EntreeCaractere& Entree(std::string_view texte);

    std::string texte_;
    RolePolice role_;
    const EntreeCaractere* entree_ = nullptr;
    uint64_t generationEntree_ = 0;
    int tailleEntree_ = 0;
    uint8_t styleEntree_ = 0;
};

// Text boxes in the text font, whose size they take.
class TBoiteChaineTexte : public TBoiteChaine {
public:
    TBoiteChaineTexte(CleMagasin cle, std::string texte, Couleur couleur, int taillePolice);
    std::string_view NomClasse() const override { return "TBoiteChaineTexte"; }
};

// A title: drawn in black, 2 pixels lower.
class TBoiteChaineTitre : public TBoiteChaineTexte {
public:
    using TBoiteChaineTexte::TBoiteChaineTexte;
    std::string_view NomClasse() const override { return "TBoiteChaineTitre"; }
    void Dessiner(Canevas& cible, int x, int y) override;

protected:
    void DessinerEnNoir(Canevas& cible, int x, int y);
};

// The title beside a result: in black, at its place.
class TBoiteChaineTitreResultat : public TBoiteChaineTitre {
public:
    using TBoiteChaineTitre::TBoiteChaineTitre;
    std::string_view NomClasse() const override { return "TBoiteChaineTitreResultat"; }
    void Dessiner(Canevas& cible, int x, int y) override;
};

// The instruction of a step.
class TBoiteChaineTypePb : public TBoiteChaineTitre {
public:
    using TBoiteChaineTitre::TBoiteChaineTitre;
    std::string_view NomClasse() const override { return "TBoiteChaineTypePb"; }
};

class TBoiteChaineCommentaire : public TBoiteChaineTexte {
public:
    using TBoiteChaineTexte::TBoiteChaineTexte;
    std::string_view NomClasse() const override { return "TBoiteChaineCommentaire"; }
    uint8_t drapeau = 0;
};

// The comment of the transition to a step of a series: knows the series
// and the number of the argument it leads to.
class TBoiteChaineCommentaireTransition : public TBoiteChaineCommentaire {
public:
    TBoiteChaineCommentaireTransition(CleMagasin cle, std::string texte, Couleur couleur, int taillePolice,
                                      Alo* serie, int indiceEtape);
    std::string_view NomClasse() const override { return "TBoiteChaineCommentaireTransition"; }
    void EmpilerContenu(std::vector<Alo*>& pile) const override;

    Alo* Serie() const { return serie_; }
    int IndiceEtape() const { return indiceEtape_; }

protected:
    void LibererChamps() override;

private:
    Alo* serie_ = nullptr;
    int indiceEtape_;
};

class TBoiteChaineCommentaireEtape : public TBoiteChaineCommentaire {
public:
    using TBoiteChaineCommentaire::TBoiteChaineCommentaire;
    std::string_view NomClasse() const override { return "TBoiteChaineCommentaireEtape"; }
};

// The metrics of a reference text ("a", "i", "b", "aa", "ll"), measured when
// first asked: a one-character text in the formula font at `taille`, a
// longer one in the text font at its own size.
const TCaractere& MetriquesReference(std::string_view texte, int taille);

}  // namespace quorvin
