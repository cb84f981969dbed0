// Layout: the sizes and baselines of every arrangement, the adjustment of
// drawn boxes to their container, and where children are drawn.
#include <gtest/gtest.h>

#include "core/SymbolesPredefinis.h"
#include "display/Affichage.h"
#include "display/Canevas.h"
#include "display/MagasinBoites.h"
#include "display/UBoiteDessinMathematique.h"
#include "display/UBoites.h"
#include "tests/display/AffichagePret.h"

namespace quorvin::test {

namespace {

// This makes a blank box with the given width, height above the baseline and depth below it.
TBoite* Bloc(int largeur, int haut, int bas) { return NouvelleBoite<TBoiteDessinBlanc>(18, kNoir, largeur, haut, bas); }

// Where each child of a container is drawn, from its origin.
std::vector<std::pair<int, int>> Places(TBoites* b) {
    std::vector<std::pair<int, int>> places;
    for (int i = 0; i < b->NombreFilles(); ++i) {
        int dx = 0;
        int dy = 0;
        b->DecalageFille(i, dx, dy);
        places.emplace_back(dx, dy);
    }
    return places;
}

using Places_ = std::vector<std::pair<int, int>>;

class Disposition : public TestAffichage {};

TEST_F(Disposition, UneRangeeAligneSesFillesSurLaLigneDeBase) {
    auto* rangee = NouvelleBoite<TBoitesFilees>(18, kNoir);
    rangee->AjouterFille(Bloc(10, 5, 2));
    rangee->AjouterFille(Bloc(7, 9, 1));
    rangee->AjouterFille(Bloc(3, 2, 6));
    // The width is 10 + 7 + 3 = 20. Above the baseline the row takes the largest height, 9, and
    // below it the largest depth, 6.
    EXPECT_EQ(TailleDe(rangee), (Taille{20, 9, 6}));
    // Each child is drawn 9 minus its own height down from the top: 4, 0 and 7. Across, the
    // children are laid edge to edge at 0, 10 and 17.
    EXPECT_EQ(Places(rangee), (Places_{{0, 4}, {10, 0}, {17, 7}}));
    rangee->Actualiser();
    EXPECT_EQ(TailleDe(rangee), (Taille{20, 9, 6})) << "laid out again from nothing";
}

TEST_F(Disposition, UneBarreDansUneRangeeRecoitDeuxEnHautEtEnBas) {
    auto* rangee = NouvelleBoite<TBoitesFilees>(18, kNoir);
    rangee->AjouterFille(NouvelleBoite<TBoiteFraction>(18, kNoir));
    EXPECT_EQ(TailleDe(rangee), (Taille{3 + 18, 2, 2})) << "the bar counts 2 up and 2 down, then overhangs";
    rangee->AjouterFille(Bloc(10, 1, 1));
    // A block 1 up and 1 down leaves the bar's 2 and 2 unchanged.
    EXPECT_EQ(rangee->Haut(), 2);
    EXPECT_EQ(rangee->Bas(), 2);
}

TEST_F(Disposition, UnePileAvecLaLigneDeBase1) {
    auto* pile = NouvelleBoite<TBoitesEmpilees>(18, kNoir, 1,
                                                std::initializer_list<TBoite*>{Bloc(8, 6, 4), Bloc(12, 7, 5),
                                                                               Bloc(5, 4, 5)});
    // Child 1 is the baseline line, so the height above is child 0's full 10 plus child 1's 7. The
    // depth below is child 1's 5 plus child 2's full 9.
    EXPECT_EQ(TailleDe(pile), (Taille{12, 10 + 7, 5 + 9}));
    EXPECT_TRUE(pile->Construite());
    // Each line starts where the previous one ends: 0, then 10, then 10 + 12 = 22.
    EXPECT_EQ(Places(pile), (Places_{{0, 0}, {0, 10}, {0, 22}}));
}

TEST_F(Disposition, UnePileCentreePlaceUnEnfantDe10A10DansUneLargeurDe31) {
    auto* pile = NouvelleBoite<TBoitesEmpileesCentrees>(18, kNoir, 0,
                                                        std::initializer_list<TBoite*>{Bloc(31, 3, 3), Bloc(10, 3, 3)});
    EXPECT_EQ(pile->Largeur(), 31);
    // (31 - 10) / 2 is 10.5, and the child is placed at 10.
    EXPECT_EQ(Places(pile)[1].first, 10);
}

TEST_F(Disposition, UneFractionDeborde) {
    // Numerator 40 wide, denominator 25: the stack is 58 wide and the bar
    // takes it all.
    TBoite* barre = NouvelleBoite<TBoiteFraction>(18, kNoir);
    auto* fraction = NouvelleBoite<TBoitesEmpileesCentreesMultiLignesHorizontales>(
        18, kNoir, 1, std::initializer_list<TBoite*>{Bloc(40, 6, 4), barre, Bloc(25, 6, 4)});
    // The bar spans 7 rows from y 10, giving 4 above the baseline and 3 below. So the stack is 10
    // + 4 above and 3 + 10 below.
    EXPECT_EQ(TailleDe(fraction), (Taille{58, 10 + 4, 3 + 10}));
    EXPECT_EQ(barre->Largeur(), 58);
    // The numerator is centred at (58 - 40) / 2 = 9. The denominator is placed at 9 + (40 - 25) /
    // 2, which falls to 16.
    EXPECT_EQ(Places(fraction), (Places_{{9, 0}, {0, 10}, {16, 17}}));
    Canevas c(70, 40);
    fraction->Dessiner(c, 0, 0);
    // The bar line is drawn on row 13 from x 2 up to 56 exclusive, leaving two columns clear at
    // each end of the 58.
    EXPECT_EQ(c.Pixel(2, 13), kNoir) << "the bar is on the axis, from 2";
    EXPECT_EQ(c.Pixel(55, 13), kNoir);
    EXPECT_EQ(c.Pixel(56, 13), kBlanc) << "to 56, excluded";
    EXPECT_EQ(c.Pixel(1, 13), kBlanc);
}

TEST_F(Disposition, UnePileQuiNEstPasCentreeDecaleSesLignesDuDebordGauche) {
    TBoite* barre = NouvelleBoite<TBoiteFraction>(18, kNoir);
    auto* pile = NouvelleBoite<TBoitesEmpilees>(18, kNoir, 1,
                                                std::initializer_list<TBoite*>{Bloc(20, 3, 3), barre, Bloc(10, 3, 3)});
    // The rows are shifted right by the bar's left overhang of 9, while the bar itself starts at
    // 0.
    EXPECT_EQ(pile->RetraitGauche(), 9);
    EXPECT_EQ(Places(pile), (Places_{{9, 0}, {0, 6}, {9, 13}}));
}

TEST_F(Disposition, LesParenthesesGrandissentLaRangee) {
    // A content of height 10 on each side of the axis: 4 more above and
    // below, and at least 2f/3 each side.
    struct Cas {
        int taille, haut, bas;
        Taille attendue;
    };
    // Each side takes the larger of content plus 4 and 2f/3. At size 12, 14 beats 8 on both sides.
    // At size 30, 20 beats 14. With 2 above and 9 below at size 12, the results are 8 and 13.
    for (const Cas& c : {Cas{12, 10, 10, {12 + 20 + 12, 14, 14}}, Cas{30, 10, 10, {44, 20, 20}},
                         Cas{12, 2, 9, {44, 8, 13}}}) {
        auto* rangee = NouvelleBoite<TBoitesFilees>(c.taille, kNoir);
        TBoite* ouvrante = NouvelleBoite<TBoiteParentheseOuvrante>(c.taille, kNoir);
        TBoite* fermante = NouvelleBoite<TBoiteParentheseFermante>(c.taille, kNoir);
        rangee->AjouterFille(ouvrante);
        rangee->AjouterFille(Bloc(20, c.haut, c.bas));
        rangee->AjouterFille(fermante);
        rangee->Actualiser();
        EXPECT_EQ(TailleDe(rangee), c.attendue) << c.taille;
        // Each parenthesis is 12 wide in all three cases.
        EXPECT_EQ(TailleDe(ouvrante), (Taille{12, c.attendue.haut, c.attendue.bas}));
        EXPECT_EQ(TailleDe(fermante), TailleDe(ouvrante)) << "the closing one takes the enlarged height";
    }
}

TEST_F(Disposition, AjouterFilleAjusteAvecLaTailleDAvant) {
    auto* rangee = NouvelleBoite<TBoitesFilees>(18, kNoir);
    rangee->AjouterFille(Bloc(10, 8, 6));
    TBoite* fermante = NouvelleBoite<TBoiteParentheseFermante>(18, kNoir);
    rangee->AjouterFille(fermante);
    // Added without Actualiser, the parenthesis takes only the row's current 8 and 6, without the
    // extra 4 seen after a full layout.
    EXPECT_EQ(TailleDe(fermante), (Taille{12, 8, 6}));
    EXPECT_EQ(TailleDe(rangee), (Taille{22, 8, 6}));
}

TEST_F(Disposition, LesAjustementsVerticaux) {
    struct Cas {
        const char* nom;
        TBoite* boite;
        Taille rangee;
    };
    const auto ajuster = [](TBoite* b) {
        auto* rangee = NouvelleBoite<TBoitesFilees>(18, kNoir);
        rangee->AjouterFille(Bloc(10, 8, 6));
        rangee->AjouterFille(b);
        rangee->Actualiser();
        return TailleDe(rangee);
    };
    TBoite* verticale = NouvelleBoite<TBoiteDessinAjustableVerticaleDebordante>(18, kNoir, 3, 2, 2, 5, 1);
    // The drawn box rises past the row's 8 and 6 to 13 and 7, and the row takes that height.
    EXPECT_EQ(ajuster(verticale), (Taille{13, 13, 7}));
    EXPECT_EQ(TailleDe(verticale), (Taille{3, 13, 7}));
    TBoite* minimum = NouvelleBoite<TBoiteDessinAjustableVerticaleDebordanteTailleMin>(
        18, kNoir, 3, 2, 2, TBoiteDessinAjustableVerticaleDebordanteTailleMin::Minimum{1, 20, 2, 3});
    EXPECT_EQ(ajuster(minimum), (Taille{13, 20, 8}));
    TBoite* racine = NouvelleBoite<TBoiteDebutRacine>(18, kNoir);
    // The tick's width comes from the row's height of 14: 14 / 5 + 2 is 4, so the row becomes 14
    // wide.
    EXPECT_EQ(ajuster(racine), (Taille{10 + 14 / 5 + 2, 8, 6})) << "the row widens with the tick";
}

TEST_F(Disposition, LesCalquesSontSuperposesAUneOrigine) {
    auto* pile = NouvelleBoite<TBoitesSuperposees>(18, kNoir);
    pile->PoserCalque(sym::CalqueSimpleCurseur, Bloc(10, 3, 9));
    pile->PoserCalque(sym::CalqueSimpleContourEtape, Bloc(30, 8, 1));
    pile->Actualiser();
    // The layers share one baseline. The stack takes the largest width and the largest extent on
    // each side.
    EXPECT_EQ(TailleDe(pile), (Taille{30, 8, 9}));
    // The layer 8 high above the baseline is drawn at y 0, and the one 3 high at y 8 - 3 = 5.
    EXPECT_EQ(Places(pile), (Places_{{0, 0}, {0, 5}})) << "the last named stands in front";
    TBoite* autre = Bloc(1, 1, 1);
    pile->PoserCalque(sym::CalqueSimpleCurseur, autre);
    EXPECT_EQ(pile->Calque(sym::CalqueSimpleCurseur), autre);
    EXPECT_EQ(pile->NombreFilles(), 2) << "replaced in place";
    pile->RetirerCalque(sym::CalqueSimpleContourEtape);
    // Removing a layer that is absent changes nothing, so only the first removal lowers the count.
    pile->RetirerCalque(sym::CalqueComplexeFondBleuSelection);
    EXPECT_EQ(pile->NombreFilles(), 1);
    EXPECT_EQ(pile->Calque(sym::CalqueSimpleContourEtape), nullptr);
}

TEST_F(Disposition, LesConteneursEtLeursMarges) {
    const Marges marges{2, 3, 4, 5};
    auto* simple = NouvelleBoite<TBoiteConteneur>(18, kNoir, marges, Bloc(10, 6, 2));
    // The width is 10 plus margins 2 and 3, the height above is 6 + 4, and the depth below is 2 +
    // 5. The child is drawn at the left and top margins, (2,4).
    EXPECT_EQ(TailleDe(simple), (Taille{15, 10, 7}));
    EXPECT_EQ(Places(simple), (Places_{{2, 4}}));
    auto* surBase = NouvelleBoite<TBoiteConteneur>(18, kNoir, marges, Bloc(10, 6, 2));
    surBase->PoserSurBase(3);
    // With the baseline put 3 above the bottom, the depth becomes 3 and the height above is the
    // full 4 + 5 + 8 minus 3.
    EXPECT_EQ(TailleDe(surBase), (Taille{15, 4 + 5 + 8 - 3, 3}));
    auto* vide = NouvelleBoite<TBoiteConteneur>(18, kNoir, Marges{}, nullptr);
    vide->Redimensionner(40, 20, 10, 5, 6, nullptr);
    EXPECT_EQ(TailleDe(vide), (Taille{40, 20, 10}));
    // With no child given, the container holds the blank returned by BlancVide.
    EXPECT_EQ(vide->Fille(0), BlancVide());
    EXPECT_EQ(vide->MargesConteneur().droite, 40 - 4 - 5);
    EXPECT_EQ(vide->MargesConteneur().bas, 30 - 6 - 6);
}

TEST_F(Disposition, UnConteneurRepartitSaNouvelleHauteur) {
    struct Cas {
        const char* nom;
        int haut, bas;
        Taille attendue;
    };
    // The child is 16 high, the margins 1 all round: 18 to share.
    for (const Cas& c : {Cas{"rien", 0, 0, {12, 11, 7}}, Cas{"haut seul", 9, 0, {12, 18, 0}},
                         Cas{"bas seul", 0, 9, {12, 0, 18}}, Cas{"les deux", 6, 3, {12, 12, 6}}}) {
        auto* conteneur = NouvelleBoite<TBoiteConteneur>(18, kNoir, Marges{1, 1, 1, 1}, Bloc(10, 10, 6));
        // The child is 16 high and the margins add 2, for 18 in all. Set heights share out those
        // 18 in proportion, so 6 and 3 give 12 and 6, and a single set height takes all 18. When
        // both are 0, the container keeps the child's own 11 and 7.
        conteneur->SetHaut(c.haut);
        conteneur->SetBas(c.bas);
        conteneur->Actualiser();
        EXPECT_EQ(TailleDe(conteneur), c.attendue) << c.nom;
    }
}

TEST_F(Disposition, UnCadreEntoureSonEnfant) {
    auto* cadre = NouvelleBoite<TBoiteConteneurEncadre>(18, kNoir, Marges{4, 4, 4, 4}, Bloc(10, 5, 5));
    Canevas c(30, 30);
    cadre->Dessiner(c, 0, 0);
    // The box is 10 + 4 + 4 = 18 each way. Ink at (1,1) and (16,17), with none at (0,0) or
    // (17,10), places the frame just inside its edges.
    EXPECT_EQ(c.Pixel(1, 1), kNoir);
    EXPECT_EQ(c.Pixel(16, 17), kNoir);
    EXPECT_EQ(c.Pixel(0, 0), kBlanc);
    EXPECT_EQ(c.Pixel(17, 10), kBlanc);
}

}  // namespace

}  // namespace quorvin::test
