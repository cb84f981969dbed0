// Positions: lookups, comparisons, enclosing selections, the ends of a
// selection and the names of a gap.
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "edition/ComparaisonPositions.h"
#include "edition/Englobante.h"
#include "edition/NiveauxCurseur.h"
#include "edition/Positions.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "tests/edition/OutilsEdition.h"

namespace quorvin {
namespace {

using test::F;
using test::P;
using test::T;
using Positions = test::TestEdition;

// A function of two positions in a formula, row by row.
struct CasDeux {
    const char* nom;
    const char* formule;
    const char* p;
    const char* q;
    const char* attendu;
};


TEST_F(Positions, PlusPetitesPositionsEnglobantes) {
    const CasDeux cas[] = {
        {"EntreDeuxCurseursDeQuatreTermes", "a+b+c+d", "(0 derriere)", "(2 devant)", "(1)"},
        {"EntreDeuxCurseursDeTroisTermes", "a+b+c", "(0 derriere)", "(2 devant)", "(1)"},
        {"DeuxTermesEloignes", "a+b+c+d", "(0)", "(3)", "((m 0 3))"},
        {"MemeIntervalle", "a+b+c", "(0 derriere)", "(1 devant)", "(1)"},
        {"DansUneParenthese", "2(a+b)", "(1 0 0)", "(1 0 1)", "(1 0)"},
        {"UnArgumentEtSonInterieur", "2(a+b)", "(1 0 0)", "(1)", "(1)"},
        {"DeuxCurseursSurUnArgument", "a+b+c", "(1 devant)", "(1 derriere)", "(1)"},
        {"SigneEtFacteur", "-2xy", "(operateur)", "(0 1)", "((m operateur (0 1)))"},
        {"SigneEtDernierFacteur", "-2xy", "(operateur)", "(0 2)", "((m operateur (0 2)))"},
        {"SigneEtProduitEntier", "-2xy", "(0)", "(operateur)", "()"},
        {"SelectionEtArgument", "a+b+c+d", "((m 0 2))", "(3)", "((m 0 2 3))"},
        {"SelectionEtTousLesAutres", "a+b+c", "((m 0 2))", "(1)", "()"},
        {"DeuxSelections", "a+b+c+d+x", "((m 0 2))", "((m 3))", "((m 0 2 3))"},
        {"ArgumentDejaSelectionne", "a+b+c", "((m 0 2))", "(2 0)", "((m 0 2))"},
        {"ChiffresDUnNombre", "x+5724", "(1 1)", "(1 2)", "(1 (m 1 2))"},
        {"ChiffresEloignes", "x+5724", "(1 0)", "(1 2)", "(1 (m 0 1 2))"},
        {"RienEtUnePosition", "a+b", "rien", "(1)", "(1)"},
        {"LeTout", "a+b", "()", "(1)", "()"},
    };
    for (const CasDeux& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(T(pppe(P(c.p), P(c.q), F(c.formule))), c.attendu);
    }
}

TEST_F(Positions, PlusPetitesPositionsEnglobantesConnexes) {
    const CasDeux cas[] = {
        {"QuatreTermesCouverts", "a+b+c+d", "(0)", "(3)", "()"},
        {"CinqTermes", "a+b+c+d+x", "(0)", "(3)", "((m 0 1 2 3))"},
        {"SigneEtFacteurs", "-2xy", "(operateur)", "(0 1)", "((m operateur (0 (m 0 1))))"},
        {"SigneEtDernierFacteur", "-2xy", "(operateur)", "(0 2)", "()"},
        {"SelectionEtArgument", "a+b+c+d+x", "((m 0 1))", "(3)", "((m 0 1 2 3))"},
        {"DeuxSelections", "a+b+c+d+x", "((m 0))", "((m 2 3))", "((m 0 1 2 3))"},
    };
    for (const CasDeux& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(T(pppeConnexe(P(c.p), P(c.q), F(c.formule))), c.attendu);
    }
}

TEST_F(Positions, UneSelectionNeTraversePasUnRaisonnement) {
    Alo* etape = test::Noeud("etape", {test::Var("a"), F("x+y"), test::Var("b")});
    EXPECT_EQ(T(pppe(P("(1 0)"), P("(2)"), etape)), "(1 0)");
    EXPECT_EQ(T(pppe(P("(1 0)"), P("(1)"), etape)), "(1)");
}

TEST_F(Positions, Comparaisons) {
    const struct {
        const char* nom;
        const char* p;
        const char* q;
        const char* attendu;
    } cas[] = {
        {"SelectionContientArgument", "((m 1 2))", "(1)", "contient"},
        {"ArgumentContenuDansSelection", "(1)", "((m 1 2))", "contenu"},
        {"ArgumentHorsSelection", "(0)", "((m 1 2))", "disjoint"},
        {"Interieur", "(1 0)", "(1)", "contenu"},
        {"Englobant", "(1)", "(1 0)", "contient"},
        {"Voisins", "(1)", "(2)", "disjoint"},
        {"Identiques", "(1 0)", "(1 0)", "egal"},
        {"ToutEtTout", "()", "()", "egal"},
        {"RienEtRien", "rien", "rien", "egal"},
        {"SelectionsQuiSeChevauchent", "((m 0 1))", "((m 1 2))", "chevauche"},
        {"SelectionDansSelection", "((m 0 1))", "((m 0 1 2))", "contenu"},
        {"SignePlusFacteurEtFacteur", "((m operateur (0 1)))", "(0 1)", "contient"},
        {"SignePlusFacteurEtProduit", "((m operateur (0 1)))", "(0)", "chevauche"},
        {"FacteurEtSignePlusFacteur", "(0 1)", "((m operateur (0 1)))", "contenu"},
        {"DeuxSignes", "(operateur)", "(operateur)", "egal"},
        {"SigneEtArgument", "(operateur)", "(0)", "disjoint"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(T(comparePositions(P(c.p), P(c.q))), c.attendu);
    }
    EXPECT_EQ(comparePositions(sym::rien, P("(1)")), Echec());
    EXPECT_EQ(comparePositions(P("(devant)"), P("(devant)")), Echec());
}

TEST_F(Positions, SousPositions) {
    const struct {
        const char* nom;
        const char* p;
        const char* q;
        const char* attendu;
    } cas[] = {
        {"UnArgumentRetire", "((m 0 1 2))", "(1)", "((m 0 2))"},
        {"UnSeulRestant", "((m 0 1))", "(0)", "(1)"},
        {"DernierRetire", "((m 1))", "(1)", "rien"},
        {"Disjointes", "(1)", "(2)", "(1)"},
        {"Egales", "(1 0)", "(1 0)", "rien"},
        {"DansLaSelectionRetiree", "(1 0)", "(1)", "rien"},
        {"ArgumentDUneSousSelection", "(1 (m 0 1 2))", "(1 2)", "(1 (m 0 1))"},
        {"SelectionsRetirees", "((m 0 1 2 3))", "((m 1 3))", "((m 0 2))"},
        {"LeSigneRetire", "((m operateur (0 1)))", "(operateur)", "(0 1)"},
        {"RienRetire", "(1)", "rien", "rien"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(T(subposition(P(c.p), P(c.q))), c.attendu);
    }
}

TEST_F(Positions, BoutsDeSelection) {
    const struct {
        const char* nom;
        const char* selection;
        const char* gauche;
        const char* droite;
    } cas[] = {
        {"Multiple", "((m 1 3))", "(1 devant)", "(3 derriere)"},
        {"Tout", "()", "(devant)", "(derriere)"},
        {"Argument", "(2 0)", "(2 0 devant)", "(2 0 derriere)"},
        {"Signe", "(1 operateur)", "(1 devant)", "(1 0 devant)"},
        {"SigneEtFacteurs", "((m operateur (0 (m 0 1))))", "(devant)", "(0 1 derriere)"},
    };
    Alo* e = F("a+b+c+d");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(T(PositionDeBoutDeSelection(e, P(c.selection), sym::gauche)), c.gauche);
        EXPECT_EQ(T(PositionDeBoutDeSelection(e, P(c.selection), sym::droite)), c.droite);
    }
    try {
        PositionDeBoutDeSelection(e, sym::rien, sym::gauche);
        FAIL();
    } catch (const erreur_gene& erreur) {
        EXPECT_EQ(erreur.Message(), "PositionDeBoutDeSelection, position incorrecte");
    }
}

TEST_F(Positions, SelectionsCorrigees) {
    EXPECT_EQ(T(CorrigerSelection(P("(1 1)"), F("x+572"))), "(1)");
    EXPECT_EQ(T(CorrigerSelection(P("(1 0 1)"), F("x-572"))), "(1 0)");
    EXPECT_EQ(T(CorrigerSelection(P("(1 (m 0 1))"), F("x+572"))), "(1 (m 0 1))");
    EXPECT_EQ(T(CorrigerSelection(P("(1)"), F("x+5"))), "(1)");
    EXPECT_EQ(T(CorrigerSelection(P("(0 1)"), F("2x+1"))), "(0 1)");
    EXPECT_THROW(CorrigerSelection(P("(1 1 0)"), F("x+572")), erreur_gene);
}

TEST_F(Positions, SigneDUnMoinsElargi) {
    EXPECT_EQ(T(CurseurPasMoinsSeul(P("(1 operateur)"), F("a-2x"))), "(1 (m operateur (0 0)))");
    EXPECT_EQ(T(CurseurPasMoinsSeul(P("(1 operateur)"), F("a-b"))), "(1)");
    EXPECT_EQ(T(CurseurPasMoinsSeul(P("(1 0)"), F("a-b"))), "(1 0)");
    try {
        CurseurPasMoinsSeul(P("(operateur)"), F("a+b"));
        FAIL();
    } catch (const erreur_gene& erreur) {
        EXPECT_EQ(erreur.Message(), "CurseurPasMoinsSeul, operateur <> moins");
    }
}

TEST_F(Positions, NomsDUnIntervalle) {
    const struct {
        const char* nom;
        const char* formule;
        const char* curseur;
        const char* bas;
        const char* haut;
    } cas[] = {
        {"DevantUneSomme", "a+b", "(devant)", "(0 devant)", "(devant)"},
        {"DerriereUneSomme", "a+b", "(derriere)", "(1 derriere)", "(derriere)"},
        {"EntreDeuxTermes", "a+b", "(1 devant)", "(1 devant)", "(1 devant)"},
        {"DevantUneParenthese", "(a+b)", "(devant)", "(devant)", "(devant)"},
        {"DansLaParenthese", "(a+b)", "(0 devant)", "(0 0 devant)", "(0 devant)"},
        {"DevantUnPlaceholder", "?+1", "(devant)", "(0 dedans)", "(devant)"},
        {"DevantUnePuissance", "x^2", "(devant)", "(0 devant)", "(devant)"},
        {"DerriereUnePuissance", "x^2", "(derriere)", "(derriere)", "(derriere)"},
        {"DevantUneFraction", "{[a]/[b]}", "(devant)", "(devant)", "(devant)"},
        {"DerriereUnOppose", "-x", "(derriere)", "(0 derriere)", "(derriere)"},
        {"DevantUnOppose", "-x", "(devant)", "(devant)", "(devant)"},
        {"DevantUnProduitDansUneSomme", "2x+3", "(devant)", "(0 0 devant)", "(devant)"},
        {"DerriereUnFacteur", "2x+3", "(0 1 derriere)", "(0 1 derriere)", "(0 derriere)"},
        {"DevantUnNombre", "572", "(devant)", "(devant)", "(devant)"},
        {"DerriereUneRacine", "x=rac y", "(derriere)", "(1 derriere)", "(derriere)"},
        {"DerriereUnNombreNegatif", "-5", "(derriere)", "(0 derriere)", "(derriere)"},
        {"DansUnPlaceholder", "a+?", "(1 dedans)", "(1 dedans)", "(1 dedans)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Alo* e = F(c.formule);
        EXPECT_EQ(T(DescendreCurseur(P(c.curseur), e)), c.bas);
        EXPECT_EQ(T(RemonterCurseur(P(c.curseur), e)), c.haut);
    }
    EXPECT_EQ(T(RemonterCurseur(P("(0 devant)"), F("?+1"))), "(0 dedans)");
}

TEST_F(Positions, CurseursEquivalents) {
    const struct {
        const char* nom;
        const char* formule;
        const char* curseur;
        const char* attendu;
    } cas[] = {
        {"SigneCacheDevant", "2x", "(1 devant)", "(0 derriere)"},
        {"SigneCacheDerriere", "2x", "(0 derriere)", "(1 devant)"},
        {"SigneMontre", "2*x", "(1 devant)", "rien"},
        {"PremierFacteur", "2x", "(0 devant)", "rien"},
        {"DernierFacteur", "2x", "(1 derriere)", "rien"},
        {"Somme", "a+b", "(1 devant)", "rien"},
        {"EntreDeuxChiffres", "572", "(1 devant)", "(0 derriere)"},
        {"DansUnProduitInterieur", "a+2x", "(1 1 devant)", "(1 0 derriere)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(T(CurseurEquivalent(P(c.curseur), F(c.formule))), c.attendu);
    }
}

TEST_F(Positions, SousExpressions) {
    const struct {
        const char* nom;
        const char* formule;
        const char* position;
        const char* attendu;  // grouped form
    } cas[] = {
        {"Tout", "a+b", "()", "a+b"},
        {"Argument", "2(a+b)", "(1 0 1)", "b"},
        {"Curseur", "a+b", "(1 devant)", "b"},
        {"TermesChoisis", "a+b+c", "((m 0 2))", "a+c"},
        {"FacteursVoisins", "2xy", "((m 1 2))", "xy"},
        {"ChiffresEloignes", "2x*3y", "((m 0 2))", "2*3"},
        {"SigneGardeEntreVoisins", "x*2y", "((m 0 1))", "x*2"},
        {"ChiffresDUnNombre", "x+572", "(1 (m 1 2))", "72"},
        {"UnChiffre", "x+572", "(1 1)", "7"},
        {"SigneEtFacteurs", "-2xy", "((m operateur (0 (m 0 1))))", "-2x"},
        {"Signe", "a-b", "(1 operateur)", "-b"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(ExpToStrGroupe(SousExpression(P(c.position), F(c.formule))), c.attendu);
    }
    EXPECT_EQ(SousExpression(P("(5)"), F("a+b")), Echec());
    EXPECT_EQ(SousExpression(sym::rien, F("a+b")), Echec());
    EXPECT_EQ(SousExpression(P("(0 0)"), F("a+b")), Echec());
}

TEST_F(Positions, Differences) {
    const struct {
        const char* nom;
        const char* avant;
        const char* apres;
        const char* attendu;
    } cas[] = {
        {"Identiques", "a+b", "a+b", "rien"},
        {"TermeRemplace", "a+b+c", "a+x+c", "()"},
        {"DansUnFacteur", "2(a+b)", "2(a+c)", "(1 0)"},
        {"MembreDUneEgalite", "x=1", "x=2", "(1)"},
        {"DansUnTerme", "a+2x", "a+2y", "(1 1)"},
        {"AutreOperateur", "a+b", "a*b", "()"},
        {"DeuxArguments", "x=1", "y=2", "()"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(T(PositionDeDifference(F(c.avant), F(c.apres))), c.attendu);
    }
}

TEST_F(Positions, DansUnNombre) {
    EXPECT_TRUE(DansUnNombre(P("(1 1 devant)"), F("x+572")));
    EXPECT_TRUE(DansUnNombre(P("(1 devant)"), F("2,5")));
    EXPECT_TRUE(DansUnNombre(P("(1 1)"), F("x+572")));
    EXPECT_FALSE(DansUnNombre(P("(1 devant)"), F("x+572")));
    EXPECT_FALSE(DansUnNombre(P("(devant)"), F("x")));
    EXPECT_FALSE(DansUnNombre(P("(0 derriere)"), F("-5")));
}

TEST_F(Positions, ParcoursEtDecomposition) {
    Alo* e = F("2(a+b)");
    const PositionDecomposee d = DecomposerPosition(P("(1 0 1 devant)"), e);
    ASSERT_EQ(d.expressions.size(), 4u);
    EXPECT_EQ(d.expressions[0], e);
    EXPECT_EQ(ExpToStrGroupe(d.expressions[2]), "a+b");
    EXPECT_EQ(d.indices, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(d.sorte, sym::devant);
    EXPECT_EQ(DecomposerPosition(P("(1)"), e).sorte, nullptr);
    EXPECT_EQ(T(PositionDansExpression(F("a+b"), e)), "(1 0)");
    EXPECT_EQ(T(PositionDansExpression(F("z"), e)), "rien");
    EXPECT_EQ(T(PositionPremiereFeuille(F("2x+3"))), "(0 0)");
    EXPECT_EQ(T(PositionPremiereFeuille(F("-x"))), "(0)");
    EXPECT_EQ(T(PositionPremiereFeuille(F("572"))), "()");
}

}  // namespace
}  // namespace quorvin
