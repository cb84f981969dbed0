// The drawn signs and the work window's boxes: their sizes at a font size,
// what they draw and the position a click on them gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Base.h"
#include "core/EntreesSorties.h"
#include "core/ServicesProgramme.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "display/Canevas.h"
#include "display/Couleurs.h"
#include "display/EtatEditeur.h"
#include "display/MagasinBoites.h"
#include "display/UBoiteChaine.h"
#include "display/UBoiteDessinSignes.h"
#include "display/UBoiteDessinTravail.h"
#include "display/UBoites.h"
#include "tests/display/AffichagePret.h"
#include "tests/support/InterlocuteurEnregistreur.h"

namespace quorvin::test {

namespace {

// Any color other than white counts as ink, so the colored pens count too.
bool Allume(const Canevas& c, int x, int y) { return c.Pixel(x, y) != kBlanc; }

// The box drawn alone at (10, 10) on a white bitmap.
Canevas Dessin(TBoite* b, int epaisseur = 1) {
    // The box at (10, 10) leaves 10 columns on each side, 10 rows above and 20 below, room for
    // strokes that go past the box, such as the plus upright one row above or the fork piece three
    // rows above.
    Canevas c(b->Largeur() + 20, b->Hauteur() + 30);
    // The pen width is set before drawing; 2 stands for the editor's thicker pen.
    c.trait.epaisseur = epaisseur;
    b->Dessiner(c, 10, 10);
    return c;
}

// The number of set pixels on row y between x1 and x2 included.
int EncreSurLaLigne(const Canevas& c, int y, int x1, int x2) {
    int n = 0;
    // x2 is included, so a fully inked range counts x2 - x1 + 1 pixels.
    for (int x = x1; x <= x2; ++x) n += Allume(c, x, y) ? 1 : 0;
    return n;
}

// The number of set pixels in column x.
int EncreSurColonne(const Canevas& c, int x) {
    // Counts the whole height of the canvas, margins included.
    int n = 0;
    for (int y = 0; y < c.Hauteur(); ++y) n += Allume(c, x, y) ? 1 : 0;
    return n;
}

// The language text of "@DessinInferieurEgal" beginning with "4" or not, for
// the lifetime of the object.
class DessinInferieurEgal {
public:
    explicit DessinInferieurEgal(bool quatre)
        : textes_(servicesProgramme.texteLangue, quatre ? &Quatre : &Deux) {}

private:
    // Every other key is returned unchanged, so only this one text differs between the two
    // drawings.
    static std::string Quatre(std::string_view cle) { return cle == "@DessinInferieurEgal" ? "4" : std::string(cle); }
    static std::string Deux(std::string_view cle) { return cle == "@DessinInferieurEgal" ? "2" : std::string(cle); }
    // Holds the replacement for texteLangue until the object goes, then the previous text comes
    // back.
    Temporaire<decltype(servicesProgramme.texteLangue)> textes_;
};

class Glyphes : public TestAffichage {};

struct CasTaille {
    const char* nom;
    std::function<TBoite*(int)> creer;
    int taille;
    // Taille reads as width, above, below; the function gets the metrics of "a" because some signs
    // follow the font and others have fixed sizes.
    std::function<Taille(int, int)> attendue;  // from above("a") and below("a")
};

template <class T>
std::function<TBoite*(int)> Faire() {
    // Each case builds its box at its own size in black.
    return [](int taille) { return NouvelleBoite<T>(taille, kNoir); };
}

TEST_F(Glyphes, LesSignesOntLaTailleDeLeurRegle) {
    // Worked examples: minus at 12 is expected 14 wide with the letter's height; plus at 12 is
    // fixed at 14 by 4 by 4; equals at 12 is 18 wide with half the letter's height above and
    // below.
    const CasTaille cas[] = {
        {"moins a 12: 7 monte a 14", Faire<TBoiteMoins>(), 12, [](int a, int b) { return Taille{14, a, b}; }},
        {"moins a 30", Faire<TBoiteMoins>(), 30, [](int a, int b) { return Taille{19, a, b}; }},
        {"plus a 12", Faire<TBoitePlus>(), 12, [](int, int) { return Taille{14, 4, 4}; }},
        {"plus a 30", Faire<TBoitePlus>(), 30, [](int, int) { return Taille{19, 6, 7}; }},
        {"fois a 12", Faire<TBoiteMult>(), 12, [](int, int) { return Taille{12, 3, 3}; }},
        {"fois a 30", Faire<TBoiteMult>(), 30, [](int, int) { return Taille{18, 6, 6}; }},
        {"egal a 12", Faire<TBoiteEgal>(), 12, [](int a, int b) { return Taille{18, a / 2, b / 2}; }},
        {"egal a 30", Faire<TBoiteEgal>(), 30, [](int a, int b) { return Taille{24, a / 2, b / 2}; }},
        {"different", Faire<TBoiteDifferent>(), 30, [](int a, int b) { return Taille{24, a, b}; }},
        {"superieur", Faire<TBoiteSuperieur>(), 18, [](int a, int b) { return Taille{2 * a + 10, a, b}; }},
        {"inferieur ou egal", Faire<TBoiteInferieurOuEgal>(), 18,
         [](int a, int b) { return Taille{2 * a + 10, a, b}; }},
        {"fleche", Faire<TBoiteFleche>(), 18, [](int a, int b) { return Taille{3 * a + 10, a, b}; }},
    };
    for (const CasTaille& c : cas) {
        // The reference letter is measured at the case's own size, so the expected size follows
        // the font the box uses.
        const TCaractere& a = MetriquesReference("a", c.taille);
        // Equality of Taille checks the width, above and below all at once.
        EXPECT_EQ(TailleDe(c.creer(c.taille)), c.attendue(a.dessus, a.dessous)) << c.nom;
    }
}

TEST_F(Glyphes, LeMoinsEtLePlusSurLAxe) {
    TBoite* moins = NouvelleBoite<TBoiteMoins>(12, kNoir);
    const Canevas m = Dessin(moins);
    // The last row of the part above the baseline, which holds the minus bar.
    const int axe = 10 + moins->Haut() - 1;
    // With a width of 14, ink runs from column 13 to column 20 on this row, 8 pixels, so column 12
    // stays blank.
    EXPECT_EQ(EncreSurLaLigne(m, axe, 0, m.Largeur() - 1), 14 - 6) << "from x + 3 to x + w - 3, excluded";
    EXPECT_TRUE(Allume(m, 13, axe));
    EXPECT_FALSE(Allume(m, 12, axe));
    TBoite* plus = NouvelleBoite<TBoitePlus>(12, kNoir);
    const Canevas p = Dessin(plus);
    // Column 17: the bar starts at 13 and the upright stands 4 further right.
    const int milieu = 10 + 3 + 4;
    EXPECT_EQ(EncreSurLaLigne(p, 10 + plus->Haut() - 1, 0, p.Largeur() - 1), 8);
    // Row 9 lies one row above the box's top at 10.
    EXPECT_TRUE(Allume(p, milieu, 9)) << "the upright starts one above the box";
    EXPECT_TRUE(Allume(p, milieu, 10 + plus->Hauteur() - 1));
}

TEST_F(Glyphes, LaPlaceAutourDesSignes) {
    // Blank columns inside the box on each side of the ink, with the
    // editor's pen for the size (a pen of 2 widens a stroke one pixel to the
    // right): plus and minus 3 and 3, equals 4 and 6, whatever the size.
    struct Cas {
        const char* nom;
        std::function<TBoite*(int)> creer;
        int taille;
        int gauche, droite;
    };
    // The right margin drops to 2 at 36 points for minus and plus, and to 5 for equals and
    // different, where a pen of 2 is expected.
    const Cas cas[] = {
        {"moins a 12", Faire<TBoiteMoins>(), 12, 3, 3},   {"moins a 36", Faire<TBoiteMoins>(), 36, 3, 2},
        {"plus a 12", Faire<TBoitePlus>(), 12, 3, 3},     {"plus a 36", Faire<TBoitePlus>(), 36, 3, 2},
        {"egal a 12", Faire<TBoiteEgal>(), 12, 4, 6},     {"egal a 18", Faire<TBoiteEgal>(), 18, 4, 6},
        {"egal a 36", Faire<TBoiteEgal>(), 36, 4, 5},     {"different a 36", Faire<TBoiteDifferent>(), 36, 4, 5},
    };
    for (const Cas& c : cas) {
        TBoite* signe = c.creer(c.taille);
        // EpaisseurTraitPour gives the pen width the editor would use at that size, which changes
        // the right margin only.
        const Canevas dessin = Dessin(signe, EpaisseurTraitPour(c.taille));
        int premiere = -1;
        int derniere = -1;
        // Only the box's own columns are scanned, so strokes drawn outside the box are not
        // counted.
        for (int x = 10; x < 10 + signe->Largeur(); ++x)
            if (EncreSurColonne(dessin, x) > 0) {
                if (premiere < 0) premiere = x - 10;
                // Both are offsets from the box's left edge, and the right margin is width - 1 -
                // derniere.
                derniere = x - 10;
            }
        EXPECT_EQ(premiere, c.gauche) << c.nom;
        EXPECT_EQ(signe->Largeur() - 1 - derniere, c.droite) << c.nom;
    }
}

TEST_F(Glyphes, UnClicSurLeMoins) {
    TBoite* moins = NouvelleBoite<TBoiteMoins>(12, kNoir);
    // Clicks are made on the baseline row; only x changes between the checks.
    const int y = moins->Haut();
    EXPECT_EQ(Texte(moins->PositionGlyphe(0, y)), "(operateur)");
    // At 12 points the minus is 14 wide: 14 * 2 / 3 = 9, so x from 0 to 8 gives the operator and x
    // 9 starts the right third.
    EXPECT_EQ(Texte(moins->PositionGlyphe(14 * 2 / 3 - 1, y)), "(operateur)");
    EXPECT_EQ(Texte(moins->PositionGlyphe(14 * 2 / 3, y)), "(0 devant)") << "the right third";
    // x 15 lies past the 14 columns of the box, so no position is given.
    EXPECT_EQ(moins->PositionGlyphe(15, y), sym::rien);
    // Sets mouse selection for the rest of the test; x 13 lies in the right third yet is then
    // expected to give the operator.
    const Temporaire selection(LEditeur().selectionSouris, true);
    EXPECT_EQ(Texte(moins->PositionGlyphe(13, y)), "(operateur)") << "while selecting with the mouse";
}

TEST_F(Glyphes, LaCroixEpaissieAvecLeTraitDeLEditeur) {
    TBoite* fois = NouvelleBoite<TBoiteMult>(30, kNoir);
    // Column 13 is three columns into the box, on the top row where the cross starts.
    const int x = 10 + 3;
    const int y = 10;
    for (const int epaisseur : {1, 2}) {
        const Canevas c = Dessin(fois, epaisseur);
        EXPECT_TRUE(Allume(c, x, y));
        // Only the thicker pen inks the pixel to the right.
        EXPECT_EQ(Allume(c, x + 1, y), epaisseur == 2) << "drawn again one pixel right with a pen of " << epaisseur;
        EXPECT_FALSE(Allume(c, x, y + 1)) << "the diagonals themselves are one pixel wide";
    }
}

// The text object is made inside the loop, so each pass draws with its own text and the text in
// force is restored before the next.
TEST_F(Glyphes, LesDeuxDessinsDeInferieurOuEgal) {
    for (const bool quatre : {true, false}) {
        const DessinInferieurEgal texte(quatre);
        TBoite* signe = NouvelleBoite<TBoiteInferieurOuEgal>(18, kNoir);
        const Canevas c = Dessin(signe);
        // The raised point is expected 4 rows above the top of the lower part with the "4" drawing
        // and 2 rows above it with the "2" drawing; sous is the row under the box's lower part.
        const int a = signe->Haut() - (quatre ? 4 : 2);
        const int sous = 10 + a + signe->Bas();
        const int gauche = 10 + 4;
        const int droite = 10 + signe->Largeur() - 6;
        // The count over gauche to droite includes both ends, so a result of largeur leaves
        // exactly one pixel of the range blank.
        const int largeur = droite - gauche;
        EXPECT_TRUE(Allume(c, gauche, 10 + a)) << "the point raised to y + A";
        if (quatre) {
            EXPECT_EQ(EncreSurLaLigne(c, sous + 4, gauche, droite), largeur) << "first level bar";
            EXPECT_EQ(EncreSurLaLigne(c, sous + 7, gauche, droite), largeur) << "second level bar";
        } else {
            EXPECT_TRUE(Allume(c, gauche, 10 + a + 4)) << "the slanted bar starts under the point";
            // A slanted bar crosses a single row in only a few columns, so fewer than half of the
            // range is lit there.
            EXPECT_LT(EncreSurLaLigne(c, 10 + a + 4, gauche, droite), largeur / 2) << "and is not level";
            // The "2" drawing has no second bar, so row sous + 7 stays empty.
            EXPECT_EQ(EncreSurLaLigne(c, sous + 7, gauche, droite), 0);
        }
    }
}

TEST_F(Glyphes, LesSignesDOrdrePointentDuBonCote) {
    TBoite* inferieur = NouvelleBoite<TBoiteInferieur>(18, kNoir);
    TBoite* superieur = NouvelleBoite<TBoiteSuperieur>(18, kNoir);
    // Both signs are checked at the points worked out from the less-than box at 18 points.
    const int axe = 10 + inferieur->Haut() - 1;
    const int gauche = 10 + 4;
    const int droite = 10 + inferieur->Largeur() - 6;
    const Canevas i = Dessin(inferieur);
    const Canevas s = Dessin(superieur);
    // Less-than has its point on the left end of the axis and greater-than on the right, each with
    // the opposite end blank.
    EXPECT_TRUE(Allume(i, gauche, axe));
    EXPECT_FALSE(Allume(i, droite - 1, axe));
    EXPECT_TRUE(Allume(s, droite, axe));
    EXPECT_FALSE(Allume(s, gauche + 1, axe));
}

TEST_F(Glyphes, LaFlecheAUneTete) {
    TBoite* fleche = NouvelleBoite<TBoiteFleche>(18, kNoir);
    const Canevas c = Dessin(fleche);
    const int axe = 10 + fleche->Haut() - 1;
    // k is the length of the head's arms, capped by the depth below the axis, so the two checked
    // points stay inside the drawing.
    const int k = std::min(fleche->Largeur() * 2 / 3, fleche->Bas());
    const int pointe = 10 + fleche->Largeur() - 4;
    // Column 13 is three columns into the box, where the shaft starts.
    EXPECT_TRUE(Allume(c, 13, axe));
    EXPECT_TRUE(Allume(c, pointe, axe));
    EXPECT_TRUE(Allume(c, pointe - k, axe - k));
    EXPECT_TRUE(Allume(c, pointe - k, axe + k));
}

TEST_F(Glyphes, UnCurseurDUneSorteInconnueSignaleEtDessineUnI) {
    // Records the messages sent while the cursor is drawn, so the report of the unknown kind can
    // be found.
    InterlocuteurEnregistreur messages;
    if (!AffichageErreurs()) BasculerAffichageErreurs();
    auto* curseur = NouvelleBoite<TBoiteCurseur>(18, kNoir);
    // A cursor 20 wide and 20 high, so its drawing fills columns 10 to 29 and rows 10 to 29 of the
    // canvas.
    curseur->SetLargeur(20);
    curseur->SetHaut(10);
    curseur->SetBas(10);
    // The kind is a symbol read from text that the cursor does not know, which leads to the report
    // and to the fallback drawing.
    curseur->SetSorte(static_cast<symbole*>(LireTexte("travers")));
    curseur->place = true;
    const Canevas c = Dessin(curseur);
    BasculerAffichageErreurs();
    bool signale = false;
    // Any recorded message containing the report is enough.
    for (const auto& m : messages.Messages()) signale |= m.texte.find("typecurseur inconnu :travers") != std::string::npos;
    EXPECT_TRUE(signale);
    EXPECT_EQ(EncreSurLaLigne(c, 10, 10, 29), 20) << "top line";
    EXPECT_TRUE(Allume(c, 20, 20)) << "middle upright";
    EXPECT_EQ(EncreSurLaLigne(c, 29, 10, 29), 20) << "bottom line";
}

TEST_F(Glyphes, LeTraitEntreDeuxEssais) {
    TBoite* entre = NouvelleBoite<TBoiteEntreEssai>(18, kNoir);
    // 25 wide with TailleEchelle(30) above and below, and the line is expected to cover 24 of
    // those 25 columns.
    EXPECT_EQ(TailleDe(entre), (Taille{25, TailleEchelle(30), TailleEchelle(30)}));
    const Canevas c = Dessin(entre);
    EXPECT_EQ(EncreSurLaLigne(c, 10 + entre->Haut(), 0, c.Largeur() - 1), 24);
}

TEST_F(Glyphes, UneTailleALEchelleDesPolices) {
    // The pinned fonts of the tests: formula 18, text 10.
    EXPECT_EQ(TailleEchelle(30), 30);
    // With the fonts the tests use, both values come back unchanged.
    EXPECT_EQ(TailleEchelle(10), 10);
}

// The marks between steps, at 18 points, drawn at (10, 10).
struct CasMarque {
    const char* nom;
    // The kind number given to the box.
    uint8_t sorte;
    // The ink given to the box when it is built.
    Couleur encre;
    bool fleches;
    bool barre;
    // The exact color expected on the middle row, at columns 18 and 22.
    Couleur plume;
};

TEST_F(Glyphes, LaMarqueDEquivalenceSelonSaSorte) {
    const CouleursBoites& c = Couleurs();
    const CasMarque cas[] = {
        {"equivalentes", 2, c.encre, false, false, c.encre},
        {"relations equivalentes", 3, c.encre, true, false, c.encre},
        {"etape mal formee", 4, c.erreur, false, true, c.erreur},
        {"relation mal formee", 5, c.erreur, true, true, c.erreur},
        {"non equivalentes", 6, c.indefini, false, true, c.indefini},
        {"relations non equivalentes", 7, c.indefini, true, true, c.indefini},
        {"sorte 4 sans l'encre d'erreur", 4, c.encre, false, false, c.encre},
    };
    for (const CasMarque& m : cas) {
        TBoite* marque = NouvelleBoite<TBoiteDessinEquivalenceSimple>(18, m.encre, m.sorte);
        const int h = marque->Hauteur();
        const Canevas d = Dessin(marque);
        EXPECT_EQ(d.Pixel(10 + 18, 10 + h / 2), m.plume) << m.nom;
        EXPECT_EQ(d.Pixel(10 + 22, 10 + h / 2), m.plume) << m.nom;
        EXPECT_EQ(Allume(d, 10 + 17, 10 + 3), m.fleches) << m.nom << ": arrow head at the top";
        EXPECT_EQ(Allume(d, 10 + 17, 10 + h - 4), m.fleches) << m.nom << ": arrow head at the bottom";
        // Column 20, row 16 lies on the cross.
        EXPECT_EQ(Allume(d, 10 + 10, 10 + 6), m.barre) << m.nom << ": cross";
    }
}

TEST_F(Glyphes, ToutEnNoirUneMarqueFautiveResteVisible) {
    // Both are drawn in all-black mode with black ink, and the mode is turned off before the
    // checks, which read the saved canvases.
    AfficherToutEnNoir(true);
    const Canevas mal = Dessin(NouvelleBoite<TBoiteDessinEquivalenceSimple>(18, kNoir, 5));
    const Canevas non = Dessin(NouvelleBoite<TBoiteDessinEquivalenceSimple>(18, kNoir, 6));
    AfficherToutEnNoir(false);
    // In the test palette kind 5 is expected in blue and kind 6 in red despite the mode, and the
    // cross stays on kind 5.
    EXPECT_EQ(mal.Pixel(10 + 18, 10 + 10), kBleu);
    EXPECT_EQ(non.Pixel(10 + 18, 10 + 10), kRouge);
    EXPECT_TRUE(Allume(mal, 10 + 10, 10 + 6)) << "crossed";
}

TEST_F(Glyphes, LesPiecesDUneFourcheSeJoignent) {
    // Three branches side by side, each a stack [piece, content]: the start
    // and middle pieces take their branch's width plus 10.
    auto* branches = static_cast<TBoites*>(Boites(
        R"((F (E 0 (fourche-debut 3) (blanc 40 5 5)) (E 0 (fourche-milieu 3) (blanc 40 5 5))
              (E 0 (fourche-fin 3) (blanc 40 5 5))))"));
    // The start piece of the first branch: its 50 is the branch's 40 plus 10.
    TBoite* debut = branches->Fille(0)->Fille(0);
    EXPECT_EQ(debut->Largeur(), 50);
    EXPECT_EQ(branches->Fille(0)->Largeur(), 50);
    EXPECT_EQ(branches->Fille(2)->Fille(0)->Largeur(), 30) << "the end piece is not adjustable";
    const Canevas c = Dessin(branches);
    const int m = 10 + debut->Hauteur() / 2;
    // 132 = 10 + 50 + 50 + 22, the column where the third branch goes down; the upper line is
    // expected to cover columns 32 to 131, 100 pixels.
    const int fin = 10 + 50 + 50 + 22;
    EXPECT_EQ(EncreSurLaLigne(c, m - 2, 10 + 22, fin - 1), fin - 10 - 22) << "the upper line runs unbroken";
    // Column 30 is 20 into the first branch, and column 80 is at the same place in the second.
    EXPECT_TRUE(Allume(c, 10 + 20, 10)) << "the arrow head over the first branch";
    EXPECT_FALSE(Allume(c, 10 + 50 + 20, 10)) << "none over the others";
    // The start and middle pieces go down 18 columns into their branch, and the end piece 22
    // columns into its own.
    for (const int x : {10 + 18, 10 + 50 + 18, 10 + 100 + 22})
        EXPECT_TRUE(Allume(c, x, 10 + debut->Hauteur() - 4)) << "each branch goes down at " << x;
}

TEST_F(Glyphes, LaPieceBasseDUneFourche) {
    // A fork's lower piece next to a blank 10 wide with 3 above and 3 below.
    auto* rangee = static_cast<TBoites*>(Boites(R"((F (fourche-bas 3) (blanc 10 3 3)))"));
    TBoite* bas = rangee->Fille(0);
    EXPECT_GE(bas->Haut(), 5);
    EXPECT_GE(bas->Bas(), 10) << "at least 10 below, the extra 5 below added";
    const Canevas c = Dessin(rangee);
    // Row 7 lies 3 rows above the piece's top at row 10.
    EXPECT_TRUE(Allume(c, 10 + 18, 10 - 3)) << "3 pixels into the box above";
    EXPECT_TRUE(Allume(c, 10 + 20, 10 + bas->Hauteur() - 1)) << "the arrow's point";
}

TEST_F(Glyphes, UnBoutonEtSaLegende) {
    // 60 wide with 10 above and 12 below, so the far corner checked below is at (69, 31).
    TBoite* bouton = NouvelleBoite<TBoiteBouton>(18, kNoir, 60, 10, 12, std::string("Fin"));
    const Canevas c = Dessin(bouton);
    EXPECT_EQ(c.Pixel(10 + 3, 10 + 3), Couleurs().faceBouton);
    EXPECT_EQ(c.Pixel(10, 10), Couleurs().lumiereBouton);
    EXPECT_EQ(c.Pixel(10 + 59, 10 + 21), Couleurs().ombreForteBouton);
    int encreNoire = 0;
    // Only pixels of exactly black ink over the button's area count toward the caption.
    for (int y = 10; y < 32; ++y)
        for (int x = 10; x < 70; ++x) encreNoire += c.Pixel(x, y) == kNoir ? 1 : 0;
    EXPECT_GT(encreNoire, 5) << "the caption";
    // Inhibits buttons for the rest of the test: the second drawing leaves row 13 blank.
    const Temporaire inhibe(LEditeur().boutonsInhibes, true);
    const Canevas rien = Dessin(bouton);
    EXPECT_EQ(EncreSurLaLigne(rien, 10 + 3, 0, rien.Largeur() - 1), 0) << "nothing while inhibited";
}

TEST_F(Glyphes, UneBandeDeTexteSeCopieDeLaBanniere) {
    Canevas banniere(40, 30);
    // A single red pixel at row 12 of the banner, the only ink it has.
    banniere.Allumer(5, 12, kRouge);
    const Temporaire image(LEditeur().banniere, &banniere);
    // Section 1's strip starts at row 10 of the banner, so banner row 12 shows up 2 rows into the
    // box.
    const Temporaire hauts(LEditeur().hautsBandes, std::vector<int>{0, 10});
    TBoite* bande = NouvelleBoite<TBoiteTexteMixteTexteSection>(18, kNoir, 40, 8, 1);
    const Canevas c = Dessin(bande);
    EXPECT_EQ(c.Pixel(10 + 5, 10 + 2), kRouge) << "the strip of section 1 starts at 10 in the banner";
    // Section 5 has no entry in the two-element list, and the test expects an empty drawing.
    TBoite* sansBande = NouvelleBoite<TBoiteTexteMixteTexteSection>(18, kNoir, 40, 8, 5);
    const Canevas vide = Dessin(sansBande);
    EXPECT_EQ(EncreSurLaLigne(vide, 12, 0, vide.Largeur() - 1), 0) << "a section without strip draws nothing";
}

}  // namespace

}  // namespace quorvin::test
