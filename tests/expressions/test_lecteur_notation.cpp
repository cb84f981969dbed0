// Formulas in the text notation: with the expression switch on, "<<…>>"
// reads as an expression; a formula is written with the interchange texts
// and reads back as itself, or is refused before anything is written.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Base.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "expressions/Exps.h"
#include "expressions/FormulesNotation.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "expressions/Operateurs.h"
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

// The message of the writer's refusal, or what was written.
std::string Refus(Alo* valeur) {
    try {
        return "ecrit : " + TexteFichierNotation(nullptr, valeur);
    } catch (const erreur_gene& e) {
        return e.Message();
    }
}

TEST_F(FormulesDansLaNotation, FormulesRefusees) {
    // A character below 32 would become a blank when the file is read.
    EXPECT_THROW(TexteFichierNotation(nullptr, TexteAlgebrique("a\tb")), erreur_gene);
    const std::string autrement = test::Cp("impossible d'écrire la formule, elle se relirait autrement : ");
    // "non" of an opposite keeps the opposite's brackets, so it is written
    // and reads back (without them it would read as "non" of a sum).
    Alo* nonOppose = Noeud("non", {Noeud("moins", {Var("b")})});
    EXPECT_EQ(Refus(nonOppose), "ecrit : \r\n<<_not_(-b)>>\r\n");
    EXPECT_EQ(EcritEtRelu(nonOppose), nonOppose);
    // Texts that print the same as the formula they read back as: the
    // failure value and variables of several letters read as products.
    EXPECT_EQ(Refus(Echec()), autrement + "erreur");
    EXPECT_EQ(Refus(Var("abc")), autrement + "abc");
    EXPECT_EQ(Refus(Noeud("plus", {Var("?x"), Entier(1)})), autrement + "?x+1");
}

// Worksheet structures are n-ary blocks, most of them never shared: a node of
// one argument is marked by its operator's text before that argument, and
// reads back as a node of the same operator and arguments.
TEST_F(FormulesDansLaNotation, StructuresDeFeuilleAUnArgument) {
    struct Cas {
        Alo* formule;
        const char* ecrit;
    };
    const Cas cas[] = {
        {Noeud("donne", {Var("x")}), "<<{_donne_[x]}>>"},
        {Noeud("Probleme", {Noeud("Section", {Var("x")})}), "<<{_Probleme_[{_Section_[x]}]}>>"},
        {Noeud("TexteEtAlgebre", {TexteAlgebrique("a")}), "<<{_TexteEtAlgebre_[\"a\"]}>>"},
        {Noeud("essais", {Noeud("donne", {Var("x")}), Noeud("etape", {Var("y")})}),
         "<<{[{_donne_[x]}]_essais_[{_etape_[y]}]}>>"},
    };
    for (const Cas& c : cas) {
        std::string ecrit;
        c.formule->ToStr(1, ecrit);
        EXPECT_EQ(ecrit, c.ecrit);
        Alo* relue = EcritEtRelu(c.formule);
        EXPECT_TRUE(MemeFormule(relue, c.formule)) << ExpToStrListe(relue);
    }
    // The form the files held for two arguments and more reads as before.
    EXPECT_TRUE(MemeFormule(LireExp("{[x]_donne_[y]}", true), Noeud("donne", {Var("x"), Var("y")})));
}

// The operators that the installation's file defines, in its order.
std::vector<symbole*> OperateursDuFichier() {
    liste* descriptions = nullptr;
    {
        Temporaire sansFormules(lectureExpressions, false);
        descriptions = LireFichier(QV_DONNEES_SOURCE "/algebre/operateurs.zud", false);
    }
    std::vector<symbole*> operateurs;
    for (liste* c = descriptions; c != nullptr; c = c->reste)
        if (get_prop(c->premier, sym::sorteDe) != Symbole("hierarchie"))
            operateurs.push_back(static_cast<symbole*>(get_prop(c->premier, sym::nom)));
    return operateurs;
}

// The numbers of arguments an operator takes: its arity, or for an n-ary one
// two and three, and one as well for a block (which keeps a single argument).
std::vector<int> AritesAcceptees(symbole* op) {
    const int32_t arite = Arite(op);
    if (arite != kAriteN) return {arite};
    if (EstBloc(op)) return {1, 2, 3};
    return {2, 3};
}

// n arguments of the type the operator takes.
std::vector<Alo*> ArgumentsPour(symbole* op, int n) {
    Alo* types = get_prop(op, sym::type_argument);
    const bool naturels = Premier(types) == sym::naturel;
    const bool booleens = Premier(types) == sym::booleen;
    std::vector<Alo*> arguments;
    for (int i = 0; i < n; ++i) {
        Alo* variable = Var(std::string(1, static_cast<char>('a' + i)));
        if (naturels) arguments.push_back(i == 0 ? Entier(0) : Entier(i + 4));
        else if (booleens) arguments.push_back(Noeud("egal", {variable, Entier(i + 1)}));
        else arguments.push_back(variable);
    }
    return arguments;
}

// Every operator of the file, with each number of arguments it takes, is
// written between "<<" and ">>" and reads back as the same formula; the
// invisible marks and the implicit product, which are never stored, print as
// what they mark (or as an ordinary product) and are refused.
TEST_F(FormulesDansLaNotation, ChaqueOperateurDuFichierEcritEtRelu) {
    const std::set<std::string> refuses = {"curseur", "selection", "traite", "multiplierImplicite"};
    const std::vector<symbole*> operateurs = OperateursDuFichier();
    ASSERT_GE(operateurs.size(), 30u);
    for (symbole* op : operateurs) {
        for (int n : AritesAcceptees(op)) {
            SCOPED_TRACE(op->nomAffiche + " " + std::to_string(n));
            Alo* formule = nullptr;
            if (n == 0) {
                formule = get_prop(op, sym::valeur);
            } else {
                ConstructeurListe arguments;
                for (Alo* a : ArgumentsPour(op, n)) arguments.Ajouter(a);
                formule = CreerExp(op, nullptr, arguments.Resultat());
            }
            ASSERT_TRUE(EstExpression(formule));
            ASSERT_EQ(formule->Operateur(), n == 0 ? get_prop(op, sym::sorteDe) : op);
            ASSERT_EQ(Longueur(EnListe(n == 0 ? nullptr : formule->Arguments(), "test")), n);
            if (refuses.contains(op->nomAffiche)) {
                EXPECT_NE(Refus(formule).find("elle se relirait autrement"), std::string::npos) << Refus(formule);
                continue;
            }
            Alo* relue = EcritEtRelu(formule);
            EXPECT_TRUE(MemeFormule(relue, formule)) << Refus(formule) << " read back as " << ExpToStrListe(relue);
        }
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
