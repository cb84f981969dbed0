// The ink of boxes: by the status of the expression they show, passed down
// by containers, and the marks of faulty arguments.
#include <gtest/gtest.h>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "display/MagasinBoites.h"
#include "display/UBoiteChaine.h"
#include "display/UBoiteDessin.h"
#include "display/UBoites.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/display/AffichagePret.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin::test {

namespace {

// A drawn box that stands for a mark between two steps.
class SigneEntreEtapes : public TBoiteDessin {
public:
    // Keeps the given mark so that Equivalence() can report it later; the size and ink go to
    // TBoiteDessin unchanged.
    SigneEntreEtapes(CleMagasin cle, int taille, Couleur couleur, SigneEquivalence signe)
        : TBoiteDessin(cle, taille, couleur), signe_(signe) {}
    // Overridden so that a container with this box among its children sees the mark chosen for the
    // case; the last ink test relies on it to pick which containers keep their children's ink.
    SigneEquivalence Equivalence() const override { return signe_; }

private:
    SigneEquivalence signe_;
};

// Built at 18 points in black, the same size and ink as Rangee and Pile, so between the cases only
// the mark changes.
TBoite* Signe(SigneEquivalence signe) { return NouvelleBoite<SigneEntreEtapes>(18, kNoir, signe); }

TBoites* Rangee(std::initializer_list<TBoite*> filles) { return NouvelleBoite<TBoitesFilees>(18, kNoir, filles); }

// The extra 1 goes to TBoitesEmpilees as it stands; each stack in the tests is built the same way.
TBoites* Pile(std::initializer_list<TBoite*> filles) { return NouvelleBoite<TBoitesEmpilees>(18, kNoir, 1, filles); }

// A node of its own, so that the faults given to it touch no other test.
Alo* Noeud(std::string_view nom, symbole* faute = nullptr) {
    Alo* e = V(nom);
    // Without a fault the node gets no ExpErrEnSoi property, so its box is inked like any plain
    // variable.
    if (faute != nullptr) put_prop(e, faute, sym::ExpErrEnSoi);
    return e;
}

class Encre : public TestAffichage {};

// Child 0 shows an undefined node and child 2 shows an out-of-domain node, while child 1 shows no
// expression and is expected to stay black; only the undefined fault gets a color of its own.
TEST_F(Encre, UnNoeudIndefiniEstALaCouleurIndefinieMalgreSonParent) {
    auto* rangee = static_cast<TBoites*>(Boites(R"((F "x" "+" "y"))"));
    rangee->Fille(0)->SetExpressionRepresentee(Noeud("ink_indefini", sym::indefini));
    rangee->Fille(2)->SetExpressionRepresentee(Noeud("ink_hors", sym::hors_domaine));
    // The expressions are set first and the colors are read only after this pass, which recomputes
    // the ink of the whole row.
    rangee->Actualiser();
    EXPECT_EQ(rangee->Fille(0)->CouleurEncre(), Couleurs().indefini);
    EXPECT_EQ(rangee->Fille(1)->CouleurEncre(), kNoir);
    EXPECT_EQ(rangee->Fille(2)->CouleurEncre(), Couleurs().erreur) << "any other fault";
}

TEST_F(Encre, LesArgumentsFautifsRecoiventLeurMarqueEtSaCouleur) {
    auto* rangee = static_cast<TBoites*>(Boites(R"((F "p" "+" "q" "+" (F "r" "s")))"));
    // The sum has three arguments, while the row has five children with the operators between
    // them: the test expects argument 1 at child 2 and argument 2 at child 4.
    Alo* somme = E(op::plus, {V("ink_p"), V("ink_q"), V("ink_r")});
    // The lists name argument numbers: 1 is marked faulty here, and 2 is marked undefined on the
    // next line, and argument 0 gets no mark.
    put_prop(somme, Liste1(Entier(1)), sym::ListeNumArgErr);
    put_prop(somme, Liste1(Entier(2)), sym::ListeNumArgIndef);
    rangee->SetExpressionRepresentee(somme);
    rangee->Actualiser();
    EXPECT_EQ(rangee->Fille(0)->CouleurEncre(), kNoir);
    EXPECT_EQ(rangee->Fille(2)->CouleurEncre(), Couleurs().erreur);
    EXPECT_EQ(rangee->Fille(4)->CouleurEncre(), Couleurs().indefini);
    // Child 1 of the nested row (F "r" "s") has no mark of its own, so its undefined ink can only
    // come from its parent.
    EXPECT_EQ(rangee->Fille(4)->Fille(1)->CouleurEncre(), Couleurs().indefini) << "and passed further down";
}

TEST_F(Encre, LeGrisEtLIncitationGardentLeurCouleur) {
    const CouleursBoites& c = Couleurs();
    // The two children wrapped in an encre form carry inks written as numbers; the test expects
    // them to come out as the palette's gray and prompt colors and to keep them against the
    // parent's ink.
    auto* rangee = static_cast<TBoites*>(Boites(R"((F "a" (encre 8421504 "b") (encre 16777212 "c") "d"))"));
    // The parent's ink is set before Actualiser; the plain children "a" and "d" are expected to
    // take it.
    rangee->SetCouleurEncre(0x0000FF);
    rangee->Actualiser();
    EXPECT_EQ(rangee->Fille(0)->CouleurEncre(), 0x0000FFu);
    EXPECT_EQ(rangee->Fille(1)->CouleurEncre(), c.gris);
    EXPECT_EQ(rangee->Fille(2)->CouleurEncre(), c.incitation);
    EXPECT_EQ(rangee->Fille(3)->CouleurEncre(), 0x0000FFu);
}

TEST_F(Encre, CertainsConteneursGardentLEncreDeLeursEnfants) {
    // Gives the first child an ink of its own and the container black, then refreshes: the
    // returned ink is black if the container passed its ink down, and the child's own ink if it
    // left the child alone.
    const auto encreDeLEnfant = [](TBoites* b) {
        b->Fille(0)->SetCouleurEncre(0x00FF00);
        b->SetCouleurEncre(kNoir);
        b->Actualiser();
        return b->Fille(0)->CouleurEncre();
    };
    // A layer stack holding a single cursor layer; its first child is expected to keep its own
    // ink.
    auto* calques = NouvelleBoite<TBoitesSuperposees>(18, kNoir);
    calques->PoserCalque(sym::CalqueSimpleCurseur, NouvelleBoite<TBoiteDessinBlanc>(18, kNoir));
    EXPECT_EQ(encreDeLEnfant(calques), 0x00FF00u) << "a layer stack";

    auto* etape = static_cast<TBoites*>(Boites(R"((F "x" "y"))"));
    // A row showing a step node keeps its children's ink, while the row showing a plain variable
    // below does not.
    etape->SetExpressionRepresentee(E(sym::etape, {V("ink_etape")}));
    EXPECT_EQ(encreDeLEnfant(etape), 0x00FF00u) << "a step";

    using S = SigneEquivalence;
    struct Cas {
        const char* nom;
        TBoites* conteneur;
        // True when the first child is expected to keep its own ink.
        bool garde;
    };
    // Built before the list so that its expression can be set first; apart from the expression it
    // has the same shape as the first case, yet it is expected to lose its children's ink.
    TBoites* rangeeMontrantUneExpression = Rangee({Signe(S::simple), Boites(R"("x")")});
    rangeeMontrantUneExpression->SetExpressionRepresentee(V("ink_rangee"));
    // Taken together, a row keeps its children's ink when it starts with the simple mark or with a
    // stack that starts a fork; a stack keeps it when its first mark belongs to a fork, but not
    // when that mark is the simple one.
    for (const Cas& c : {
             Cas{"a row starting with the simple mark", Rangee({Signe(S::simple), Boites(R"("x")")}), true},
             Cas{"a row starting with a stack that starts a fork",
                 Rangee({Pile({Signe(S::debut), Boites(R"("x")")}), Boites(R"("y")")}), true},
             Cas{"a row starting with a stack that goes on with a fork",
                 Rangee({Pile({Signe(S::intermediaire), Boites(R"("x")")}), Boites(R"("y")")}), false},
             Cas{"a row showing an expression", rangeeMontrantUneExpression, false},
             Cas{"a stack starting with the start of a fork", Pile({Signe(S::debut), Boites(R"("x")")}), true},
             Cas{"a stack starting with a piece of a fork", Pile({Signe(S::intermediaire), Boites(R"("x")")}), true},
             Cas{"a stack starting with the end of a fork", Pile({Signe(S::fin), Boites(R"("x")")}), true},
             Cas{"a stack starting with the simple mark", Pile({Signe(S::simple), Boites(R"("x")")}), false},
             Cas{"any other row", static_cast<TBoites*>(Boites(R"((F "x" "y"))")), false},
         })
        EXPECT_EQ(encreDeLEnfant(c.conteneur), c.garde ? 0x00FF00u : kNoir) << c.nom;
}

// A cursor inside a container keeps black, while a string child of a similar container takes the
// container's highlight ink.
TEST_F(Encre, UnConteneurLaisseSonCurseurASaCouleur) {
    auto* curseur = NouvelleBoite<TBoiteCurseur>(18, kNoir);
    auto* conteneur = NouvelleBoite<TBoiteConteneur>(18, Couleurs().surlignage, Marges{}, curseur);
    conteneur->Actualiser();
    EXPECT_EQ(curseur->CouleurEncre(), kNoir);
    auto* autre = NouvelleBoite<TBoiteConteneur>(18, Couleurs().surlignage, Marges{}, Boites(R"("x")"));
    autre->Actualiser();
    EXPECT_EQ(autre->Fille(0)->CouleurEncre(), Couleurs().surlignage);
}

// Out-of-domain is an error, so the node's ink is black while everything is shown in black, and
// the error color once that mode is off.
TEST_F(Encre, ToutEnNoirEtEncreUnique) {
    TBoite* x = Boites(R"("x")");
    x->SetExpressionRepresentee(Noeud("ink_noir", sym::hors_domaine));
    AfficherToutEnNoir(true);
    x->Actualiser();
    EXPECT_EQ(x->CouleurEncre(), kNoir);
    AfficherToutEnNoir(false);
    x->Actualiser();
    EXPECT_EQ(x->CouleurEncre(), kBleu);
    {
        // For the life of this object, x is expected to take this one ink whatever its fault.
        EncreUnique texte(0x336699);
        x->Actualiser();
        EXPECT_EQ(x->CouleurEncre(), 0x336699u);
    }
    // Once the block ends, the palette is expected back to its test values: blue for errors and
    // black for the plain ink.
    EXPECT_EQ(Couleurs().erreur, kBleu);
    EXPECT_EQ(Couleurs().encre, kNoir);
}

}  // namespace

}  // namespace quorvin::test
