// The printer with the installation's operators: its forms, the brackets
// that keep a grouping at equal priority, the cursor inside a number, blocks
// absorbing their last argument, texts side by side.
#include <gtest/gtest.h>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin {
namespace {

using test::Noeud;
using test::Var;
using Imprimeur = test::TestOperateursReels;

TEST_F(Imprimeur, FormesDesCasUsuels) {
    Alo* difference = Noeud("plus", {Var("a"), Noeud("moins", {Var("b")})});
    EXPECT_EQ(ExpToStr(difference), "a-b");
    EXPECT_EQ(ExpToStrGroupe(difference), "a-b");
    EXPECT_EQ(ExpToStrGroupe(LireExp("2x", false)), "2x");
    EXPECT_EQ(ExpToStrGroupe(LireExp("2*x", false)), "2*x");
    Alo* fraction = Noeud("diviser", {Noeud("plus", {Var("a"), Var("b")}), Var("c")});
    EXPECT_EQ(ExpToStrGroupe(fraction), "{[a+b]/[c]}");
    EXPECT_EQ(ExpToStr(fraction), "{a+b}/c");
    Alo* placeholder = Noeud("plus", {Var("?"), Entier(1)});
    EXPECT_EQ(ExpToStrPlus1(placeholder, Liste2(Entier(0), sym::devant), "|", true), "|+1");
    // A single bracketed digit is cleaned up, unless a digit follows.
    EXPECT_EQ(ExpToStr(Noeud("puissance", {Var("x"), Entier(2)})), "x^2");
    EXPECT_EQ(ExpToStr(Noeud("multiplier", {Noeud("puissance", {Var("x"), Entier(2)}), TexteAlgebrique("3")})),
              "x^[2]3");
}

TEST_F(Imprimeur, ParentheseSansPartenaireSousUnPrefixe) {
    // The opening bracket typed after a minus, its partner not yet typed.
    Alo* oppose = Noeud("moins", {Noeud("ouvrante", {Noeud("plus", {Var("a"), Var("b")})})});
    EXPECT_EQ(ExpToStrGroupe(oppose), "-(#a+b");
    EXPECT_EQ(LireExp("-(#a+b", false), oppose);
    // Before another term it keeps its brackets.
    Alo* terme = Noeud("plus", {Noeud("ouvrante", {Var("a")}), Var("b")});
    EXPECT_EQ(LireExp(ExpToStrGroupe(terme), false), terme);
}

TEST_F(Imprimeur, OpposeSousUnPrefixe) {
    // "-" right after a prefix operator reads as a subtraction: what begins
    // with a minus under it is bracketed.
    for (Alo* oppose : {Entier(-2), Noeud("moins", {Var("x")}), Noeud("plus", {Noeud("moins", {Var("y")}), Var("b")})}) {
        Alo* negation = Noeud("non", {oppose});
        EXPECT_EQ(LireExp(ExpToStrGroupe(negation), false), negation) << ExpToStrGroupe(negation);
    }
    EXPECT_EQ(ExpToStrGroupe(Noeud("non", {Entier(-2)})), "non(-2)");
}

struct CasGroupement {
    const char* nom;
    const char* lu;       // read with the linear reader
    const char* imprime;  // its grouped form
};

class Groupements : public test::TestOperateursReels, public testing::WithParamInterface<CasGroupement> {};

TEST_P(Groupements, ImprimeEtRelu) {
    Alo* e = LireExp(GetParam().lu, false);
    const std::string imprime = ExpToStrGroupe(e);
    EXPECT_EQ(imprime, GetParam().imprime);
    EXPECT_EQ(LireExp(imprime, false), e) << imprime;
}

const CasGroupement kGroupements[] = {
    {"DeuxPointsADroite", "a:(b:c)", "a:(b:c)"},
    {"DeuxPointsAGauche", "a:b:c", "a:b:c"},
    {"QuotientDansUnProduit", "2*(12:3)", "2*(12:3)"},
    {"QuotientEnTeteDUnProduit", "12:3*2", "12:3*2"},
    {"RelationsADroite", "a=(b=c)", "a=(b=c)"},
    {"RelationsAGauche", "a=b=c", "a=b=c"},
    {"Difference", "a-b-c", "a-b-c"},
    {"ProduitDeProduits", "[ab]c", "abc"},
    {"PuissanceDUnePuissance", "x^2^3", "(x{@^[2]}){@^[3]}"},
    {"PuissanceDePuissance", "x^(2^3)", "x{@^[(2{@^[3]})]}"},
    {"SuiteDeChiffres", "007", "007"},
    {"DecimalZeroEnTete", "2,05", "2,05"},
    {"OpposeDUneSomme", "-(a+b)", "-(a+b)"},
    {"RacineDUnProduit", "rac(2x)", "{rac[(2x)]}"},
    {"AbsorptionADroite", "{ln@}x", "{ln@}x"},
    {"AbsorptionADroiteDUneSomme", "{ln@}(a+b)", "{ln@}(a+b)"},
    {"AbsorptionADroiteBinaire", "{[a]$@}b", "{[a]$@}b"},
};

INSTANTIATE_TEST_SUITE_P(Textes, Groupements, testing::ValuesIn(kGroupements),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// Built without brackets, an argument after the first one whose operator
// binds as tightly as its parent's gets them, and reads back as itself.
TEST_F(Imprimeur, ParenthesesAPrioriteEgale) {
    Alo* quotients = Noeud("deuxpoints", {Var("a"), Noeud("deuxpoints", {Var("b"), Var("c")})});
    EXPECT_EQ(ExpToStrGroupe(quotients), "a:(b:c)");
    EXPECT_EQ(LireExp("a:(b:c)", false), quotients);
    Alo* produit = Noeud("multiplier", {Entier(2), Noeud("deuxpoints", {Entier(12), Entier(3)})}, Liste1(Entier(1)));
    EXPECT_EQ(ExpToStrGroupe(produit), "2*(12:3)");
    EXPECT_EQ(LireExp("2*(12:3)", false), produit);
    Alo* aGauche = Noeud("deuxpoints", {Noeud("deuxpoints", {Var("a"), Var("b")}), Var("c")});
    EXPECT_EQ(ExpToStrGroupe(aGauche), "a:b:c");
    EXPECT_EQ(ExpToStrGroupe(Noeud("egal", {Var("a"), Noeud("egal", {Var("b"), Var("c")})})), "a=(b=c)");
    // Digits of a digit string, atoms, are never bracketed.
    EXPECT_EQ(ExpToStrListe(LireExp("007", false)), "007");
}

TEST_F(Imprimeur, CurseurDansUnNombre) {
    EXPECT_EQ(ExpToStrPlus1(Entier(123), Liste2(Entier(1), sym::devant), "|", true), "1|23");
    EXPECT_EQ(ExpToStrPlus1(Entier(123), Liste2(Entier(1), sym::derriere), "|", true), "12|3");
    EXPECT_EQ(ExpToStrPlus1(Entier(-23), Liste3(Entier(0), Entier(1), sym::devant), "|", true), "-2|3");
    EXPECT_EQ(ExpToStrPlus1(Entier(-23), Liste2(Entier(0), sym::devant), "|", true), "-|23");
    EXPECT_EQ(ExpToStrPlus1(LireExp("007", false), Liste2(Entier(2), sym::devant), "|", true), "00|7");
}

TEST_F(Imprimeur, TextesCoteACote) {
    Alo* produit = Noeud("multiplier", {TexteAlgebrique("ab"), TexteAlgebrique("cd")});
    EXPECT_EQ(ExpToStrGroupe(produit), "\"ab\"[\"cd\"]");
    EXPECT_EQ(LireExp(ExpToStrGroupe(produit), false), produit);
    EXPECT_EQ(ExpToStrListe(LireExp("\"ab\"\"cd\"", false)), "ab\"cd");
}

// Letters that would spell an operator's text across a product's join are
// kept apart by a blank; other letters are written side by side.
TEST_F(Imprimeur, LettresQuiEpelleraientUnMot) {
    for (const char* lu : {"e t", "1e t", "r a c", "o u", "n o n", "v r a i", "a v e c", "x o u", "e tx"}) {
        Alo* e = LireExp(lu, false);
        EXPECT_EQ(e->Operateur(), op::multiplier) << lu;
        EXPECT_EQ(LireExp(ExpToStrGroupe(e), false), e) << ExpToStrGroupe(e);
    }
    EXPECT_EQ(ExpToStrGroupe(LireExp("e t", false)), "e t");
    EXPECT_EQ(ExpToStrGroupe(LireExp("r a c", false)), "ra c");
    EXPECT_EQ(ExpToStrGroupe(LireExp("a b x", false)), "abx");
    EXPECT_EQ(test::GroupeEchange(LireExp("e t", false)), "<<et>>");
}

TEST_F(Imprimeur, TextesDEchangeSansChevronsDoubles) {
    for (std::string_view texte : {"a>>b", ">>", ">", "\\>", "\\\\>>", "a\\b", "\"\">>\"\""}) {
        Alo* e = TexteAlgebrique(texte);
        const std::string ecrit = test::GroupeEchange(e);
        const std::string formule = ecrit.substr(2, ecrit.size() - 4);
        EXPECT_EQ(formule.find(">>"), std::string::npos) << ecrit;
        EXPECT_EQ(LireExp(formule, true), e) << ecrit;
    }
    EXPECT_EQ(test::GroupeEchange(TexteAlgebrique("a>>b")), "<<\"a>\\>b\">>");
    EXPECT_EQ(test::GroupeEchange(TexteAlgebrique("a\\b")), "<<\"a\\b\">>");
    EXPECT_EQ(test::Groupe(TexteAlgebrique("a>>b")), "\"a>>b\"");
}

}  // namespace
}  // namespace quorvin
