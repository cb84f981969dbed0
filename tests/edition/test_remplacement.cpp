// Tree edits: deleting a selection, replacing it, inserting among the
// arguments, with the cursor and the selection carried through.
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Marques.h"
#include "edition/Remplacement.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "tests/edition/OutilsEdition.h"

namespace quorvin {
namespace {

using test::AvecCurseur;
using test::Cas;
using test::F;
using test::P;
using test::T;
using test::VerifierCas;
using Remplacement = test::TestEdition;

// Each case gives a name, a formula, a path and the expected print. "(m 0 2)" selects several
// arguments at once, so "a+b+c" loses a and c and becomes "b|". "operateur" selects the sign of a
// minus: in "a-2xy" the sign goes with the factor 2, and the term is then added, giving "a+|xy".
// Paths outside the arguments, inside a leaf, ending in devant, or taking the sign of anything but
// a minus must end in an error.
TEST_F(Remplacement, SuppressionsDeSelections) {
    // The grouped form with the cursor after the deletion.
    VerifierCas(
        {
            {"TermeDuMilieu", "a+b+c", "(1)", nullptr, "a|+c"},
            {"PremierTerme", "a+b+c", "(0)", nullptr, "|b+c"},
            {"DeuxTermesEloignes", "a+b+c", "((m 0 2))", nullptr, "b|"},
            {"TousLesTermes", "a+b", "((m 0 1))", nullptr, "|"},
            {"LeTout", "a+b", "()", nullptr, "|"},
            {"DernierTermeDUneSommeDeDeux", "a+b", "(1)", nullptr, "a|"},
            {"Facteur", "2xy", "(1)", nullptr, "2|y"},
            {"FacteurEntreDeuxNombres", "2x*3", "(1)", nullptr, "2|*3"},
            {"PremierFacteurDevantUneNegation", "a(-b)c", "(0)", nullptr, "|-bc"},
            {"SigneEtFacteursDUnProduitOppose", "-2xy", "((m operateur (0 (m 0 1))))", nullptr, "|y"},
            {"SigneEtPremierFacteurDansUneSomme", "a-2xy", "(1 (m operateur (0 0)))", nullptr, "a+|xy"},
            {"FacteurDUnProduitOppose", "-2xy", "(0 1)", nullptr, "-2|y"},
            {"LeSigneSeul", "a-b", "(1 operateur)", nullptr, "a+|b"},
            {"MembreDUneEgalite", "x=1", "(1)", nullptr, "x=|"},
            {"Denominateur", "{[a]/[b]}", "(1)", nullptr, "{[a]/[|]}"},
            {"Exposant", "x^2", "(1)", nullptr, "x{@^[|]}"},
            {"DansUneParenthese", "2(a+b)", "(1 0 1)", nullptr, "2(a|)"},
            {"UnChiffre", "x+572", "(1 1)", nullptr, "x+5|2"},
            {"DeuxChiffres", "x+572", "(1 (m 0 1))", nullptr, "x+|2"},
            {"TousLesChiffres", "x+572", "(1 (m 0 1 2))", nullptr, "x+|"},
            {"ChiffreDUnNombreNegatif", "x-572", "(1 0 1)", nullptr, "x-5|2"},
            {"EquationDUnSysteme", "x=1 et y=2 et z=3", "(1)", nullptr, "x=1| et z=3"},
            {"HorsDesArguments", "a+b", "(5)", nullptr, "erreur: remplace, position incorrecte"},
            {"DansUneFeuille", "a+b", "(0 0)", nullptr, "erreur: remplace, position incorrecte"},
            {"UnCurseur", "a+b", "(1 devant)", nullptr, "erreur: remplace, position incorrecte"},
            {"SigneHorsDUnMoins", "a+b", "((m operateur (0 0)))", nullptr,
             "erreur: remplace, situation \"operateur\" incorrecte"},
        },
        [](const Cas& c) {
            // The result is printed with its cursor, so each case checks both the tree and where
            // the cursor lands.
            const ExpressionEtPosition r = supprimerSousExp(F(c.formule), P(c.p));
            return AvecCurseur(r.expression, r.position);
        });
}

// The expected text is the grouped form, followed by the path of the new selection. For example,
// "2x" with x replaced by "a+b" gives "2(a+b)", and the selection (1 0) is the sum inside the
// bracket.
TEST_F(Remplacement, RemplacementsDeSelections) {
    // The grouped form after the replacement, and the selection.
    VerifierCas(
        {
            {"TermeParUneSommeAplatie", "a+b+c", "(1)", "x+y", "a+x+y+c ((m 1 2))"},
            {"TermeParUneVariable", "a+b+c", "(1)", "x", "a+x+c (1)"},
            {"TermesEloignes", "a+b+c", "((m 0 2))", "x", "x+b (0)"},
            {"FacteurParUnNombre", "2xy", "(1)", "3", "2*3y (1)"},
            {"FacteurParUnProduit", "2xy", "(1)", "ab", "2aby ((m 1 2))"},
            {"FacteurParUneSomme", "2x", "(1)", "a+b", "2(a+b) (1 0)"},
            {"MembreDUneEgalite", "x=1", "(1)", "2+3", "x=2+3 (1)"},
            {"Denominateur", "{[a]/[b]}", "(1)", "c", "{[a]/[c]} (1)"},
            {"LeTout", "a+b", "()", "c", "c ()"},
            {"PlaceholderRempli", "a+?", "(1 dedans)", "b", "a+b (1)"},
            {"SigneEtFacteurs", "-2xy", "((m operateur (0 (m 0 1))))", "z", "zy (0)"},
            {"SigneEtFacteursParUneNegation", "-2xy", "((m operateur (0 (m 0 1))))", "-z",
             "-zy ((m operateur (0 0)))"},
            {"ChiffreParUnChiffre", "x+572", "(1 1)", "9", "x+592 (1 1)"},
            {"ChiffreParUneVariable", "x+572", "(1 1)", "a", "x+5a*2 (1 1)"},
            {"NombreNegatifDevantUnFacteur", "2x", "(0)", "-3", "-3x ((m operateur (0 0)))"},
            // A decimal holds digits only: what is not stands beside it, as
            // its text reads.
            {"PartieEntiereDUnDecimal", "2,5", "(0)", "x", "x?,5 (0)"},
            {"DecimalesDUnDecimal", "2,5", "(1)", "x+1", "2,?(x+1) (1 0)"},
            {"ChiffresDansUnDecimal", "2,5", "(1)", "37", "2,37 (1)"},
        },
        [](const Cas& c) {
            const ExpressionEtPosition r = remplacer(F(c.formule), P(c.p), F(c.q), false);
            return ExpToStrGroupe(r.expression) + " " + T(r.position);
        });
}

// devant and derriere insert a new argument rather than replace one: in "a+b", c after argument 1
// becomes a third term, selected as (2).
TEST_F(Remplacement, InsertionsParmiLesArguments) {
    VerifierCas(
        {
            {"EntreDeuxChiffres", "23", "(1 devant)", "x", "2x*3 (1)"},
            {"ChiffresEntreDeuxChiffres", "23", "(1 devant)", "45", "2453 ((m 1 2))"},
            {"DevantUnTerme", "a+b", "(1 devant)", "c", "a+c+b (1)"},
            {"DerriereUnTerme", "a+b", "(1 derriere)", "c", "a+b+c (2)"},
            {"SommeDerriereUnTerme", "a+b", "(0 derriere)", "x+y", "a+x+y+b ((m 1 2))"},
        },
        [](const Cas& c) {
            // Demarquer strips the marks from the result and returns the expression and the
            // selection that the marks carried.
            const ExpressionDemarquee r = Demarquer(RempOuInsIciNaire(F(c.formule), P(c.p), F(c.q), true, true, true));
            return ExpToStrGroupe(r.expression) + " " + T(r.selection);
        });
}

TEST_F(Remplacement, SansMarquesNiCurseurNiSelection) {
    // With both flags false, no marks go into the tree, and so no cursor or selection comes out.
    Alo* e = remplace(F("a+b+c"), P("(1)"), F("x"), false, false);
    EXPECT_FALSE(ContientMarque(e));
    EXPECT_EQ(ExpToStrGroupe(e), "a+x+c");
    // RemplaceNthArg replaces one argument by its index: argument 0 of "x=1" is x.
    EXPECT_EQ(ExpToStrGroupe(RemplaceNthArg(F("x=1"), 0, F("y"))), "y=1");
}

TEST_F(Remplacement, ChiffresSousLeCurseurDuDepot) {
    // The drop cursor stands between 7 and 2 of 5 72 (before digit 2), and
    // the digit 5 is deleted: the gap moves back by one digit.
    Alo* marque = MarquerCurseur(F("572"), Liste2(Entier(2), sym::devant));
    Alo* e = test::Noeud("plus", {test::Var("x"), marque});
    // sym::rien as the new value deletes digit 0 (the 5); the cursor that stood before index 2 now
    // stands before index 1, which prints as "x+7|2".
    const ExpressionDemarquee r = Demarquer(remplace(e, P("(1 0)"), sym::rien, true, false));
    EXPECT_EQ(AvecCurseur(r.expression, r.curseur), "x+7|2");
    try {
        // Replacing that digit with a number while the cursor mark is inside the integer is
        // refused, and the exact message is checked.
        remplace(e, P("(1 0)"), F("3"), true, false);
        FAIL();
    } catch (const erreur_gene& erreur) {
        EXPECT_EQ(erreur.Message(), std::string("remplace, cas non pr\xE9vu dans un entier"));
    }
}

}  // namespace
}  // namespace quorvin
