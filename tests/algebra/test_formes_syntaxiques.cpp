// The syntactic forms: equality modulo associativity and commutativity,
// and modulo the neutral 0 and 1; sums that differ only by the order of
// terms of equal value; terms taken out of a sum; comparison up to a
// renaming of the variables, whatever order the variables are written in.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "algebra/syntaxe/DifferenceAc.h"
#include "algebra/syntaxe/NormesAc.h"
#include "algebra/syntaxe/Renommage.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

struct CasFormes {
    const char* nom;
    const char* e;
    const char* f;
    bool memeAc;
    bool memeAc01;
};

class FormesSyntaxiques : public test::TestAlgebre, public testing::WithParamInterface<CasFormes> {};

TEST_P(FormesSyntaxiques, ComparentCommeAttendu) {
    const CasFormes& c = GetParam();
    Alo* e = Formule(c.e);
    Alo* f = Formule(c.f);
    // The forms are compared with ==, that is by pointer, so two equal forms must be the very same
    // node. On failure the message prints both forms of the row.
    EXPECT_EQ(NormeAc(e) == NormeAc(f), c.memeAc) << test::Affichee(NormeAc(e)) << " / " << test::Affichee(NormeAc(f));
    EXPECT_EQ(NormeAC01(e) == NormeAC01(f), c.memeAc01)
        << test::Affichee(NormeAC01(e)) << " / " << test::Affichee(NormeAC01(f));
}

// Each row's nom becomes its test name, so names must be unique identifiers. The rows show that
// 1/2 and 0,5 stay distinct forms when they stand alone, yet a sum or product may list them in any
// order. They also show that 2y and y*2 differ under both norms, and that only 0 and 1 are dropped
// as neutrals (2x is not x).
INSTANTIATE_TEST_SUITE_P(
    Cas, FormesSyntaxiques,
    testing::Values(CasFormes{"somme_commutee", "x+y", "y+x", true, true},
                    CasFormes{"somme_regroupee", "(x+y)+z", "x+(y+z)", true, true},
                    CasFormes{"produit_commute", "2*x*y", "y*x*2", true, true},
                    CasFormes{"produit_implicite_regroupe", "2(xy)", "(2x)y", true, true},
                    CasFormes{"sous_une_puissance", "(x+1)^2", "(1+x)^2", true, true},
                    CasFormes{"egalite_a_l_interieur", "x+y=2", "y+x=2", true, true},
                    // Terms of equal value written differently.
                    CasFormes{"fraction_et_decimal", "1/2+0,5", "0,5+1/2", true, true},
                    CasFormes{"trois_ecritures_d_un_demi", "1/2+0,5+2/4+x", "x+2/4+0,5+1/2", true, true},
                    CasFormes{"facteurs_de_meme_valeur", "x*0,5*(1/2)", "(1/2)*x*0,5", true, true},
                    CasFormes{"ecritures_distinctes", "1/2", "0,5", false, false},
                    CasFormes{"difference_non_commutee", "x-y", "y-x", false, false},
                    CasFormes{"quotient_non_commute", "x/y", "y/x", false, false},
                    CasFormes{"puissance_non_commutee", "x^2", "2^x", false, false},
                    CasFormes{"terme_nul", "x+0", "x", false, true},
                    CasFormes{"facteur_un", "1x+0", "x", false, true},
                    CasFormes{"facteur_nul", "0x", "0", false, true},
                    CasFormes{"facteur_nul_dans_une_somme", "2x+0*y", "2x", false, true},
                    CasFormes{"facteur_un_imbrique", "x*(y*1)", "y*x", false, true},
                    CasFormes{"que_des_neutres", "1*1+0", "1", false, true},
                    CasFormes{"deux_n_est_pas_neutre", "2x", "x", false, false},
                    // An implicit product is written differently from "*".
                    CasFormes{"produit_implicite_et_explicite", "2y", "y*2", false, false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Shares TestAlgebre's setup. Its tests check that the forms are stored on the node and do not
// depend on the order of terms.
class FormesGardeesSurLeNoeud : public test::TestAlgebre {};

TEST_F(FormesGardeesSurLeNoeud, UneFoisCalculees) {
    Alo* e = Formule("(y+x)*1");
    Alo* ac = NormeAc(e);
    Alo* ac01 = NormeAC01(e);
    // After the first calls, each form is stored on e as a property under sym::NormeAc or
    // sym::NormeAC01.
    EXPECT_NE(get_prop(e, sym::NormeAc), nullptr);
    EXPECT_NE(get_prop(e, sym::NormeAC01), nullptr);
    // A second call returns the stored pointer rather than a new node.
    EXPECT_EQ(NormeAc(e), ac);
    EXPECT_EQ(NormeAC01(e), ac01);
    // Taking a form twice gives the form itself: NormeAc(NormeAc(e)) is NormeAc(e).
    EXPECT_EQ(NormeAc(ac), ac);
    EXPECT_EQ(NormeAC01(ac01), ac01);
    Alo* deja = Formule("x+y");
    EXPECT_EQ(NormeAc(NormeAc(deja)), NormeAc(deja));
    // A lone number is its own form, and this relies on two readings of "3" giving the same node.
    EXPECT_EQ(NormeAc(Formule("3")), Formule("3"));
}

// Sums and products of terms (in brackets, so that "/" stays inside its
// factor) drawn from a pool rich in equal values written differently, in
// two random orders, share their forms.
TEST_F(FormesGardeesSurLeNoeud, NeDependentPasDeLOrdreDesTermes) {
    // The pool holds several writings of one value: 1/2, 0,5 and 2/4; 2x and x*2; 3/2 and 1,5. A
    // sum with such terms in another order must still share its form.
    const std::vector<std::string> termes = {"1/2", "0,5", "2/4", "x", "2x", "x*2", "x^2", "(x+1)", "3", "1,5", "3/2", "y"};
    // The fixed seed 17 makes the 200 trials the same on every run, so a failure can be repeated.
    std::mt19937 hasard(17);
    for (int essai = 0; essai < 200; ++essai) {
        std::vector<std::string> choisis;
        // hasard() % 5 ranges over 0..4, so each trial has 2 to 6 terms. The same term may be
        // drawn more than once.
        const int n = 2 + static_cast<int>(hasard() % 5);
        for (int i = 0; i < n; ++i) choisis.push_back(termes[hasard() % termes.size()]);
        // The same drawn terms are joined first by "+" and then by "*".
        for (const char* operation : {"+", "*"}) {
            std::string premier, second;
            // The two joins are shuffled separately, so premier and second usually list the terms
            // in different orders.
            std::shuffle(choisis.begin(), choisis.end(), hasard);
            // Each term is bracketed and the operator goes only between terms. For example,
            // {"1/2","x"} with "*" gives "(1/2)*(x)".
            for (const std::string& t : choisis) premier += (premier.empty() ? "" : operation) + ("(" + t + ")");
            std::shuffle(choisis.begin(), choisis.end(), hasard);
            for (const std::string& t : choisis) second += (second.empty() ? "" : operation) + ("(" + t + ")");
            EXPECT_EQ(NormeAc(Formule(premier)), NormeAc(Formule(second))) << premier << " / " << second;
            EXPECT_EQ(NormeAC01(Formule(premier)), NormeAC01(Formule(second))) << premier << " / " << second;
        }
    }
}

// One row: a sum, the terms to take out of it, and the expected remainder.
struct CasDifference {
    const char* nom;
    const char* somme;
    std::vector<const char*> termes;
    const char* reste;  // null: a term is missing
};

class DifferenceDeSommes : public test::TestAlgebre, public testing::WithParamInterface<CasDifference> {};

TEST_P(DifferenceDeSommes, OteChaqueTermeUneFois) {
    const CasDifference& c = GetParam();
    ConstructeurListe termes;
    for (const char* t : c.termes) termes.Ajouter(Formule(t));
    // ConstructeurListe gathers the terms into a list that DifferenceAC reads. Each listed term
    // removes one matching occurrence. The rows show a result of "0" once every term is gone, a
    // non-sum counted as a single term, and null when a term has no occurrence left.
    Alo* reste = DifferenceAC(Formule(c.somme), termes.Resultat());
    if (c.reste == nullptr) EXPECT_EQ(reste, nullptr) << test::Affichee(reste);
    else EXPECT_EQ(reste, NormeAc(Formule(c.reste))) << (reste ? test::Affichee(reste) : "null");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DifferenceDeSommes,
    testing::Values(CasDifference{"un_terme", "x+2y+3", {"2y"}, "3+x"},
                    CasDifference{"terme_commute", "x+y*2+3", {"2*y"}, "x+3"},
                    CasDifference{"terme_absent", "x+2y+3", {"y"}, nullptr},
                    CasDifference{"tous_les_termes", "x+2y+3", {"3", "x", "2y"}, "0"},
                    CasDifference{"une_occurrence_chaque_fois", "x+x+1", {"x"}, "x+1"},
                    CasDifference{"deux_occurrences", "x+x+1", {"x", "x"}, "1"},
                    CasDifference{"trop_d_occurrences", "x+1", {"x", "x"}, nullptr},
                    CasDifference{"pas_une_somme", "x*2", {"2*x"}, "0"},
                    CasDifference{"aucun_terme", "x+1", {}, "1+x"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// This predicate is given to ComparerAuRenommagePres: a renamed expression matches when its AC
// form is the same node as the other's.
bool MemeFormeAc(Alo* e, Alo* f) { return NormeAc(e) == NormeAc(f); }

struct CasRenommage {
    const char* nom;
    const char* e;
    const char* f;
    bool attendu;
};

class RenommageDesVariables : public test::TestAlgebre, public testing::WithParamInterface<CasRenommage> {};

// Each row is checked in both directions, so the verdict must not depend on which expression is
// renamed.
TEST_P(RenommageDesVariables, TrouveUneBijection) {
    const CasRenommage& c = GetParam();
    EXPECT_EQ(ComparerAuRenommagePres(MemeFormeAc, Formule(c.e), Formule(c.f)), c.attendu);
    EXPECT_EQ(ComparerAuRenommagePres(MemeFormeAc, Formule(c.f), Formule(c.e)), c.attendu);
}

// Up to four variables a renaming is searched for, but five variables fail even for identical
// expressions. A row with no variable is judged by the predicate alone: "1+2" against "2+1"
// passes, "3" does not.
INSTANTIATE_TEST_SUITE_P(
    Cas, RenommageDesVariables,
    testing::Values(CasRenommage{"meme_ordre", "x+2y", "x+2y", true},
                    CasRenommage{"ordre_d_ecriture", "x+2y", "2y+x", true},
                    CasRenommage{"variables_echangees", "x+2y", "2x+y", true},
                    CasRenommage{"variables_echangees_ecrites_a_l_envers", "2y+x", "y+2x", true},
                    CasRenommage{"autres_lettres", "x+2y", "a+2b", true},
                    CasRenommage{"lettres_en_partie_communes", "x+2y", "2z+y", true},
                    CasRenommage{"trois_variables", "x+2y+3z", "3a+c+2b", true},
                    CasRenommage{"quatre_variables", "x+2y+3z+4t", "4a+3b+2c+d", true},
                    CasRenommage{"cinq_variables", "x+2y+3z+4t+5u", "x+2y+3z+4t+5u", false},
                    CasRenommage{"coefficient_different", "x+2y", "x+3y", false},
                    CasRenommage{"nombres_de_variables_differents", "x+y", "2x", false},
                    CasRenommage{"sans_variable", "1+2", "2+1", true},
                    CasRenommage{"sans_variable_different", "1+2", "3", false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The predicate sees the same renamings whatever the order in which the
// variables first appear.
TEST_F(RenommageDesVariables, EssaieLesMemesRenommagesQuelQueSoitLOrdre) {
    // Collects the AC form of every renamed expression the predicate receives. Because the
    // predicate always answers false, every renaming is tried and recorded.
    const auto essais = [](const char* e, const char* f) {
        std::vector<std::string> vus;
        ComparerAuRenommagePres(
            [&vus](Alo* renommee, Alo*) {
                vus.push_back(test::Affichee(NormeAc(renommee)));
                return false;
            },
            Formule(e), Formule(f));
        return vus;
    };
    // The vectors are compared in order, so the renamings must come in the same sequence whatever
    // order the variables are written in.
    EXPECT_EQ(essais("x+2y+3z", "a+b+c"), essais("3z+2y+x", "c+a+b"));
    // Three variables give 3! = 6 renamings.
    EXPECT_EQ(essais("x+2y+3z", "a+b+c").size(), 6u);
}

}  // namespace
}  // namespace quorvin
