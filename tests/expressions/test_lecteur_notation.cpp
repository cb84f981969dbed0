// Formulas in the text notation: with the expression switch on, "<<…>>"
// reads as an expression; a formula is written with the interchange texts
// and reads back as itself, or is refused before anything is written.
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "tests/expressions/GenerateurExpressions.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin {
namespace {

using test::Noeud;
using test::Var;

class FormulesDansLaNotation : public test::TestOperateursReels {
protected:
    FormulesDansLaNotation() : formules_(lectureExpressions, true) {}

    // Written as a file, then read back from the file's bytes.
    static Alo* EcritEtRelu(Alo* valeur) {
        return Premier(LireContenu(TexteFichierNotation(nullptr, valeur), "formules", false));
    }

private:
    Temporaire<bool> formules_;
};

TEST_F(FormulesDansLaNotation, LectureDesChevrons) {
    Alo* carre = Noeud("puissance", {Var("x"), Entier(2)});
    EXPECT_EQ(LireTexte("<<x^2>>"), carre);
    Alo* valeurs = LireTexte("(<<2x>> <<x{@^[2]}>> \"texte\" <<x=1_and_y=2>>)");
    ASSERT_EQ(Longueur(EnListe(valeurs, "test")), 4);
    EXPECT_EQ(Second(valeurs), carre);
    EXPECT_EQ(Quatrieme(valeurs),
              Noeud("et", {Noeud("egal", {Var("x"), Entier(1)}), Noeud("egal", {Var("y"), Entier(2)})}));
    EXPECT_THROW(LireTexte("<<2" + test::Cp("€") + ">>"), erreur_gene);
    lectureExpressions = false;
    EXPECT_EQ(Texte(LireTexte("<<x^2>>")), "(DefExpression x^2)");
}

TEST_F(FormulesDansLaNotation, EcritureEntreChevrons) {
    Alo* systeme = Noeud("et", {Noeud("egal", {Noeud("racine", {Var("x")}), Entier(2)}),
                                Noeud("egal", {Var("y"), Noeud("Dec", {Entier(2), Entier(5)})})});
    std::string ecrit;
    systeme->ToStr(1, ecrit);
    EXPECT_EQ(ecrit, "<<{_sqrt_[x]}=2_and_y=2.5>>");
    EXPECT_EQ(EcritEtRelu(systeme), systeme);
    EXPECT_EQ(Texte(systeme), "{rac[x]}=2 et y=2,5");
}

TEST_F(FormulesDansLaNotation, UnTexteAvecDesChevronsSeRelit) {
    Alo* e = Noeud("plus", {TexteAlgebrique("a>>b"), TexteAlgebrique("\\>>"), Var("x")});
    EXPECT_EQ(EcritEtRelu(e), e);
    Alo* relue = EcritEtRelu(Liste2(e, TexteAlgebrique("<<")));
    EXPECT_EQ(Premier(relue), e);
    EXPECT_EQ(Second(relue), TexteAlgebrique("<<"));
}

TEST_F(FormulesDansLaNotation, FormulesRefusees) {
    // A character below 32 would become a blank when the file is read.
    EXPECT_THROW(TexteFichierNotation(nullptr, TexteAlgebrique("a\tb")), erreur_gene);
    // "non" followed by an opposite reads as "non" of a sum.
    try {
        TexteFichierNotation(nullptr, Noeud("non", {Noeud("moins", {Var("b")})}));
        FAIL() << "not refused";
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), test::Cp("impossible d'écrire la formule, elle se relirait autrement : _not_-b"));
    }
}

TEST_F(FormulesDansLaNotation, FormulesGenereesEcritesEtRelues) {
    test::GenerateurExpressions generateur(7);
    for (int i = 0; i < 300; ++i) {
        Alo* e = generateur.Formule();
        EXPECT_EQ(EcritEtRelu(e), e) << ExpToStrGroupe(e);
    }
}

}  // namespace
}  // namespace quorvin
