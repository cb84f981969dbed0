// The editor's layers and the geometry of positions in a box tree: the
// argument maps, hit tests, glyph clicks and the nearest position.
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "display/Affichage.h"
#include "display/Calques.h"
#include "display/Canevas.h"
#include "display/EtatEditeur.h"
#include "display/MagasinBoites.h"
#include "display/UBoiteChaine.h"
#include "display/UBoiteDessin.h"
#include "display/UBoites.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/display/AffichagePret.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin::test {

namespace {

// Reads a position in list notation, such as "(1 1 derriere)".
Alo* P(std::string_view position) { return LireTexte(position); }

// PlaceArgument stores 0 in haut and the full height in bas, because positions report only a top
// and a height.
struct Rect {
    int x, y, largeur, haut, bas;
    bool operator==(const Rect&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.x << "," << r.y << ") " << r.largeur << " x " << r.haut << " + " << r.bas;
}

// Where the inner box of a layer stands and its size.
Rect Interieur(TBoite* calque) {
    // A layer is a container whose child 0 is the marked box, offset by the container's left and
    // top margins.
    auto* conteneur = dynamic_cast<TBoiteConteneur*>(calque);
    if (conteneur == nullptr) throw std::logic_error("not a layer");
    const TBoite* b = conteneur->Fille(0);
    return {conteneur->MargesConteneur().gauche, conteneur->MargesConteneur().haut, b->Largeur(), b->Haut(),
            b->Bas()};
}

Rect PlaceArgument(TBoite* racine, std::string_view position) {
    Alo* p = P(position);
    // The same position gives the x, y, width and height of the argument, relative to an origin of
    // 0.
    return {racine->AbscissePosition(p, 0), racine->OrdonneePosition(p, 0), racine->LargeurPosition(p), 0,
            racine->HauteurPosition(p)};
}

class Calques : public TestAffichage {};

TEST_F(Calques, LeCurseurEntoureLaBoiteAtteinte) {
    TBoite* racine = Boites(R"((F "a" "+" (fraction "b" "c")))");
    // A layer context must exist, or the layer calls throw "Calque=nil".
    ContexteCalques contexte(racine, nullptr);
    const Rect c = PlaceArgument(racine, "(1 1)");
    TBoite* calque = racine->CalqueCurseur(P("(1 1 derriere)"), 0, 0);
    // Argument indices skip the operator boxes. (1 1) is the fraction's second argument, "c",
    // which is child 2 of the fraction box after "b" and the bar. The cursor's box is 2 pixels
    // larger on every side.
    EXPECT_EQ(Interieur(calque), (Rect{c.x - 2, c.y - 2, c.largeur + 4, racine->Fille(2)->Fille(2)->Haut() + 2,
                                       racine->Fille(2)->Fille(2)->Bas() + 2}));
    EXPECT_EQ(calque->Largeur(), racine->Largeur()) << "as large as the root";
    EXPECT_EQ(calque->Haut(), racine->Haut());
    EXPECT_EQ(calque->Bas(), racine->Bas());
    EXPECT_EQ(static_cast<TBoiteCurseur*>(calque->Fille(0))->Sorte(), sym::derriere);
    EXPECT_EQ(calque->CouleurEncre(), Couleurs().surlignage);
    EXPECT_EQ(calque->TaillePolice(), 18);
}

TEST_F(Calques, UnCalqueExistantEstRefaitSurPlace) {
    TBoite* racine = Boites(R"((F "a" "+" "b"))");
    auto* pile = NouvelleBoite<TBoitesSuperposees>(18, kNoir);
    ContexteCalques contexte(racine, pile);
    TBoite* premier = racine->CalqueCurseur(P("(0 devant)"), 0, 0);
    pile->PoserCalque(sym::CalqueSimpleCurseur, premier);
    TBoite* interieur = premier->Fille(0);
    // With the first layer already placed in the stack, the second call reuses that box and its
    // inner child, and only moves them.
    TBoite* second = racine->CalqueCurseur(P("(1 derriere)"), 0, 0);
    EXPECT_EQ(second, premier);
    EXPECT_EQ(second->Fille(0), interieur);
    EXPECT_EQ(Interieur(second).x, racine->AbscissePosition(P("(1)"), 0) - 2);
    pile->PoserCalque(sym::CalqueSimpleCurseur, second);
    // Placing the same layer class again replaces the entry instead of adding one.
    EXPECT_EQ(pile->NombreFilles(), 1);
    EXPECT_NE(racine->CalqueSelection(P("(0)"), 0, 0), premier) << "another class, another layer";
}

TEST_F(Calques, SansEditeurPasDeCalque) {
    TBoite* racine = Boites(R"("x")");
    try {
        racine->CalqueCurseur(P("(devant)"), 0, 0);
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "Calque=nil");
    }
}

TEST_F(Calques, LaSelection) {
    TBoite* racine = Boites(R"((F "a" "+" (fraction "b" "c") "+" "d"))");
    ContexteCalques contexte(racine, nullptr);
    const Rect b = PlaceArgument(racine, "(1 0)");
    EXPECT_EQ(Interieur(racine->CalqueSelection(P("(1 0)"), 0, 0)),
              (Rect{b.x - 2, b.y - 2, b.largeur + 4, racine->Fille(2)->Fille(0)->Haut() + 2,
                    racine->Fille(2)->Fille(0)->Bas() + 2}));
    // A null position selects the whole root, widened by 2 on each side.
    EXPECT_EQ(Interieur(racine->CalqueSelection(nullptr, 0, 0)).largeur, racine->Largeur() + 4) << "the whole";
    // Nothing, a place inside a leaf and an argument that does not exist all give the shared empty
    // blank instead of a layer.
    EXPECT_EQ(racine->CalqueSelection(sym::rien, 0, 0), BlancVide());
    EXPECT_EQ(racine->CalqueSelection(P("(1 0 2)"), 0, 0), BlancVide()) << "inside a leaf";
    EXPECT_EQ(racine->CalqueSelection(P("(7)"), 0, 0), BlancVide()) << "no such argument";
    auto* placee = static_cast<TBoiteCache*>(racine->CalqueSelection(P("(0)"), 0, 0)->Fille(0));
    EXPECT_TRUE(placee->place);
}

TEST_F(Calques, PlusieursArgumentsUnSurlignageParSuite) {
    TBoite* racine = Boites(R"((F "a" "+" "b" "+" "c" "+" "d"))");
    ContexteCalques contexte(racine, nullptr);
    struct Cas {
        const char* position;
        int surlignages;
    };
    // Each unbroken run of consecutive arguments gets one highlight. 0, 2, 3 makes two runs, 0 to
    // 3 makes one, and 1, 3 makes two.
    for (const Cas& c : {Cas{"((m 0 2 3))", 2}, Cas{"((m 0 1 2 3))", 1}, Cas{"((m 1 3))", 2}}) {
        auto* pile = dynamic_cast<TBoitesSuperposees*>(racine->CalqueSelection(P(c.position), 0, 0));
        ASSERT_NE(pile, nullptr) << c.position;
        EXPECT_EQ(pile->NombreFilles(), c.surlignages) << c.position;
    }
    auto* pile = static_cast<TBoitesSuperposees*>(racine->CalqueSelection(P("((m 2 3))"), 0, 0));
    const Rect c = PlaceArgument(racine, "(2)");
    const Rect d = PlaceArgument(racine, "(3)");
    const Rect r = Interieur(pile->Fille(0));
    EXPECT_EQ(r.x, c.x - 2);
    // The highlight spans from the left of argument 2 to the right of argument 3, extended by 2
    // pixels on both sides.
    EXPECT_EQ(r.largeur, d.x + d.largeur - c.x + 4) << "the run's bounding rectangle, 2 out";
}

TEST_F(Calques, LeContourDUneEtape) {
    TBoite* racine = Boites(R"((F (KE 9 9 9 9 (F "x" "=" "2")) (E 1 (titre "T") (F (KE 4 4 4 4 "y") "z"))))");
    ContexteCalques contexte(racine, nullptr);
    TBoite* cadre = racine->Fille(0);
    const Rect r = Interieur(racine->CalqueContourEtape(P("(0)"), 0, 0));
    // The outline sits 2 pixels inside the frame. Its top is the root's ascent minus the frame's
    // ascent, plus 2, which puts the frame's baseline on the root's.
    EXPECT_EQ(r, (Rect{2, racine->Haut() - cadre->Haut() + 2, cadre->Largeur() - 4, cadre->Haut() - 2,
                       cadre->Bas() - 2}));
    // A stack goes on into the first child of its second child.
    TBoite* pile = racine->Fille(1);
    int px = 0;
    int py = 0;
    // Gives the offset of child 1 inside the root. The stack's outline is measured from there.
    static_cast<TBoites*>(racine)->DecalageFille(1, px, py);
    const Rect s = Interieur(racine->CalqueContourEtape(P("(1)"), 0, 0));
    EXPECT_EQ(s.x, px + 2);
    // The outline starts below the stack's first child, which is the title.
    EXPECT_EQ(s.y, py + pile->Fille(0)->Hauteur() + 2);
    EXPECT_EQ(racine->CalqueContourEtape(P("(0 0)"), 0, 0), nullptr) << "not a step";
    // A box showing a step goes on into its first child.
    auto* etape = static_cast<TBoites*>(Boites(R"((F (K 3 3 3 3 "w") "v"))"));
    etape->SetExpressionRepresentee(E(sym::etape, {V("calque_etape")}));
    ContexteCalques autre(etape, nullptr);
    EXPECT_NE(etape->CalqueContourEtape(nullptr, 0, 0), nullptr);
}

TEST_F(Calques, UnCurseurAuCoinSuperieurGaucheEstDessine) {
    // The cursor's layer box falls at (0, 0) when its target stands at (2, 2).
    TBoite* racine = Boites(R"((K 2 0 2 0 "x"))");
    ContexteCalques contexte(racine, nullptr);
    TBoite* calque = racine->CalqueCurseur(P("(0 devant)"), 0, 0);
    // ASSERT is used because the pixel check below is meaningful only at the canvas's top-left
    // corner.
    ASSERT_EQ(Interieur(calque).x, 0);
    ASSERT_EQ(Interieur(calque).y, 0);
    calque->Fille(0)->SetCouleurEncre(kNoir);
    Canevas c(racine->Largeur() + 4, racine->Hauteur() + 4);
    calque->Dessiner(c, 0, 0);
    bool encre = false;
    // Only column 1 is scanned, which is where the stem is expected when the layer is drawn at (0,
    // 0).
    for (int y = 0; y < c.Hauteur(); ++y) encre = encre || c.Pixel(1, y) == kNoir;
    EXPECT_TRUE(encre) << "the stem of the I-beam";
    EXPECT_EQ(LEditeur().boiteCurseur, calque->Fille(0));
    // A cursor no layer placed is not drawn, wherever it stands.
    auto* seul = NouvelleBoite<TBoiteCurseur>(18, kNoir);
    Canevas d(20, 20);
    seul->Dessiner(d, 5, 5);
    // A cursor that no layer placed is not drawn, so every pixel must stay white.
    for (int y = 0; y < d.Hauteur(); ++y)
        for (int x = 0; x < d.Largeur(); ++x) ASSERT_EQ(d.Pixel(x, y), kBlanc);
}

TEST_F(Calques, UnCurseurDansUnNombre) {
    TBoite* racine = Boites(R"((F "x" "+" "572"))");
    ContexteCalques contexte(racine, nullptr);
    auto* nombre = static_cast<TBoiteChaine*>(racine->Fille(2));
    const int x = racine->AbscissePosition(P("(1)"), 0);
    // (1 1 devant) is character 1 of the number "572", argument 1. In front uses the gap before
    // character 1 and behind uses the gap before character 2, each minus the 2-pixel border.
    EXPECT_EQ(Interieur(racine->CalqueCurseur(P("(1 1 devant)"), 0, 0)).x, x + nombre->AbscisseEcart(1) - 2);
    EXPECT_EQ(Interieur(racine->CalqueCurseur(P("(1 1 derriere)"), 0, 0)).x, x + nombre->AbscisseEcart(2) - 2);
}

TEST_F(Calques, LaGeometrieDesPositions) {
    TBoite* racine = Boites(R"((F "a" "+" (fraction "b" (F "c" "+" "d"))))");
    auto* rangee = static_cast<TBoites*>(racine);
    int dx = 0;
    int dy = 0;
    // Argument 1 is child 2, because "+" sits at child 1. dx and dy receive its offset.
    TBoite* d = rangee->BoiteArgument(1, dx, dy);
    ASSERT_EQ(d, racine->Fille(2));
    const Rect fraction = PlaceArgument(racine, "(1)");
    EXPECT_EQ(fraction, (Rect{dx, dy, d->Largeur(), 0, d->Hauteur()}));
    // Behind the whole expression adds its width to the given origin. In front and the operator
    // position return the origin unchanged.
    EXPECT_EQ(racine->AbscissePosition(P("(derriere)"), 5), 5 + racine->Largeur());
    EXPECT_EQ(racine->AbscissePosition(P("(devant)"), 5), 5);
    EXPECT_EQ(racine->OrdonneePosition(P("(operateur)"), 3), 3);
    int x = 0;
    int y = 0;
    // The corner of a leaf is returned together with its top-left position, shifted by the origin
    // (10, 20).
    TBoite* coin = racine->CoinPosition(P("(1 1 1 derriere)"), 10, x, y, 20);
    EXPECT_EQ(static_cast<TBoiteChaine*>(coin)->Texte(), "d");
    EXPECT_EQ(x, 10 + racine->AbscissePosition(P("(1 1 1)"), 0)) << "a leaf's corner is its top-left corner";
    EXPECT_EQ(y, 20 + racine->OrdonneePosition(P("(1 1 1)"), 0));
    // A row with two arguments has no argument 5.
    EXPECT_EQ(rangee->BoiteArgument(5, dx, dy), nullptr);
}

TEST_F(Calques, BoiteEnPointDescendDansLesConteneurs) {
    TBoite* racine = Boites(R"((F "a" "+" (fraction "b" "cdefgh")))");
    const Rect b = PlaceArgument(racine, "(1 0)");
    TBoite* bBoite = racine->Fille(2)->Fille(0);
    EXPECT_EQ(racine->BoiteEnPoint(b.x + 1, b.y + 1), bBoite);
    EXPECT_EQ(racine->BoiteEnPoint(racine->Largeur() + 1, 0), nullptr);
    const Rect f = PlaceArgument(racine, "(1)");
    // A point in the fraction's area that misses both terms hits the fraction box itself.
    EXPECT_EQ(racine->BoiteEnPoint(f.x + 1, f.y + 1), racine->Fille(2)) << "the empty corner of the fraction";
}

TEST_F(Calques, UnClicSurUneParenthese) {
    auto* rangee = static_cast<TBoites*>(Boites(R"((F ouvrante "xyz" fermante))"));
    TBoite* ouvrante = rangee->Fille(0);
    const int y = rangee->Haut();
    // Within a parenthesis, a click near its outer edge gives a position in front of or behind the
    // whole row. A click near its inner edge gives a position in front of or behind argument 0.
    EXPECT_EQ(Texte(rangee->PositionGlyphe(2, y)), "(devant)");
    EXPECT_EQ(Texte(rangee->PositionGlyphe(ouvrante->Largeur() - 2, y)), "(0 devant)");
    const int fin = rangee->Largeur();
    EXPECT_EQ(Texte(rangee->PositionGlyphe(fin - 2, y)), "(derriere)");
    EXPECT_EQ(Texte(rangee->PositionGlyphe(fin - 10, y)), "(0 derriere)");
    EXPECT_EQ(rangee->PositionGlyphe(20, y), sym::rien) << "the text is no glyph";
    LEditeur().selectionSouris = true;
    // With mouse selection on, the same inner-edge click falls back to a position in front of the
    // whole row.
    EXPECT_EQ(Texte(rangee->PositionGlyphe(ouvrante->Largeur() - 2, y)), "(devant)");
    LEditeur().selectionSouris = false;
}

TEST_F(Calques, LaPositionLaPlusProche) {
    auto* rangee = static_cast<TBoites*>(Boites(R"((F "a" (blanc 10 3 3) "b"))"));
    rangee->SetExpressionRepresentee(E(op::plus, {V("proche_a"), V("proche_b")}));
    // The midpoint of the 10-wide blank is equally far from "a" and "b".
    const int milieu = rangee->Fille(0)->Largeur() + 5;
    EXPECT_EQ(Texte(rangee->PositionLaPlusProche(milieu, rangee->Haut())), "(1 devant)")
        << "at the same distance the later argument wins";
    EXPECT_EQ(Texte(rangee->PositionLaPlusProche(1, rangee->Haut())), "(0 devant)");
    EXPECT_EQ(Texte(rangee->PositionLaPlusProche(rangee->Largeur() + 30, rangee->Haut())), "(1 derriere)");
    auto* sansExpression = static_cast<TBoites*>(Boites(R"((F "a" "b"))"));
    // Without a represented expression, only the position in front of the whole is offered.
    EXPECT_EQ(Texte(sansExpression->PositionLaPlusProche(1, 1)), "(devant)");
}

TEST_F(Calques, LesPremieresFillesDesEtapes) {
    auto* rangee = static_cast<TBoites*>(Boites(R"((F (F "x" "y") "+" (F "z" "w")))"));
    rangee->Fille(0)->SetExpressionRepresentee(E(sym::etape, {V("fille_1")}));
    rangee->Fille(2)->SetExpressionRepresentee(E(sym::etape, {V("fille_2")}));
    // Collects the first child of each child whose expression is a step, in order. The "+" in
    // between is skipped.
    liste* filles = rangee->PremieresFillesEtapes();
    ASSERT_EQ(Longueur(filles), 2);
    EXPECT_EQ(Premier(filles), rangee->Fille(0)->Fille(0));
    EXPECT_EQ(Second(filles), rangee->Fille(2)->Fille(0));
}

}  // namespace

}  // namespace quorvin::test
