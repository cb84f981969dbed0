// A bitmap to draw on, with the pixel rules the figures of boxes are
// measured in:
//
// - a line excludes its last pixel: (0, 0) to (3, 0) sets x = 0, 1, 2, and
//   a closed polyline sets every pixel of its outline once;
// - a rectangle, an ellipse or a filled area given by corners (x1, y1) and
//   (x2, y2) covers x1 … x2 − 1 and y1 … y2 − 1;
// - an arc is a piece of the ellipse of its rectangle, run counter-clockwise
//   (as seen on the screen) from where the ray from the centre through the
//   first point meets it to where the ray through the second point does;
//   when both rays are one, the whole ellipse;
// - nothing is antialiased, text included, so that the ink of a text can be
//   found by comparing pixels with the background;
// - a pen of width w sets a w × w square around each pixel of the line;
// - fonts are sized in points at 96 dots per inch.
//
// Pen, brush and font are plain fields, set before drawing as the box code
// does. Drawing outside the bitmap is clipped.
#pragma once

#include <QImage>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "display/Couleurs.h"
#include "display/PolicesAffichage.h"

namespace quorvin {

struct Point {
    int x;
    int y;
};

class Canevas {
public:
    struct Trait {
        Couleur couleur = kNoir;
        int epaisseur = 1;
        bool pointille = false;  // one pixel set, one left, along each line
    };
    struct Fonte {
        RolePolice role = RolePolice::formule;
        int taille = 12;  // points
        uint8_t style = 0;
        Couleur couleur = kNoir;
    };

    // White.
    Canevas(int largeur, int hauteur);

    int Largeur() const { return image_.width(); }
    int Hauteur() const { return image_.height(); }
    // Grows to at least that size, keeping what is drawn; the new parts are
    // white.
    void AgrandirA(int largeur, int hauteur);
    const QImage& Image() const { return image_; }

    Trait trait;
    Couleur pinceau = kBlanc;
    Fonte police;

    void DeplacerVers(int x, int y);
    void LigneVers(int x, int y);
    // Through the points in turn, from the first.
    void Polyligne(std::initializer_list<Point> points);

    // Filled with the brush, outlined with the pen.
    void Rectangle(int x1, int y1, int x2, int y2);
    void RectangleArrondi(int x1, int y1, int x2, int y2, int largeurCoin, int hauteurCoin);
    void Ellipse(int x1, int y1, int x2, int y2);
    // With the pen only.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // With the brush only.
    void Remplir(int x1, int y1, int x2, int y2);

    // Text in the font, its top-left corner at (x, y); Windows-1252.
    void EcrireTexte(int x, int y, std::string_view texte);
    int LargeurTexte(std::string_view texte) const;
    int HauteurTexte(std::string_view texte) const;

    Couleur Pixel(int x, int y) const;
    void Allumer(int x, int y, Couleur c);
    // The pixels of a mask of `largeur` × `hauteur` bytes (rows in order)
    // that are not 0, in the colour, the mask's top-left corner at (x, y).
    void PeindreMasque(const uint8_t* masque, int largeur, int hauteur, int x, int y, Couleur c);

    enum class ModeCopie { copie, et };
    // The rectangle of `source` at (sx, sy), `largeur` × `hauteur`, to (x, y);
    // `et` combines each pixel with a bitwise AND. The source may be this
    // bitmap, the two rectangles overlapping.
    void Copier(const Canevas& source, int sx, int sy, int largeur, int hauteur, int x, int y,
                ModeCopie mode = ModeCopie::copie);

private:
    // A pixel of the pen at (x, y), following the dotted pattern.
    void Tamponner(int x, int y);
    void RemplirEn(int x1, int y1, int x2, int y2, QRgb c);
    // Fills each row between the outermost pixels of the outline, then draws
    // the outline with the pen.
    void RemplirEtCerner(std::vector<Point> contour);

    QImage image_;
    Point position_{0, 0};
    int pas_ = 0;  // pixels along the current polyline, for the dotted pattern
};

// The pen width of the editors for a formula font size F: 3 when F > 40,
// 1 when F < 25, else 2.
int EpaisseurTraitPour(int taillePolice);

}  // namespace quorvin
