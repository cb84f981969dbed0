/*
 * Checks the type hierarchy of the expression engine against fixed cases, all on the
 * test::TestExpressions fixture. Joindre gives one type common to two types, or nullptr when they
 * share none. EstSousType tells whether its first argument lies under its second. NiveauType gives
 * a type's depth, and the Abstrait property marks types that are only groupings. DefinirHierarchie
 * adds a hierarchy read from text and throws erreur_gene with a message for each missing part, and
 * TypeDeTypeExp maps an expression to its category or throws.
 */
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"
#include "expressions/Types.h"
#include "tests/expressions/ExpressionsPretes.h"

namespace quorvin {
namespace {

using Types = test::TestExpressions;

// One join case: a and b are type names turned into symbols, and joint is the expected text of
// their join.
struct CasJoindre {
    const char* a;
    const char* b;
    const char* joint;
};

class Jointures : public test::TestExpressions, public testing::WithParamInterface<CasJoindre> {};

TEST_P(Jointures, Joindre) {
    const CasJoindre& cas = GetParam();
    // Both argument orders must give the same text, so each row also checks that Joindre does not
    // depend on order.
    EXPECT_EQ(Texte(Joindre(Symbole(cas.a), Symbole(cas.b))), cas.joint);
    EXPECT_EQ(Texte(Joindre(Symbole(cas.b), Symbole(cas.a))), cas.joint);
}

// Each case is named "a_b", for example entier_decimal. The unChiffre_unChiffre row checks the
// join of a type with itself.
INSTANTIATE_TEST_SUITE_P(Cas, Jointures,
                         testing::Values(CasJoindre{"entier", "decimal", "decimal"},
                                         CasJoindre{"naturel", "booleen", "NumOuBool"},
                                         CasJoindre{"textuel", "reel", "ValeurGen"},
                                         CasJoindre{"quelconque", "textuel", "textuel"},
                                         CasJoindre{"unChiffre", "unChiffre", "unChiffre"},
                                         CasJoindre{"unChiffre", "ListeValeurGen", "ListeValeurGen"}),
                         [](const auto& cas) { return std::string(cas.param.a) + "_" + cas.param.b; });

// The first argument is the candidate subtype. The quelconque/textuel pair shows the relation is
// not symmetric, and reel under reel shows it holds for a type and itself.
TEST_F(Types, SousTypes) {
    EXPECT_TRUE(EstSousType(sym::unChiffre, sym::numerique));
    EXPECT_FALSE(EstSousType(sym::booleen, sym::numerique));
    EXPECT_TRUE(EstSousType(sym::quelconque, sym::textuel));
    EXPECT_FALSE(EstSousType(sym::textuel, sym::quelconque));
    EXPECT_TRUE(EstSousType(sym::reel, sym::reel));
    EXPECT_FALSE(EstSousType(sym::numerique, sym::reel));
}

// A lower level is nearer the top: ListeValeurGen sits at 0 and unChiffre at 10. Abstrait is vrai
// on numerique and absent, read as nullptr, on reel.
TEST_F(Types, ProfondeursEtValeursAbstraites) {
    EXPECT_EQ(NiveauType(exs::ListeValeurGen), 0);
    EXPECT_EQ(NiveauType(sym::unChiffre), 10);
    EXPECT_EQ(NiveauType(sym::booleen), 4);
    EXPECT_EQ(NiveauType(sym::quelconque), kNiveauNeutre);
    EXPECT_EQ(get_prop(sym::numerique, sym::Abstrait), sym::vrai);
    EXPECT_EQ(get_prop(sym::reel, sym::Abstrait), nullptr);
}

// A name outside every hierarchy, or a null type, gives nullptr or false rather than an error.
TEST_F(Types, HorsHierarchieOnRepondSansPlanter) {
    EXPECT_EQ(Joindre(Symbole("type_inconnu"), sym::reel), nullptr);
    EXPECT_FALSE(EstSousType(Symbole("type_inconnu"), sym::reel));
    EXPECT_FALSE(EstSousType(sym::reel, Symbole("type_inconnu")));
    EXPECT_EQ(Joindre(nullptr, sym::reel), nullptr);
    Temporaire permanents(niveauxCreation, kNiveauxPermanents);
    // A second hierarchy with its own top and a single ladder: joins inside it give its upper
    // type, and joins with the first hierarchy give nullptr.
    DefinirHierarchie(LireTexte("{[nom autre_hierarchie] [sommet haut_autre] [echelles ((haut_autre bas_autre))]}"));
    EXPECT_EQ(Joindre(Symbole("bas_autre"), sym::reel), nullptr);
    EXPECT_EQ(Joindre(Symbole("bas_autre"), Symbole("haut_autre")), Symbole("haut_autre"));
    EXPECT_FALSE(EstSousType(Symbole("bas_autre"), exs::ValeurGen));
}

// nom names the test, description is the hierarchy text given to LireTexte, and message is the
// expected error text in UTF-8.
struct CasHierarchie {
    const char* nom;
    const char* description;
    const char* message;
};

class HierarchiesFautives : public test::TestExpressions, public testing::WithParamInterface<CasHierarchie> {};

TEST_P(HierarchiesFautives, Message) {
    try {
        DefinirHierarchie(LireTexte(GetParam().description));
        FAIL() << "no error";
    } catch (const erreur_gene& e) {
        // The expected text is converted to Cp1252 because the error message is compared in that
        // encoding, which matters for the accented words.
        EXPECT_EQ(e.Message(), Utf8VersCp1252(GetParam().message));
    }
}

// Each case drops one requirement, in the order they are checked: a name, a top, a top that is a
// symbol, ladders, and a known start for each ladder.
INSTANTIATE_TEST_SUITE_P(
    Cas, HierarchiesFautives,
    testing::Values(
        CasHierarchie{"sansNom", "{[sommet h]}", "erreur dans la définition d'une hiérarchie : pas de nom"},
        CasHierarchie{"sansSommet", "{[nom h1]}", "erreur dans la définition d'une hiérarchie : h1 : pas de sommet"},
        CasHierarchie{"sommetNonSymbole", "{[nom h2] [sommet \"x\"]}",
                      "erreur dans la définition d'une hiérarchie : x : sommet de hiérarchie n'est pas un symbole"},
        CasHierarchie{"sansEchelles", "{[nom h3] [sommet s3]}",
                      "erreur dans la définition d'une hiérarchie : h3 : pas d'échelles"},
        CasHierarchie{"debutInconnu", "{[nom h4] [sommet s4] [echelles ((inconnu_h4 a_h4))]}",
                      "erreur dans la définition d'une hiérarchie : inconnu_h4 : début d'échelle inconnu"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A variable falls under numerique and a boolean under booleen, while a textual expression has no
// category and throws, naming textuel in the message.
TEST_F(Types, CategorieDUneExpression) {
    EXPECT_EQ(TypeDeTypeExp(test::V("x")), sym::numerique);
    EXPECT_EQ(TypeDeTypeExp(Booleen(sym::vrai)), sym::booleen);
    try {
        TypeDeTypeExp(TexteAlgebrique("bonjour"));
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "TypeDeTypeExp inconnu pour textuel");
    }
}

}  // namespace
}  // namespace quorvin
