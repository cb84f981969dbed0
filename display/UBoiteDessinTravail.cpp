/*
 * Draws the boxes of the work window: the separator between attempts, the equivalence marks of a
 * series and the pieces of a fork, a raised button, and the strips of a section's text copied from
 * the banner. Their sizes go through TailleEchelle, which scales with the current formula and text
 * font settings. PlumePourSigne turns a mark's kind and ink into a pen colour and a crossed-out
 * flag. Each stroke helper sets the canvas pen colour and leaves it set, so every TracerFigure
 * using them holds a CouleurTraitGardee. The fork pieces share one geometry through Fourche: a
 * middle row at half height, with the double vertical line at 18 and 22 below it.
 */
#include "display/UBoiteDessinTravail.h"

#include <algorithm>

#include "display/Canevas.h"
#include "display/EtatEditeur.h"
#include "display/PolicesAffichage.h"

namespace quorvin {

namespace {

// Only kinds 3, 5 and 7 give true; every other kind is drawn without heads.
bool ALaFleche(uint8_t sorte) { return sorte == 3 || sorte == 5 || sorte == 7; }

// Leaves the pen colour changed; callers restore it through CouleurTraitGardee.
void Trait(Canevas& cible, Couleur couleur, Point de, Point a) {
    cible.trait.couleur = couleur;
    cible.Polyligne({de, a});
}

// The arrow heads of a relation's mark, their points at (x + 20, haut) and
// (x + 20, bas).
void PointeHaute(Canevas& cible, Couleur c, int x, int haut) {
    // Two 4-pixel diagonals opening downward from the tip.
    Trait(cible, c, {x + 20, haut}, {x + 16, haut + 4});
    Trait(cible, c, {x + 20, haut}, {x + 24, haut + 4});
}

void PointeBasse(Canevas& cible, Couleur c, int x, int bas) {
    Trait(cible, c, {x + 20, bas}, {x + 16, bas - 4});
    Trait(cible, c, {x + 20, bas}, {x + 24, bas - 4});
}

// The cross through a faulty mark, from `haut` to `bas`.
void Croix(Canevas& cible, Couleur c, int x, int haut, int bas) {
    // The cross spans columns 10 to 30, so it covers both lines of the double line at 18 and 22.
    Trait(cible, c, {x + 10, haut}, {x + 30, bas});
    Trait(cible, c, {x + 10, bas}, {x + 30, haut});
}

// Restores the target's pen colour when it goes.
class CouleurTraitGardee {
public:
    // Captures the colour at construction and writes it back on destruction, whatever path leaves
    // the scope. Copying is deleted, so the colour is restored exactly once.
    explicit CouleurTraitGardee(Canevas& c) : cible_(c), couleur_(c.trait.couleur) {}
    ~CouleurTraitGardee() { cible_.trait.couleur = couleur_; }
    CouleurTraitGardee(const CouleurTraitGardee&) = delete;
    CouleurTraitGardee& operator=(const CouleurTraitGardee&) = delete;

private:
    Canevas& cible_;
    Couleur couleur_;
};

// The common strokes of the fork pieces that stand over a branch: the pen
// below M + 2 and the cross in the lower half.
struct Fourche {
    int x;
    int y;
    int h;
    // Middle row of the box (y + h / 2), where a fork's horizontal lines run at m - 2 and m + 2.
    // With y = 100 and h = 40, m is 120.
    int m;
    // The box's ink. The pieces draw their upper strokes in it, while Basses uses the pen.
    Couleur encre;
    PlumeEquivalence plume;

    void Basses(Canevas& cible, std::initializer_list<int> abscisses) const {
        // Vertical strokes from just under the lower horizontal line down to 3 pixels above the
        // bottom, in the pen colour. A crossed-out mark adds its cross between m + 4 and 6 above
        // the bottom.
        for (int a : abscisses) Trait(cible, plume.plume, {x + a, m + 2}, {x + a, y + h - 3});
        if (plume.barre) Croix(cible, plume.plume, x, m + 4, y + h - 6);
    }
};

// The pen is derived from the mark's kind and the box's current ink.
Fourche FourcheDe(const TBoite* b, int x, int y, uint8_t sorte) {
    const int h = b->Hauteur();
    return {x, y, h, y + h / 2, b->CouleurEncre(), PlumePourSigne(sorte, b->CouleurEncre())};
}

}  // namespace

// Both settings scale n, and the larger result wins. For n = 30 with formula size 12 and text size
// 14: parFormule = 62 / 3 = 20 and parTexte = 122 / 3 = 40, giving 40.
int TailleEchelle(int n) {
    const ReglagesPolices& p = ReglagesPolicesAffichage();
    const int parFormule = p.tailleFormule < 15 ? (2 * n + 2) / 3 : n;
    // Text sizes 10 to 12 leave n unchanged.
    const int parTexte = p.tailleTexte >= 13 ? (4 * n + 2) / 3 : p.tailleTexte < 10 ? (2 * n + 2) / 3 : n;
    return std::max(parFormule, parTexte);
}

// Its ascent and descent are both TailleEchelle(30), so the stroke at Haut() falls midway.
TBoiteEntreEssai::TBoiteEntreEssai(CleMagasin cle, int taillePolice, Couleur couleur)
    : TBoiteDessin(cle, taillePolice, couleur, 25, TailleEchelle(30), TailleEchelle(30)) {}

void TBoiteEntreEssai::TracerFigure(int x, int y, Canevas& cible) {
    // Spans the box's full 25-pixel width, from x to x + 24.
    cible.Polyligne({{x, y + Haut()}, {x + 24, y + Haut()}});
}

PlumeEquivalence PlumePourSigne(uint8_t sorte, Couleur encre) {
    const CouleursBoites& c = Couleurs();
    // Kinds 4 and 5 mark a step that is not well formed; 6 and 7 mark steps that are not
    // equivalent. Kinds 2 and 3 always keep the ink and no cross.
    const bool malForme = sorte == 4 || sorte == 5;
    const bool nonEquivalent = sorte == 6 || sorte == 7;
    Couleur plume = encre;
    // If the error colour is also the normal ink, a faulty mark would not show, so blue is used;
    // red plays the same role for the undefined colour.
    if (malForme && c.erreur == c.encre) plume = kBleu;
    if (nonEquivalent && c.indefini == c.encre) plume = kRouge;
    // The cross depends on the ink passed in. Kind 5 with ink c.erreur is crossed, and drawn in
    // blue when c.erreur equals c.encre.
    return {plume, (malForme && encre == c.erreur) || (nonEquivalent && encre == c.indefini)};
}

TBoiteDessinEquivalenceSimple::TBoiteDessinEquivalenceSimple(CleMagasin cle, int taillePolice, Couleur couleur,
                                                             uint8_t sorte)
    : TBoiteDessin(cle, taillePolice, couleur, 30, TailleEchelle(20), TailleEchelle(10)), sorte_(sorte) {}

void TBoiteDessinEquivalenceSimple::TracerFigure(int x, int y, Canevas& cible) {
    const CouleurTraitGardee garde(cible);
    const PlumeEquivalence plume = PlumePourSigne(sorte_, CouleurEncre());
    const int h = Hauteur();
    // Unlike the fork pieces, the whole simple mark, heads included, uses the pen colour.
    if (ALaFleche(sorte_)) PointeHaute(cible, plume.plume, x, y);
    // The lines leave 2 pixels at the top and 3 at the bottom. The heads' tips sit at y and y + h
    // - 1.
    Trait(cible, plume.plume, {x + 18, y + 2}, {x + 18, y + h - 3});
    Trait(cible, plume.plume, {x + 22, y + 2}, {x + 22, y + h - 3});
    if (ALaFleche(sorte_)) PointeBasse(cible, plume.plume, x, y + h - 1);
    if (plume.barre) Croix(cible, plume.plume, x, y + 6, y + h - 6);
}

TBoiteDessinEquivalenceDebut::TBoiteDessinEquivalenceDebut(CleMagasin cle, int taillePolice, Couleur couleur,
                                                           uint8_t sorte)
    : TBoiteDessinAjustableHorizontaleDebordante(cle, taillePolice, couleur, 30, TailleEchelle(30),
                                                 TailleEchelle(10), 0, 10),
      sorte_(sorte) {}

void TBoiteDessinEquivalenceDebut::TracerFigure(int x, int y, Canevas& cible) {
    const CouleurTraitGardee garde(cible);
    const Fourche f = FourcheDe(this, x, y, sorte_);
    const int w = Largeur();
    if (ALaFleche(sorte_)) PointeHaute(cible, f.encre, x, y);
    // The left line runs down to m + 2, where Basses continues it. The right line stops at m - 2
    // and turns right into the upper horizontal line.
    Trait(cible, f.encre, {x + 18, y + 2}, {x + 18, f.m + 2});
    Trait(cible, f.encre, {x + 22, y + 2}, {x + 22, f.m - 2});
    Trait(cible, f.encre, {x + 22, f.m - 2}, {x + w, f.m - 2});
    // The lower horizontal line starts at the right line's column, so the double line branches off
    // at 22.
    Trait(cible, f.encre, {x + 22, f.m + 2}, {x + w, f.m + 2});
    f.Basses(cible, {18, 22});
}

void TBoiteDessinEquivalenceIntermediaire::TracerFigure(int x, int y, Canevas& cible) {
    const CouleurTraitGardee garde(cible);
    const Fourche f = FourcheDe(this, x, y, sorte_);
    const int w = Largeur();
    // The upper line crosses the whole piece. The lower one breaks between 18 and 22 so the double
    // line below can pass through.
    Trait(cible, f.encre, {x, f.m - 2}, {x + w, f.m - 2});
    Trait(cible, f.encre, {x, f.m + 2}, {x + 18, f.m + 2});
    Trait(cible, f.encre, {x + 22, f.m + 2}, {x + w, f.m + 2});
    f.Basses(cible, {18, 22});
}

TBoiteDessinEquivalenceFin::TBoiteDessinEquivalenceFin(CleMagasin cle, int taillePolice, Couleur couleur,
                                                       uint8_t sorte)
    : TBoiteDessin(cle, taillePolice, couleur, 30, TailleEchelle(30), TailleEchelle(10)), sorte_(sorte) {}

void TBoiteDessinEquivalenceFin::TracerFigure(int x, int y, Canevas& cible) {
    const CouleurTraitGardee garde(cible);
    const Fourche f = FourcheDe(this, x, y, sorte_);
    // The lines coming from the left close here: the upper one ends at 22 and is joined to the
    // lower level by the short vertical at 22, while the lower one turns down at 18.
    Trait(cible, f.encre, {x, f.m - 2}, {x + 22, f.m - 2});
    Trait(cible, f.encre, {x, f.m + 2}, {x + 18, f.m + 2});
    Trait(cible, f.encre, {x + 22, f.m - 2}, {x + 22, f.m + 2});
    f.Basses(cible, {18, 22});
}

TBoiteDessinBasEquivalence::TBoiteDessinBasEquivalence(CleMagasin cle, int taillePolice, Couleur couleur,
                                                       uint8_t sorte)
    : TBoiteDessinAjustableVerticaleDebordanteTailleMin(cle, taillePolice, couleur, 30, TailleEchelle(5),
                                                        TailleEchelle(10), {0, 5, 5, 10}),
      sorte_(sorte) {}

void TBoiteDessinBasEquivalence::TracerFigure(int x, int y, Canevas& cible) {
    const CouleurTraitGardee garde(cible);
    const Couleur encre = CouleurEncre();
    const int h = Hauteur();
    Trait(cible, encre, {x + 18, y - 3}, {x + 18, y + h - 3});
    Trait(cible, encre, {x + 22, y - 3}, {x + 22, y + h - 3});
    // This piece is drawn in its ink alone, with no cross.
    if (ALaFleche(sorte_)) PointeBasse(cible, encre, x, y + h - 1);
}

TBoiteBouton::TBoiteBouton(CleMagasin cle, int taillePolice, Couleur couleur, int largeur, int haut, int bas,
                           std::string legende)
    : TBoiteDessin(cle, taillePolice, couleur, largeur, haut, bas), legende_(std::move(legende)) {}

void TBoiteBouton::TracerFigure(int x, int y, Canevas& cible) {
    // While buttons are inhibited the box stays blank, though it keeps its size.
    if (LEditeur().boutonsInhibes) return;
    // Font, pen and brush are saved here and restored at the end; nothing returns between the two.
    const Canevas::Fonte police = cible.police;
    const Canevas::Trait trait = cible.trait;
    const Couleur pinceau = cible.pinceau;
    const CouleursBoites& c = Couleurs();
    const int w = Largeur();
    const int h = Hauteur();
    cible.pinceau = c.faceBouton;
    // The face is filled inside the 1-pixel outer border.
    cible.Remplir(x + 1, y + 1, x + w - 1, y + h - 1);
    // Edges are drawn with a default pen, whatever thickness the caller had set.
    cible.trait = {};
    // Light on the top and left edges, shadow on the bottom and right ones,
    // each an outer and an inner line.
    Trait(cible, c.lumiereBouton, {x, y + h - 1}, {x, y});
    Trait(cible, c.lumiereBouton, {x, y}, {x + w - 1, y});
    Trait(cible, c.lumiereBouton, {x + 1, y + h - 2}, {x + 1, y + 1});
    Trait(cible, c.lumiereBouton, {x + 1, y + 1}, {x + w - 2, y + 1});
    Trait(cible, c.ombreForteBouton, {x, y + h - 1}, {x + w - 1, y + h - 1});
    Trait(cible, c.ombreForteBouton, {x + w - 1, y + h - 1}, {x + w - 1, y - 1});
    Trait(cible, c.ombreBouton, {x + 1, y + h - 2}, {x + w - 2, y + h - 2});
    Trait(cible, c.ombreBouton, {x + w - 2, y + h - 2}, {x + w - 2, y});
    // The caption always uses the text font at the text size, plain and black, whatever the box's
    // own size and ink.
    cible.police.role = RolePolice::texte;
    cible.police.taille = ReglagesPolicesAffichage().tailleTexte;
    cible.police.style = 0;
    cible.police.couleur = kNoir;
    const int lw = cible.LargeurTexte(legende_);
    const int lh = cible.HauteurTexte(legende_);
    // Centres the caption within the face inset 2 pixels on each side. With w = 80 and lw = 40, it
    // starts at x + 18 + 2 = x + 20.
    cible.EcrireTexte(x + (w - lw - 4) / 2 + 2, y + (h - lh - 4) / 2 + 2, legende_);
    cible.police = police;
    cible.trait = trait;
    cible.pinceau = pinceau;
}

TBoiteTexteMixteSection::TBoiteTexteMixteSection(CleMagasin cle, int taillePolice, Couleur couleur, int largeur,
                                                 int bas, int section)
    : TBoiteDessin(cle, taillePolice, couleur, largeur, 0, bas), section_(section) {}

void TBoiteTexteMixteTexteSection::TracerFigure(int x, int y, Canevas& cible) {
    const EtatEditeur& editeur = LEditeur();
    const auto section = static_cast<std::size_t>(Section());
    // Nothing is drawn without a banner, for a section beyond the table, or for a negative entry.
    // A negative section becomes a huge size_t after the cast and fails the size test.
    if (editeur.banniere == nullptr || section >= editeur.hautsBandes.size() || editeur.hautsBandes[section] < 0)
        return;
    // Copies a strip of this box's width and height from the banner, starting at column 0 on the
    // section's recorded row, to (x, y).
    cible.Copier(*editeur.banniere, 0, editeur.hautsBandes[section], Largeur(), Hauteur(), x, y);
}

}  // namespace quorvin
