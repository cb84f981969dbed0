/*
 * Tests the numeric builtins +, *, -, /, Div and Modulo. A table of cases parses each argument
 * text with LireTexte, calls the function directly on that list and compares the printed answer,
 * or the shared ValeurErreur() pointer. Further checks cover decimals beyond the integer range and
 * infinities. A last test checks that every entry of the function table answers the example at the
 * head of its own documentation.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "core/EntreesSorties.h"
#include "core/FonctionsNombres.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/atomes.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

// A builtin applied to the arguments read from a text, and its answer as
// text: "erreur" for ValeurErreur(), whole numbers without a point,
// decimals with their nine digits.
struct CasNombres {
    const char* nom;
    FonctionPredefinie fonction;
    std::string_view arguments;
    std::string_view reponse;
};

class FonctionsNombresCas : public test::TestNoyauCompte, public testing::WithParamInterface<CasNombres> {};

TEST_P(FonctionsNombresCas, Repondent) {
    // static_cast checks nothing, so every arguments text in the table is written as a
    // parenthesised list.
    Alo* reponse = GetParam().fonction(static_cast<liste*>(LireTexte(GetParam().arguments)));
    // Errors are compared by pointer with ValeurErreur(); Texte is streamed only to show what came
    // back instead.
    if (GetParam().reponse == "erreur") EXPECT_EQ(reponse, ValeurErreur()) << Texte(reponse);
    else EXPECT_EQ(Texte(reponse), GetParam().reponse);
}

// The cases set the rules. A whole result above 2147483642 is an error, as the Somme pair one unit
// apart shows. An overflowing product stays an error even if a later 0.5 would bring it back
// (46341*46341). Div and Modulo truncate decimals toward zero, so a divisor of 0.5 becomes 0 and
// fails. Modulo takes the dividend's sign: -7 mod 2 is -1, and 7 mod -2 is 1. Quotient is whole
// when exact (6/3 gives 2) and a nine-digit decimal otherwise (7/2 gives 3.500000000).
INSTANTIATE_TEST_SUITE_P(
    Cas, FonctionsNombresCas,
    testing::Values(
        CasNombres{"somme_entiere_de_decimaux", Somme, "(0.5 0.5)", "1"},
        CasNombres{"somme_au_dela_de_la_limite", Somme, "(2147483642 1)", "erreur"},
        CasNombres{"somme_sous_la_limite", Somme, "(2147483641 1)", "2147483642"},
        CasNombres{"somme_vide", Somme, "()", "0"},
        CasNombres{"somme_decimale", Somme, "(1 0.25 -3)", "-1.750000000"},
        CasNombres{"somme_pas_un_nombre", Somme, "(1 a)", "erreur"},
        CasNombres{"somme_valeur_erreur", Somme, "(1 2147483643)", "erreur"},
        CasNombres{"produit_decimal_et_entier", Produit, "(2.0 3)", "6.000000000"},
        CasNombres{"produit_decimal_unite", Produit, "(0.5 2.0 3)", "3"},
        CasNombres{"produit_vide", Produit, "()", "1"},
        CasNombres{"produit_depassement", Produit, "(65536 32768)", "erreur"},
        CasNombres{"produit_depassement_puis_decimal", Produit, "(46341 46341 0.5)", "erreur"},
        CasNombres{"produit_decimaux", Produit, "(0.5 0.5 -4)", "-1.000000000"},
        CasNombres{"produit_pas_un_nombre", Produit, "(2 \"3\")", "erreur"},
        CasNombres{"oppose_entier", Oppose, "(5)", "-5"},
        CasNombres{"oppose_decimal", Oppose, "(-2.5)", "2.500000000"},
        CasNombres{"oppose_deux_arguments", Oppose, "(1 2)", "erreur"},
        CasNombres{"oppose_sans_argument", Oppose, "()", "erreur"},
        CasNombres{"oppose_symbole", Oppose, "(a)", "erreur"},
        CasNombres{"quotient_exact", Quotient, "(6 3)", "2"},
        CasNombres{"quotient_decimal", Quotient, "(7 2)", "3.500000000"},
        CasNombres{"quotient_negatif_exact", Quotient, "(-2147483642 -1)", "2147483642"},
        CasNombres{"quotient_de_decimaux", Quotient, "(7.5 2.5)", "3.000000000"},
        CasNombres{"quotient_par_zero", Quotient, "(1 0)", "erreur"},
        CasNombres{"quotient_par_zero_decimal", Quotient, "(1 0.0)", "erreur"},
        CasNombres{"quotient_un_argument", Quotient, "(1)", "erreur"},
        CasNombres{"div_decimal_tronque", DivisionEntiere, "(7.9 2)", "3"},
        CasNombres{"div_vers_zero", DivisionEntiere, "(-7 2)", "-3"},
        CasNombres{"div_par_zero", DivisionEntiere, "(7 0)", "erreur"},
        CasNombres{"div_par_decimal_tronque_a_zero", DivisionEntiere, "(7 0.5)", "erreur"},
        CasNombres{"div_trois_arguments", DivisionEntiere, "(7 2 1)", "erreur"},
        CasNombres{"modulo_signe_du_dividende", Modulo, "(-7 2)", "-1"},
        CasNombres{"modulo_diviseur_negatif", Modulo, "(7 -2)", "1"},
        CasNombres{"modulo_decimal_tronque", Modulo, "(7.9 2)", "1"},
        CasNombres{"modulo_par_zero", Modulo, "(5 0)", "erreur"},
        CasNombres{"modulo_pas_un_nombre", Modulo, "(5 x)", "erreur"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

using FonctionsNombresLimites = test::TestNoyauCompte;

// Each of these yields the error value. Only Oppose lets an infinite decimal through, negating it
// and printing -inf, while an error passed to it stays an error.
TEST_F(FonctionsNombresLimites, DecimauxHorsDesEntiers) {
    const long double infini = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(Somme(Liste2(Decimal(1E12L), Decimal(0))), ValeurErreur());
    EXPECT_EQ(Somme(Liste2(Decimal(infini), Entier(1))), ValeurErreur());
    EXPECT_EQ(Produit(Liste2(Decimal(1E4000L), Decimal(1E4000L))), ValeurErreur());
    EXPECT_EQ(DivisionEntiere(Liste2(Decimal(3E9L), Entier(2))), ValeurErreur());
    EXPECT_EQ(Modulo(Liste2(Entier(7), Decimal(-infini))), ValeurErreur());
    EXPECT_EQ(Quotient(Liste2(Decimal(1E4000L), Decimal(1E-4000L))), ValeurErreur());
    EXPECT_EQ(Oppose(Liste1(ValeurErreur())), ValeurErreur());
    EXPECT_EQ(Texte(Oppose(Liste1(Decimal(infini)))), "-inf");
}

// Each documentation text begins with an example, "(f a b) fournit r :",
// which the function must answer.
TEST_F(FonctionsNombresLimites, LaTableEtSesExemples) {
    // Collects the names to check that each appears once and that the table holds exactly the six
    // listed at the end.
    std::set<std::string_view> noms;
    for (const FonctionDocumentee& f : FonctionsNombres()) {
        SCOPED_TRACE(std::string(f.nom));
        EXPECT_TRUE(noms.insert(f.nom).second);
        const std::string_view doc = f.documentation;
        // The expected answer is read from just after ") fournit ", 10 characters past its start,
        // which is the length of that marker.
        const std::size_t fournit = doc.find(") fournit ");
        ASSERT_NE(fournit, std::string_view::npos);
        // The test relies on LireTexte keeping only the first expression, the example call, so the
        // rest of the documentation is not read here.
        const Alo* exemple = LireTexte(doc);
        EXPECT_EQ(Premier(exemple), Symbole(f.nom));
        // The function gets the call's arguments unevaluated, as in the table cases.
        Alo* reponse = f.fonction(Reste(exemple));
        Alo* attendue = LireTexte(doc.substr(fournit + 10));
        EXPECT_TRUE(Egal(reponse, attendue)) << Texte(reponse);
        // EstEntier also pins the kind of number, whole or decimal, beyond what Egal compares.
        EXPECT_EQ(EstEntier(reponse), EstEntier(attendue));
    }
    EXPECT_EQ(noms, (std::set<std::string_view>{"+", "*", "-", "/", "Div", "Modulo"}));
}

}  // namespace
}  // namespace quorvin
