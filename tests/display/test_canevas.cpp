// The drawing layer: the pixel rules the figures of boxes are measured in,
// colours, fonts and copies.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/Base.h"
#include "display/Affichage.h"
#include "display/Canevas.h"
#include "display/Couleurs.h"
#include "display/PolicesAffichage.h"
#include "tests/display/AffichagePret.h"

namespace quorvin::test {

namespace {

// The set pixels (not white) of the bitmap.
std::vector<Point> Encre(const Canevas& c) {
    std::vector<Point> points;
    for (int y = 0; y < c.Hauteur(); ++y)
        for (int x = 0; x < c.Largeur(); ++x)
            if (c.Pixel(x, y) != kBlanc) points.push_back({x, y});
    return points;
}

// Any colour other than white counts as set, so this also works for ink that is not black.
bool Allume(const Canevas& c, int x, int y) { return c.Pixel(x, y) != kBlanc; }

class Canevas_ : public TestAffichage {};

// A segment sets its start and each pixel up to its end, but not the end itself. So (0,0)-(3,0)
// sets x 0..2 and (5,2)-(5,6) sets y 2..5, giving 3 + 4 pixels in all.
TEST_F(Canevas_, UneLigneExclutSonDernierPixel) {
    Canevas c(10, 10);
    c.Polyligne({{0, 0}, {3, 0}});
    c.Polyligne({{5, 2}, {5, 6}});
    c.Polyligne({{1, 8}, {1, 8}});
    EXPECT_TRUE(Allume(c, 0, 0) && Allume(c, 2, 0));
    EXPECT_FALSE(Allume(c, 3, 0));
    EXPECT_TRUE(Allume(c, 5, 5));
    EXPECT_FALSE(Allume(c, 5, 6));
    EXPECT_FALSE(Allume(c, 1, 8)) << "a line of no length sets nothing";
    EXPECT_EQ(Encre(c).size(), 3u + 4u);
}

TEST_F(Canevas_, UnePolyligneFermeeAllumeChaquePixelDuContourUneFois) {
    Canevas c(12, 12);
    c.trait.pointille = true;
    // Dotted, so a pixel set twice would break the alternation.
    c.Polyligne({{1, 1}, {9, 1}, {9, 7}, {1, 7}, {1, 1}});
    // The outline 1..9 by 1..7 has 8 + 6 + 8 + 6 = 28 distinct pixels. Each segment leaves out its
    // end, so every corner is drawn once. Dotting then keeps every second pixel, starting with
    // (1,1).
    EXPECT_EQ(Encre(c).size(), 14u) << "28 outline pixels, one in two";
    EXPECT_TRUE(Allume(c, 1, 1));
    EXPECT_FALSE(Allume(c, 2, 1));
    EXPECT_TRUE(Allume(c, 3, 1));
}

// The outline covers x 1..4 and y 1..3 in black, and the inside takes the brush. Column 5 and row
// 4 are the excluded right and bottom edges.
TEST_F(Canevas_, UnRectangleExclutSesBordsDroitEtBas) {
    Canevas c(10, 10);
    c.pinceau = 0x00FF00;
    c.Rectangle(1, 1, 5, 4);
    for (int x = 1; x <= 4; ++x) {
        EXPECT_EQ(c.Pixel(x, 1), kNoir);
        EXPECT_EQ(c.Pixel(x, 3), kNoir);
    }
    EXPECT_EQ(c.Pixel(1, 2), kNoir);
    EXPECT_EQ(c.Pixel(4, 2), kNoir);
    EXPECT_EQ(c.Pixel(2, 2), 0x00FF00u) << "the inside takes the brush";
    EXPECT_EQ(c.Pixel(5, 2), kBlanc);
    EXPECT_EQ(c.Pixel(2, 4), kBlanc);
    // Remplir has the same half-open bounds and draws no outline, so (6,6,8,7) covers only x 6 and
    // 7 on row 6.
    c.Remplir(6, 6, 8, 7);
    EXPECT_EQ(c.Pixel(7, 6), 0x00FF00u);
    EXPECT_EQ(c.Pixel(8, 6), kBlanc);
    EXPECT_EQ(c.Pixel(6, 7), kBlanc);
}

// The bounds (2,3)-(13,10) give inked columns 2..12 and rows 3..9, with the centre at column 7 and
// row 6.
TEST_F(Canevas_, UneEllipseResteDansSonRectangleEtEstSymetrique) {
    Canevas c(20, 20);
    c.Ellipse(2, 3, 13, 10);
    const std::vector<Point> encre = Encre(c);
    std::set<std::pair<int, int>> points;
    for (const Point& p : encre) {
        EXPECT_TRUE(p.x >= 2 && p.x <= 12 && p.y >= 3 && p.y <= 9) << p.x << "," << p.y;
        points.insert({p.x, p.y});
    }
    // These are the four extreme points: the left and right ends of row 6, and the top and bottom
    // of column 7.
    EXPECT_TRUE(points.count({2, 6}) && points.count({12, 6}) && points.count({7, 3}) && points.count({7, 9}));
    for (const auto& [x, y] : points) {
        // The mirror column is the first plus the last inked column minus x (2 + 12 - x); rows use
        // 3 + 9 - y the same way.
        EXPECT_TRUE(points.count({2 + 12 - x, y})) << "mirror of " << x << "," << y;
        EXPECT_TRUE(points.count({x, 3 + 9 - y})) << "mirror of " << x << "," << y;
    }
}

TEST_F(Canevas_, UnArcTourneDansLeSensInverseDesAiguilles) {
    // Through the top then the bottom of an ellipse 12 wide: counter-clockwise
    // from the top is the left half, from the bottom the right half.
    Canevas gauche(30, 30);
    // The arguments are the bounding box, then the point the start ray passes through, then the
    // point the end ray passes through. Here the arc starts at the top centre (11,0) and ends at
    // the bottom centre (11,20).
    gauche.Arc(6, 0, 18, 20, 11, 0, 11, 20);
    Canevas droite(30, 30);
    droite.Arc(6, 0, 18, 20, 11, 20, 11, 0);
    ASSERT_FALSE(Encre(gauche).empty());
    ASSERT_FALSE(Encre(droite).empty());
    // The limits 12 and 11 leave one column of overlap around the middle of the 6..17 range.
    for (const Point& p : Encre(gauche)) EXPECT_LE(p.x, 12) << p.x << "," << p.y;
    for (const Point& p : Encre(droite)) EXPECT_GE(p.x, 11) << p.x << "," << p.y;
    // (6,10) is the left end of the middle row and (17,10) the right end.
    EXPECT_TRUE(Allume(gauche, 6, 10));
    EXPECT_TRUE(Allume(droite, 17, 10));
    Canevas entiere(30, 30);
    entiere.Arc(6, 0, 18, 20, 11, 0, 11, 0);
    EXPECT_TRUE(Allume(entiere, 6, 10) && Allume(entiere, 17, 10)) << "one ray: the whole ellipse";
}

// With thickness 2, each of the 4 pixels x 1..4 on row 5 becomes a 2-by-2 square reaching one
// right and one down. The ink therefore covers x 1..5 on rows 5 and 6, which is 10 pixels, and
// column 6 stays clear.
TEST_F(Canevas_, UnTraitEpaisAllumeUnCarreAutourDeChaquePixel) {
    Canevas c(10, 10);
    c.trait.epaisseur = 2;
    c.Polyligne({{1, 5}, {5, 5}});
    EXPECT_EQ(Encre(c).size(), 10u);
    EXPECT_TRUE(Allume(c, 1, 6) && Allume(c, 5, 6));
    EXPECT_FALSE(Allume(c, 6, 5));
}

TEST_F(Canevas_, LesCouleursOntLeRougeDansLOctetBas) {
    // Colours keep red in the low byte. VersQRgb moves it to the high position of the Qt value and
    // adds an opaque alpha of FF.
    EXPECT_EQ(VersQRgb(0x0000FF), 0xFFFF0000u) << "red";
    EXPECT_EQ(VersQRgb(0xFF0000), 0xFF0000FFu) << "blue";
    EXPECT_EQ(VersQRgb(0x00FFFF), 0xFFFFFF00u) << "yellow";
    EXPECT_EQ(DepuisQRgb(VersQRgb(0x123456)), 0x123456u);
    Canevas c(3, 3);
    // Allumer writes straight into the QImage, so the undefined colour reads back as opaque red
    // there.
    c.Allumer(1, 1, Couleurs().indefini);
    EXPECT_EQ(c.Image().pixel(1, 1), 0xFFFF0000u);
}

TEST_F(Canevas_, LesPointsDevienentDesPixelsA96ParPouce) {
    // Points times 96/72: 12 gives 16, and 10 gives 13.33, shown as 13. A size of 0 still gives at
    // least 1 pixel.
    EXPECT_EQ(PixelsDePoints(12), 16);
    EXPECT_EQ(PixelsDePoints(18), 24);
    EXPECT_EQ(PixelsDePoints(10), 13);
    EXPECT_EQ(PixelsDePoints(9), 12);
    EXPECT_EQ(PixelsDePoints(0), 1);
    EXPECT_EQ(Police(RolePolice::formule, 18, 0).police.pixelSize(), 24);
}

TEST_F(Canevas_, LesPolicesSontLesRemplacantesLiberation) {
    EXPECT_EQ(FamilleResolue(RolePolice::formule), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(FamilleResolue(RolePolice::texte), QStringLiteral("Liberation Sans"));
    const QFont& f = Police(RolePolice::formule, 12, 0).police;
    EXPECT_TRUE(f.styleStrategy() & QFont::NoFontMerging) << "never another family for a missing character";
    EXPECT_TRUE(f.styleStrategy() & QFont::NoAntialias);
}

TEST_F(Canevas_, UneFamilleAbsenteDevientLaLiberationDeSonRole) {
    // InstallerPolicesAffichage changes the settings for every later call, so the current ones are
    // saved here and put back at the end.
    const ReglagesPolices avant = ReglagesPolicesAffichage();
    ReglagesPolices r = avant;
    r.familleFormule = "Famille Inexistante";
    r.familleTexte = "Comic Sans MS";
    InstallerPolicesAffichage(r);
    EXPECT_EQ(FamilleResolue(RolePolice::formule), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(FamilleResolue(RolePolice::texte), QStringLiteral("Liberation Sans"));
    r.familleFormule = "dejavu sans";
    InstallerPolicesAffichage(r);
    // The comparison is lowercased because the resolved name may differ in case from the one asked
    // for.
    EXPECT_EQ(FamilleResolue(RolePolice::formule).toLower(), QStringLiteral("dejavu sans")) << "a family this machine has";
    // Putting back the saved settings brings back the Liberation family, which the next check
    // confirms.
    InstallerPolicesAffichage(avant);
    EXPECT_EQ(FamilleResolue(RolePolice::formule), QStringLiteral("Liberation Serif"));
}

TEST_F(Canevas_, LeTexteNEstPasLisse) {
    Canevas c(80, 40);
    // The fields are role, size in points, style and colour.
    c.police = {RolePolice::formule, 18, kItalique, 0x0000FF};
    c.EcrireTexte(2, 2, "xyz");
    std::set<Couleur> couleurs;
    for (int y = 0; y < c.Hauteur(); ++y)
        for (int x = 0; x < c.Largeur(); ++x) couleurs.insert(c.Pixel(x, y));
    // Without smoothing, only white and the text colour appear; no blended colour is left at the
    // glyph edges.
    EXPECT_EQ(couleurs, (std::set<Couleur>{kBlanc, 0x0000FF}));
    EXPECT_GT(c.LargeurTexte("xyz"), c.LargeurTexte("x"));
    // The text height equals the metrics height of the font with the same role, size and style.
    EXPECT_EQ(c.HauteurTexte("x"), Police(RolePolice::formule, 18, kItalique).metriques.height());
}

TEST_F(Canevas_, UneCopieEtCombineChaquePixel) {
    Canevas formule(6, 6);
    formule.Allumer(1, 1, kNoir);
    Canevas calque(6, 6);
    calque.pinceau = 0xFFFF00;
    // This fills x and y 0..2 with yellow and leaves the rest of the layer white.
    calque.Remplir(0, 0, 3, 3);
    // The results match a bitwise AND of colour values. White is all ones, so it takes the layer's
    // colour; black is all zeros, so it stays black; white with white stays white.
    formule.Copier(calque, 0, 0, 6, 6, 0, 0, Canevas::ModeCopie::et);
    EXPECT_EQ(formule.Pixel(1, 1), kNoir) << "ink stays ink";
    EXPECT_EQ(formule.Pixel(2, 2), 0xFFFF00u) << "white takes the highlight";
    EXPECT_EQ(formule.Pixel(4, 4), kBlanc);
}

TEST_F(Canevas_, UneCopieDansLeMemeBitmapSupporteLeChevauchement) {
    Canevas c(8, 1);
    for (int x = 0; x < 4; ++x) c.Allumer(x, 0, static_cast<Couleur>(x + 1));
    // This copies the 4-by-1 block at x 0 onto x 2..5 of the same row. Source pixels 2 and 3 lie
    // in the destination, so they must be read before they are overwritten, which the next loop
    // checks.
    c.Copier(c, 0, 0, 4, 1, 2, 0);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(c.Pixel(x + 2, 0), static_cast<Couleur>(x + 1));
    // A source starting at x -3 is clipped to the columns that exist. Source column 0 therefore
    // lands on destination column 3, which holds the 1 from the first pixel.
    c.Copier(c, -3, 0, 8, 1, 0, 0);
    EXPECT_EQ(c.Pixel(3, 0), 1u) << "clipped to the source";
}

TEST_F(Canevas_, UnBitmapDemesureEstRefuse) {
    EXPECT_THROW(Canevas(100000, 10), erreur_gene);
    Canevas c(10, 10);
    // A refused enlargement throws and leaves the bitmap at its old size.
    EXPECT_THROW(c.AgrandirA(20000, 20000), erreur_gene);
    EXPECT_EQ(c.Largeur(), 10);
}

}  // namespace

}  // namespace quorvin::test
