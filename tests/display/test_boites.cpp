// The box model: hit tests, the operations that must be overridden, the
// represented expression, and the lifetime of boxes as counted values.
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "display/Affichage.h"
#include "display/Canevas.h"
#include "display/MagasinBoites.h"
#include "display/UBoiteChaine.h"
#include "display/UBoiteDessin.h"
#include "display/UBoites.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/display/AffichagePret.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin::test {

namespace {

// A blank drawing box of the given width, ascent and descent, at size 18 in black.
TBoite* Bloc(int largeur, int haut, int bas) { return NouvelleBoite<TBoiteDessinBlanc>(18, kNoir, largeur, haut, bas); }

class Boites_ : public TestAffichage {};

TEST_F(Boites_, BoiteEnPointCompteSesBordsDroitEtBas) {
    TBoite* b = Bloc(30, 12, 8);
    struct Cas {
        int x, y;
        bool touche;
    };
    // The hit test includes the right and bottom edges. The box is 30 wide and 12 + 8 = 20 high,
    // so (30, 20) hits while (31, 5) and (5, 21) miss.
    for (const Cas& c : {Cas{0, 0, true}, Cas{30, 20, true}, Cas{15, 10, true}, Cas{-1, 5, false}, Cas{31, 5, false},
                         Cas{5, -1, false}, Cas{5, 21, false}})
        EXPECT_EQ(b->BoiteEnPoint(c.x, c.y) == b, c.touche) << c.x << "," << c.y;
}

TEST_F(Boites_, LesDistancesDUnPoint) {
    TBoite* b = Bloc(30, 12, 8);
    struct Cas {
        const char* nom;
        int x, y, distance, distanceLigne;
    };
    // The expected Distance values fit horizontal gaps counted twice and vertical gaps counted
    // half. For example, 10 left and 10 above give 20 + 5 = 25, and 10 below gives 5. A point on
    // the right edge counts as inside.
    for (const Cas& c : {
             Cas{"dedans", 10, 10, 0, 0},
             Cas{"10 a gauche et 10 au-dessus", -10, -10, 25, 85},
             Cas{"10 a gauche sur la ligne", -10, 5, 20, 10},
             Cas{"au bord droit", 30, 5, 0, 0},
             Cas{"10 a droite", 40, 5, 20, 10},
             Cas{"10 au-dessous", 5, 30, 5, 65},
         }) {
        EXPECT_EQ(b->Distance(c.x, c.y), c.distance) << c.nom;
        EXPECT_EQ(b->DistanceLigne(c.x, c.y), c.distanceLigne) << c.nom;
    }
}

TEST_F(Boites_, CoteDuPointAuxDeuxTiers) {
    // At 30 wide, the two-thirds mark falls at 20. Column 19 is in front and column 20 is behind.
    TBoite* b = NouvelleBoite<TBoiteDessin>(18, kNoir, 30, 3, 2);
    EXPECT_EQ(b->CoteDuPoint(19), sym::devant);
    EXPECT_EQ(b->CoteDuPoint(20), sym::derriere);
    EXPECT_EQ(Texte(b->PositionLaPlusProche(25, 0)), "(derriere)");
    EXPECT_EQ(Bloc(30, 3, 2)->CoteDuPoint(29), sym::devant) << "a blank is always before";
    EXPECT_EQ(NouvelleBoite<TBoiteChaine>("?", kNoir, 18)->CoteDuPoint(0), sym::dedans);
}

TEST_F(Boites_, LesOperationsAReimplementerLeDisent) {
    TBoite* dessin = NouvelleBoite<TBoiteDessin>(18, kNoir);
    auto* conteneur = NouvelleBoite<TBoiteConteneur>(18, kNoir, Marges{}, nullptr);
    // Returns the message of an erreur_gene, or "rien" when the call throws nothing.
    const auto message = [](auto&& appel) {
        try {
            appel();
        } catch (const erreur_gene& e) {
            return e.Message();
        }
        return std::string("rien");
    };
    EXPECT_EQ(message([&] { dessin->Dupliquer(); }), "31102000a dupliquer boite ...");
    // The qualified calls reach the base versions directly, bypassing any override, to check that
    // the base refuses.
    EXPECT_EQ(message([&] { conteneur->TBoites::IntegrerFille(dessin, 0); }), "pas insertion ici");
    EXPECT_EQ(message([&] { dessin->TBoite::Actualiser(); }), "pas actualisation ici");
    Canevas c(4, 4);
    EXPECT_EQ(message([&] { dessin->TBoite::Dessiner(c, 0, 0); }), "pas de dessin ici");
}

TEST_F(Boites_, UneBoiteEstUnNoeudDeLOperateurBoite) {
    auto* b = NouvelleBoite<TBoitesFilees>(18, kNoir, std::initializer_list<TBoite*>{Bloc(4, 3, 3), Bloc(5, 3, 3)});
    EXPECT_TRUE(EstExpression(b));
    EXPECT_EQ(b->Operateur(), sym::boite);
    EXPECT_EQ(get_prop(sym::boite, sym::nonUnique), sym::vrai);
    EXPECT_EQ(b->NombreFilles(), 2);
    // Texte shows each box by its class name, with its children in parentheses.
    EXPECT_EQ(Texte(b), "TBoitesFilees(TBoiteDessinBlanc TBoiteDessinBlanc)");
    // A quote inside the text is written doubled.
    EXPECT_EQ(Texte(NouvelleBoite<TBoiteChaine>("a\"b", kNoir, 18)), "TBoiteChaine(\"a\"\"b\")");
}

TEST_F(Boites_, ReinitialiserVideLesFillesEtLExpression) {
    auto* b = NouvelleBoite<TBoitesFilees>(18, kNoir, std::initializer_list<TBoite*>{Bloc(4, 3, 3)});
    b->SetExpressionRepresentee(V("x"));
    b->SetCorrespondance(Liste1(Entier(0)));
    // Clears the children, the expression and the correspondence, and sets the new size and
    // colour. The earlier layout's width remains.
    b->Reinitialiser(12, 0x0000FF);
    EXPECT_EQ(b->Filles(), nullptr);
    EXPECT_EQ(b->ExpressionRepresentee(), nullptr);
    EXPECT_EQ(b->Correspondance(), nullptr);
    EXPECT_EQ(b->TaillePolice(), 12);
    EXPECT_EQ(b->CouleurEncre(), 0x0000FFu);
    EXPECT_EQ(b->Largeur(), 4) << "the size stays";
    EXPECT_FALSE(b->Construite());
}

TEST_F(Boites_, DupliquerUnTexte) {
    TBoite* a = NouvelleBoite<TBoiteChaine>("ab", 0x0000FF, 12);
    auto* copie = dynamic_cast<TBoiteChaine*>(a->Dupliquer());
    ASSERT_NE(copie, nullptr);
    EXPECT_NE(copie, a);
    EXPECT_EQ(copie->Texte(), "ab");
    EXPECT_EQ(copie->TaillePolice(), 12);
    EXPECT_EQ(copie->Largeur(), a->Largeur());
}

TEST_F(Boites_, LesZonesDEffacementAutourDUneBoite) {
    TBoite* b = Bloc(30, 12, 8);
    const Zone boite = b->ZoneBoite(5, 7);
    const Zone effacement = b->ZoneEffacement(5, 7);
    const Zone interieure = b->ZoneInterieure(5, 7);
    // At origin (5, 7), the 30 x 20 box covers (5, 7) to (35, 27). The erase zone adds 1 on the
    // left and top and 10 on the right and bottom, giving (4, 6) to (45, 37). The inner zone moves
    // the top down 1 and the bottom up 3, giving (5, 8) to (35, 24).
    EXPECT_EQ((std::array{boite.gauche, boite.haut, boite.droite, boite.bas}), (std::array{5, 7, 35, 27}));
    EXPECT_EQ((std::array{effacement.gauche, effacement.haut, effacement.droite, effacement.bas}),
              (std::array{4, 6, 45, 37}));
    EXPECT_EQ((std::array{interieure.gauche, interieure.haut, interieure.droite, interieure.bas}),
              (std::array{5, 8, 35, 24}));
}

// Lifetime.

TEST_F(Boites_, UneBoiteDontLeCompteTombeAZeroLibereSesFilles) {
    const int64_t avant = LesBoites().Nombre();
    TBoite* racine = Boites(R"((F "a" (fraction "b" "c") "d"))");
    EXPECT_EQ(LesBoites().Nombre() - avant, 7) << "the row, four texts, the fraction's stack and its bar";
    // One reference is added so that Liberer can drop it to zero. That frees the whole tree and
    // sets the pointer to null.
    AjouterRef(racine);
    Liberer(racine);
    EXPECT_EQ(racine, nullptr);
    EXPECT_EQ(LesBoites().Nombre(), avant);
}

TEST_F(Boites_, UnBlancPartageSurvitASesConteneurs) {
    TBoite* blanc = BlancVide();
    // The shared empty blank carries the permanent count, so freeing a row that contains it leaves
    // it alive.
    EXPECT_EQ(blanc->Zref(), kZrefPermanent);
    TBoite* rangee = NouvelleBoite<TBoitesFilees>(18, kNoir, std::initializer_list<TBoite*>{blanc, Bloc(2, 2, 2)});
    AjouterRef(rangee);
    Liberer(rangee);
    EXPECT_EQ(BlancVide()->Largeur(), 4);
    EXPECT_EQ(Blanc(10, 5, 5)->Hauteur(), 10);
    // The test expects height 10 (5 + 5) to succeed and width 11 to throw.
    EXPECT_THROW(Blanc(11, 5, 5), erreur_gene);
}

TEST_F(Boites_, LaPurgeDetruitLesBoitesComptees) {
    // The purge runs first so that only permanent boxes remain in the baseline count.
    LibererTout(kZrefDurable);
    const int64_t permanentes = LesBoites().Nombre();
    Boites(R"((F "a" "b"))");
    // The memory report counts boxes after "Bte=": the baseline plus the row and its two texts.
    EXPECT_NE(RapportMemoire().find("Bte=" + std::to_string(permanentes + 3)), std::string::npos) << RapportMemoire();
    LibererTout(kZrefDurable);
    EXPECT_EQ(LesBoites().Nombre(), permanentes);
    EXPECT_EQ(BlancVide()->Largeur(), 4) << "the preset blanks are permanent";
}

TEST_F(Boites_, ElevantUneRacineOnEleveTouteLArbreEtSonExpression) {
    TBoite* racine = Boites(R"((F "a" (fraction "b" "c")))");
    Alo* e = E(op::plus, {V("a"), V("b")});
    racine->Fille(1)->SetExpressionRepresentee(e);
    // Making the root durable reaches the whole subtree and the expression a child represents. The
    // purge then keeps both.
    RendreDurableT(racine);
    LibererTout(kZrefDurable);
    EXPECT_EQ(racine->Fille(1)->ExpressionRepresentee(), e) << "kept by the purge with its box";
    racine->Actualiser();
    EXPECT_EQ(Texte(racine->Fille(1)), "TBoitesEmpileesCentreesMultiLignesHorizontales(TBoiteChaine(\"b\") "
                                        "TBoiteFraction TBoiteChaine(\"c\"))");
}

}  // namespace

}  // namespace quorvin::test
