// The drawn glyphs whose size follows their neighbours: the fraction bar,
// the two pieces of a square root, the parentheses and the brace.
//
// Each is made with the font size f of the formula around it and draws in
// its ink (the start of a root always in black). Those that stand for an
// operator answer the position a click on them gives.
#pragma once

#include "display/UBoiteDessin.h"

namespace quorvin {

// A fraction bar: 3 wide, 4 up, 3 down before adjustment; the stack of the
// fraction becomes 18 wider than its widest line and the bar takes the whole
// width, drawn on the axis from 2 pixels in on each side.
class TBoiteFraction : public TBoiteDessinAjustableHorizontaleDebordante {
public:
    TBoiteFraction(CleMagasin cle, int taillePolice, Couleur couleur)
        : TBoiteDessinAjustableHorizontaleDebordante(cle, taillePolice, couleur, 3, 4, 3, 9, 9) {}
    std::string_view NomClasse() const override { return "TBoiteFraction"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

// The bar over a radicand, with its hook down at the right end; its stack
// is centred, so the radicand sits 7 in from the stack's left.
class TBoiteBarreRacine : public TBoiteDessinAjustableHorizontaleDebordante {
public:
    TBoiteBarreRacine(CleMagasin cle, int taillePolice, Couleur couleur)
        : TBoiteDessinAjustableHorizontaleDebordante(cle, taillePolice, couleur, 3, 2, 3, 6, 8) {}
    std::string_view NomClasse() const override { return "TBoiteBarreRacine"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

// The tick of a square root, a fifth of the radicand's height wide (plus 2);
// its container widens with it.
class TBoiteDebutRacine : public TBoiteDessinAjustableVerticale {
public:
    TBoiteDebutRacine(CleMagasin cle, int taillePolice, Couleur couleur)
        : TBoiteDessinAjustableVerticale(cle, taillePolice, couleur, 7, 2, 2) {}
    std::string_view NomClasse() const override { return "TBoiteDebutRacine"; }
    void Ajuster(TBoites* parent, int x, int y) override;
    void TracerFigure(int x, int y, Canevas& cible) override;
    // The right half: before the radicand, (0 devant); else, or while
    // selecting with the mouse, before the root, (devant).
    Alo* PositionGlyphe(int x, int y) override;
};

// An opening parenthesis: the row grows by 4 above and below, and to at
// least 2f/3 on each side of the axis; the parenthesis takes its height.
class TBoiteParentheseOuvrante : public TBoiteDessinAjustableVerticaleDebordanteTailleMin {
public:
    TBoiteParentheseOuvrante(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoiteParentheseOuvrante"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    // Outside: rien; the left half, or any point while selecting with the
    // mouse: (devant), before the bracket; the right half: (0 devant),
    // before its content.
    Alo* PositionGlyphe(int x, int y) override;
};

// A closing parenthesis: takes the height its row already has.
class TBoiteParentheseFermante : public TBoiteDessinAjustableVerticale {
public:
    TBoiteParentheseFermante(CleMagasin cle, int taillePolice, Couleur couleur)
        : TBoiteDessinAjustableVerticale(cle, taillePolice, couleur, 12, 2, 2) {}
    std::string_view NomClasse() const override { return "TBoiteParentheseFermante"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    // Mirror of the opening parenthesis: (derriere) or (0 derriere).
    Alo* PositionGlyphe(int x, int y) override;
};

// A closing parenthesis without a partner: sized like an opening one.
class TBoiteParentheseFermanteSeule : public TBoiteDessinAjustableVerticaleDebordanteTailleMin {
public:
    TBoiteParentheseFermanteSeule(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoiteParentheseFermanteSeule"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    Alo* PositionGlyphe(int x, int y) override;
};

// The left brace of a system: hooks at both ends, a point in the middle.
class TBoiteDessinAccolade : public TBoiteDessinAjustableVerticaleDebordanteTailleMin {
public:
    // The minimum ascent and descent are the font size (a system makes its
    // brace at 0, so none applies).
    TBoiteDessinAccolade(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoiteDessinAccolade"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

}  // namespace quorvin
