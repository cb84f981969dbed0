// The drawn signs of operations and relations: plus, minus, times, equals,
// not equal, the four order signs and the arrow of a rewrite.
//
// Each is made with the font size f of the formula around it; its size
// follows f or the metrics of the letter "a" at f (above and below its axis),
// never its neighbours. Only the minus sign answers a click: it stands for
// the opposite it starts.
#pragma once

#include "display/UBoiteDessin.h"

namespace quorvin {

// max(65 % of f, 14) wide, centred on the axis.
class TBoitePlus : public TBoiteDessin {
public:
    TBoitePlus(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoitePlus"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

// max(65 % of f, 14) wide, as high as the letter "a".
class TBoiteMoins : public TBoiteDessin {
public:
    TBoiteMoins(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoiteMoins"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
    // Outside: rien; the left two thirds, or any point while selecting with
    // the mouse: (operateur), the opposite itself; the rest: (0 devant),
    // before its argument.
    Alo* PositionGlyphe(int x, int y) override;
};

// A cross, max(60 % of f, 12) wide; thickened with the editor's pen.
class TBoiteMult : public TBoiteDessin {
public:
    TBoiteMult(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoiteMult"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

// Two bars, max(80 % of f, 18) wide, half as high as the letter "a".
class TBoiteEgal : public TBoiteDessin {
public:
    TBoiteEgal(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoiteEgal"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

// Two bars struck through.
class TBoiteDifferent : public TBoiteDessin {
public:
    TBoiteDifferent(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoiteDifferent"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

// >: an angle pointing right, as high as the letter "a", its point on the
// axis. Its subclasses turn it and add the bars of "or equal".
class TBoiteSuperieur : public TBoiteDessin {
public:
    TBoiteSuperieur(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoiteSuperieur"; }
    void TracerFigure(int x, int y, Canevas& cible) override;

protected:
    // The angle with its point at y + pointe, pointing left or right.
    void TracerAngle(int x, int y, int pointe, bool versLaGauche, Canevas& cible);
    // The angle raised for the bars of "or equal" under it: two level bars
    // when the language text "@DessinInferieurEgal" begins with "4", else
    // one bar parallel to the lower arm.
    void TracerOuEgal(int x, int y, bool versLaGauche, Canevas& cible);
};

class TBoiteInferieur : public TBoiteSuperieur {
public:
    using TBoiteSuperieur::TBoiteSuperieur;
    std::string_view NomClasse() const override { return "TBoiteInferieur"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

class TBoiteInferieurOuEgal : public TBoiteSuperieur {
public:
    using TBoiteSuperieur::TBoiteSuperieur;
    std::string_view NomClasse() const override { return "TBoiteInferieurOuEgal"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

class TBoiteSuperieurOuEgal : public TBoiteSuperieur {
public:
    using TBoiteSuperieur::TBoiteSuperieur;
    std::string_view NomClasse() const override { return "TBoiteSuperieurOuEgal"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

// Whether "or equal" is drawn with two level bars: the language text
// "@DessinInferieurEgal" begins with "4".
bool OuEgalADeuxBarres();

// The arrow of a rewrite, on the axis.
class TBoiteFleche : public TBoiteDessin {
public:
    TBoiteFleche(CleMagasin cle, int taillePolice, Couleur couleur);
    std::string_view NomClasse() const override { return "TBoiteFleche"; }
    void TracerFigure(int x, int y, Canevas& cible) override;
};

}  // namespace quorvin
