// The drawn boxes of the work window: the separator between two attempts,
// the equivalence marks between steps and the pieces of a fork, the buttons
// and the strips of the banner's mixed text.
//
// The kind of an equivalence mark is a small number chosen by the
// conversion: 2, or 3 for a relation (odd kinds carry arrow heads); 2 more
// when a step is not well formed (drawn in the error colour); 4 more when
// the two steps are not equivalent (the undefined colour). The marks are
// double vertical lines 4 pixels apart, at 18 and 22 from the box's left.
#pragma once

#include <string>

#include "display/UBoiteDessin.h"

namespace quorvin {

// A size scaled to the fonts: n, or 2/3 of it for a small formula or text
// font, 4/3 for a large text font; the larger of the two.
int TailleEchelle(int n);

// A horizontal stroke on the axis between two attempts.
class TBoiteEntreEssai : public TBoiteDessin {
public:
    TBoiteEntreEssai(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoiteEntreEssai"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

// The pen of a mark's kind and ink, and whether the mark is crossed out:
// the pen is the ink, unless the error or undefined colour is the normal ink
// (everything in black), then blue or red so that a faulty mark shows.
struct PlumeEquivalence {
    Couleur plume;
    bool barre;
};
PlumeEquivalence PlumePourSigne(uint8_t sorte, Couleur encre);

// The mark between a step and the next one in a series.
class TBoiteDessinEquivalenceSimple : public TBoiteDessin {
public:
    TBoiteDessinEquivalenceSimple(CleMagasin cle, int taillePolice, Couleur couleur, uint8_t sorte);
    std::string_view NomClasse() const override { return "TBoiteDessinEquivalenceSimple"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    SigneEquivalence Equivalence() const override { return SigneEquivalence::simple; }
    uint8_t Sorte() const { return sorte_; }

private:
    uint8_t sorte_;
};

// The start and the middle pieces of a fork: as wide as their branch plus
// 10, so that the horizontal lines of the branches side by side join.
class TBoiteDessinEquivalenceDebut : public TBoiteDessinAjustableHorizontaleDebordante {
public:
    TBoiteDessinEquivalenceDebut(CleMagasin cle, int taillePolice, Couleur couleur, uint8_t sorte);
    std::string_view NomClasse() const override { return "TBoiteDessinEquivalenceDebut"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    SigneEquivalence Equivalence() const override { return SigneEquivalence::debut; }
    uint8_t Sorte() const { return sorte_; }

protected:
    uint8_t sorte_;
};

class TBoiteDessinEquivalenceIntermediaire : public TBoiteDessinEquivalenceDebut {
public:
    using TBoiteDessinEquivalenceDebut::TBoiteDessinEquivalenceDebut;
    std::string_view NomClasse() const override { return "TBoiteDessinEquivalenceIntermediaire"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    SigneEquivalence Equivalence() const override { return SigneEquivalence::intermediaire; }
};

// The end piece, over the last branch.
class TBoiteDessinEquivalenceFin : public TBoiteDessin {
public:
    TBoiteDessinEquivalenceFin(CleMagasin cle, int taillePolice, Couleur couleur, uint8_t sorte);
    std::string_view NomClasse() const override { return "TBoiteDessinEquivalenceFin"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    SigneEquivalence Equivalence() const override { return SigneEquivalence::fin; }
    uint8_t Sorte() const { return sorte_; }

private:
    uint8_t sorte_;
};

// The lower piece of a branch, beside its transition comment: the double
// line continued down from the piece above, with the arrow head of a
// relation at its foot.
class TBoiteDessinBasEquivalence : public TBoiteDessinAjustableVerticaleDebordanteTailleMin {
public:
    TBoiteDessinBasEquivalence(CleMagasin cle, int taillePolice, Couleur couleur, uint8_t sorte);
    std::string_view NomClasse() const override { return "TBoiteDessinBasEquivalence"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    uint8_t Sorte() const { return sorte_; }

private:
    uint8_t sorte_;
};

// A raised button with a caption in the text font; nothing while the work
// window inhibits its buttons.
class TBoiteBouton : public TBoiteDessin {
public:
    TBoiteBouton(CleMagasin cle, int taillePolice, Couleur couleur, int largeur, int haut, int bas,
                 std::string legende);
    std::string_view NomClasse() const override { return "TBoiteBouton"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    const std::string& Legende() const { return legende_; }

private:
    std::string legende_;
};

// The button that validates a section's answer.
class TBoiteBoutonValidationEtapeExercice : public TBoiteBouton {
public:
    using TBoiteBouton::TBoiteBouton;
    std::string_view NomClasse() const override { return "TBoiteBoutonValidationEtapeExercice"; }
};

// The place of a section's text in the work window.
class TBoiteTexteMixteSection : public TBoiteDessin {
public:
    TBoiteTexteMixteSection(CleMagasin cle, int taillePolice, Couleur couleur, int largeur, int bas, int section);
    std::string_view NomClasse() const override { return "TBoiteTexteMixteSection"; }
    void TracerFigure(int, int, Canevas&) override {}
    int Section() const { return section_; }

private:
    int section_;
};

// The strip of a section's text, copied from the banner where the mixed
// text of the problem was rendered (EtatEditeur.h).
class TBoiteTexteMixteTexteSection : public TBoiteTexteMixteSection {
public:
    using TBoiteTexteMixteSection::TBoiteTexteMixteSection;
    std::string_view NomClasse() const override { return "TBoiteTexteMixteTexteSection"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

}  // namespace quorvin
