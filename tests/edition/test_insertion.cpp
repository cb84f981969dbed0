// Inserting an expression at the cursor (paste, drop): the operator chosen,
// the level, the selection, the other operators of paste otherwise, and the
// drag check.
#include <gtest/gtest.h>

#include "core/SymbolesPredefinis.h"
#include "edition/Insertion.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/edition/OutilsEdition.h"

namespace quorvin {
namespace {

using test::C;
using test::F;
using test::P;
using test::T;
using Insertions = test::TestEdition;

TEST_F(Insertions, PremierOperateurEtNiveau) {
    // The formula with its cursor, what is pasted, and the result with its
    // selection.
    test::VerifierCas(
        {
            {"TermeApresUneSomme", "a+b|", "x", nullptr, "a+b+x (2)"},
            {"TermeDevantUneSomme", "|a+b", "x", nullptr, "x+a+b (0)"},
            {"FacteurDevantUnProduit", "|2y", "x", nullptr, "x*2y (0)"},
            {"FacteurApresUnProduit", "2y|", "x", nullptr, "2yx (2)"},
            {"DansUnPlaceholder", "a+|", "3", nullptr, "a+3 (1)"},
            {"EntreDeuxFacteurs", "2|y", "x", nullptr, "2xy (1)"},
            {"SommeApresUnProduit", "2y|", "a+b", nullptr, "2y(a+b) (2 0)"},
            {"OpposeApresUnTerme", "a+b|", "-c", nullptr, "a+b-c (2)"},
            {"OpposeApresUnFacteur", "a|", "-b", nullptr, "a(-b) (1 0)"},
            {"OpposeDevantUnFacteur", "|x", "-y", nullptr, "-yx ((m operateur (0 0)))"},
            {"ChiffresApresUnNombre", "23|", "4", nullptr, "234 (2)"},
            {"ApresUnMembreDEquation", "x|=1", "y", nullptr, "x+y=1 (0 1)"},
            {"ApresUneEquation", "x=1|", "y", nullptr, "x=1+y (1 1)"},
            {"ApresUnNumerateur", "{[a|]/[b]}", "c", nullptr, "{[ac]/[b]} (0 1)"},
            {"OpposeDevantUnTerme", "a+|2x", "-y", nullptr, "a-y+2x (1)"},
        },
        [](const test::Cas& c) {
            const Insertion r = InsererAuCurseur(F(c.formule), C(c.formule), F(c.p));
            return ExpToStrGroupe(r.expression) + " " + T(r.selection);
        });
}

TEST_F(Insertions, CollerAutrement) {
    const Insertion r = InsererAuCurseur(F("a+b"), C("a+b|"), F("x"));
    EXPECT_EQ(ExpToStrGroupe(r.expression), "a+b+x");
    const std::optional<Insertion> autre = changerCollage(r.expression, r.selection);
    ASSERT_TRUE(autre.has_value());
    EXPECT_EQ(ExpToStrGroupe(autre->expression), "a+bx");
    EXPECT_EQ(T(autre->selection), "(1 1)");
    const std::optional<Insertion> retour = changerCollage(autre->expression, autre->selection);
    ASSERT_TRUE(retour.has_value());
    EXPECT_EQ(ExpToStrGroupe(retour->expression), "a+b+x");
    // Once something else changed the expression, nothing is done.
    EXPECT_FALSE(changerCollage(F("a+b+y"), P("(2)")).has_value());
    OublierDerniereInsertion();
    EXPECT_FALSE(changerCollage(retour->expression, retour->selection).has_value());
}

TEST_F(Insertions, OperateurDuDepotEtExpressionDeReference) {
    // A term dropped back within its sum keeps the sum's operator.
    Alo* e = F("a+b+c");
    EXPECT_EQ(OperateurDeGlisser(e, P("(0)"), P("(2 derriere)")), op::plus);
    EXPECT_EQ(OperateurDeGlisser(F("2x=3"), P("(0 1)"), P("(1 derriere)")), nullptr);
    EXPECT_EQ(OperateurDeGlisser(F("xyz"), P("((m 0 1))"), P("(2 derriere)")), op::multiplier);
    // The operator given goes first; a result equal to the reference
    // expression makes the next operator be tried.
    const Insertion produit = InsererAuCurseur(F("a+b"), C("a+b|"), F("x"), op::multiplier);
    EXPECT_EQ(ExpToStrGroupe(produit.expression), "a+bx");
    const Insertion autre = InsererAuCurseur(F("a+b"), C("a+b|"), F("x"), op::multiplier, F("a+bx"));
    EXPECT_EQ(ExpToStrGroupe(autre.expression), "a+b+x");
}

TEST_F(Insertions, RelationAuMembreVide) {
    // A value dropped beside the variable of x<? fills the relation, written
    // the other way round.
    const Insertion r = InsererAuCurseur(F("x<?"), C("x|<?"), F("3"), op::inferieur);
    EXPECT_EQ(ExpToStrGroupe(r.expression), "3>x");
    EXPECT_EQ(T(r.selection), "(0)");
}

}  // namespace
}  // namespace quorvin
