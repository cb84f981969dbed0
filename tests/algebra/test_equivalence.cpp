// Equivalence of answers: numeric expressions (domains, exact numbers kept
// exact, the decimal tolerance), relations of one variable, linear systems,
// booleans without variable, equalities to prove, and what is never
// equivalent (faulty expressions, a relation against a number).
#include <gtest/gtest.h>

#include <string>

#include "algebra/equivalence/Equivalence.h"
#include "algebra/equivalence/EquivalenceNumerique.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/SymbolesPredefinis.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

// One row of the equivalence table: a test name, the two formula texts, the verdict expected for
// the pair, and whether the pair is judged as a proof problem.
struct CasEquivalence {
    const char* nom;
    const char* e;
    const char* f;
    // Checked in both orders by the test, so each row states one symmetric verdict for e against f
    // and f against e.
    bool equivalentes;
    bool prouver = false;  // judged as a proof problem
};

// Joins the algebra setup of test::TestAlgebre with gtest's parameter access; each
// INSTANTIATE_TEST_SUITE_P below feeds it one group of rows.
class Equivalences : public test::TestAlgebre, public testing::WithParamInterface<CasEquivalence> {};

// Both orders, since the pupil's step may stand on either side.
TEST_P(Equivalences, SontJugees) {
    const CasEquivalence& cas = GetParam();
    // A null type asks for the plain decision; only rows with prouver set pass sym::TpbProuver,
    // under which two false equalities (deux_fausses) are expected to match and an inequality is
    // refused even against itself.
    Alo* type = cas.prouver ? sym::TpbProuver : nullptr;
    // Each side is parsed on its own through test::Formule, so e and f are separate nodes even
    // when the texts are the same, as in the MalFormees rows.
    Alo* e = Formule(cas.e);
    Alo* f = Formule(cas.f);
    // The streamed texts name the failing pair in the gtest message; the second check swaps the
    // arguments to catch a decision that holds in one direction only.
    EXPECT_EQ(EquivalentPourType(type, e, f), cas.equivalentes) << cas.e << " / " << cas.f;
    EXPECT_EQ(EquivalentPourType(type, f, e), cas.equivalentes) << cas.f << " / " << cas.e;
}

// Domains count: x/x is not 1, and dropping the hole of (x^2-1)/(x-1) at x=1 fails. Exact numbers
// stay exact: rac(8) matches 2rac(2), but rac(2) or 1/3 against a decimal approximation fails. A
// decimal matches a fraction only when exactly equal, as 0,25x and x/4.
INSTANTIATE_TEST_SUITE_P(
    Numeriques, Equivalences,
    testing::Values(CasEquivalence{"carre_developpe", "(x+1)^2", "x^2+2x+1", true},
                    CasEquivalence{"carre_mal_developpe", "(x+1)^2", "x^2+1", false},
                    CasEquivalence{"quotient_par_soi_domaine", "x/x", "1", false},
                    CasEquivalence{"memes_trous", "x/x", "(2x)/(2x)", true},
                    CasEquivalence{"simplification_perd_un_trou", "(x^2-1)/(x-1)", "x+1", false},
                    CasEquivalence{"fraction_factorisee", "(x^2-1)/(x-1)", "(x+1)(x-1)/(x-1)", true},
                    CasEquivalence{"somme_de_fractions", "1/x+1/(x+1)", "(2x+1)/(x(x+1))", true},
                    CasEquivalence{"deux_variables", "(x+y)^2", "x^2+2x*y+y^2", true},
                    CasEquivalence{"deux_variables_oubli", "(x+y)^2", "x^2+y^2", false},
                    CasEquivalence{"difference_nulle", "x-x", "0", true},
                    CasEquivalence{"produit_par_zero", "0*x", "0", true},
                    CasEquivalence{"decimales_somme", "0,1+0,2", "0,3", true},
                    CasEquivalence{"puissance_de_dix", "452", "4,52*10^2", true},
                    CasEquivalence{"tiers_neuf_chiffres", "1/3", "0,333333333", false},
                    CasEquivalence{"tiers_dix_chiffres", "1/3", "0,3333333333", false},
                    CasEquivalence{"tiers_en_coefficient", "x/3", "0,3333333333x", false},
                    CasEquivalence{"petit_coefficient_pas_nul", "0,00000000001x", "0", false},
                    CasEquivalence{"decimal_et_fraction", "0,25x", "x/4", true},
                    CasEquivalence{"racines_exactes", "rac(8)", "2rac(2)", true},
                    CasEquivalence{"racine_et_valeur_approchee", "rac(2)", "1,41421356237", false},
                    CasEquivalence{"coefficient_racine_approche", "rac(2)*x", "1,41421356237x", false},
                    CasEquivalence{"carre_de_racine", "rac(2)*rac(2)", "2", true},
                    CasEquivalence{"racines_approchees", "rac(2)+rac(3)", "rac(3)+rac(2)", true},
                    CasEquivalence{"racines_differentes", "rac(2)+rac(3)", "rac(5)", false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Relations of one variable compare solution sets: x^2=4 needs both roots, the empty set of x^2<0
// matches the false constant 1=0, x^2+1>0 matches 0=0, and a relation never matches a plain
// expression.
INSTANTIATE_TEST_SUITE_P(
    Relations, Equivalences,
    testing::Values(CasEquivalence{"equation_divisee", "2x=4", "x=2", true},
                    CasEquivalence{"racine_perdue", "x^2=4", "x=2", false},
                    CasEquivalence{"deux_racines", "x^2=4", "x=2 ou x=-2", true},
                    CasEquivalence{"vides", "x^2<0", "1=0", true},
                    CasEquivalence{"toujours_vraie", "x^2+1>0", "0=0", true},
                    CasEquivalence{"inequation_divisee", "-2x>4", "x<-2", true},
                    CasEquivalence{"sens_garde_a_tort", "-2x>4", "x>-2", false},
                    CasEquivalence{"inequation_retournee", "x>1", "1<x", true},
                    CasEquivalence{"borne_incluse", "x>=1", "x>1", false},
                    CasEquivalence{"equation_rationnelle", "1/x=1", "x=1", true},
                    CasEquivalence{"trou_de_l_equation", "x/x=1", "x=x", false},
                    CasEquivalence{"factorisee", "x^2-3x+2=0", "x=1 ou x=2", true},
                    CasEquivalence{"variables_differentes", "x=1", "y=1", false},
                    CasEquivalence{"constantes_vraies", "1=1", "2<3", true},
                    CasEquivalence{"constantes_differentes", "1=0", "2<3", false},
                    CasEquivalence{"relation_et_nombre", "x+1=0", "x+1", false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Systems joined by "et": the order of the equations does not count, a scaled equation is the same
// system, an incompatible system matches 1=0, and a product of unknowns (non_lineaire) is expected
// to be refused even against x=1 et y=1.
INSTANTIATE_TEST_SUITE_P(
    Systemes, Equivalences,
    testing::Values(CasEquivalence{"resolu", "x+y=2 et x-y=0", "x=1 et y=1", true},
                    CasEquivalence{"mal_resolu", "x+y=2 et x-y=0", "x=1 et y=2", false},
                    CasEquivalence{"equations_echangees", "x-y=0 et x+y=2", "x+y=2 et x-y=0", true},
                    CasEquivalence{"multipliee", "2x+2y=4", "x+y=2", true},
                    CasEquivalence{"une_equation_perdue", "x+y=2 et x-y=0", "x+y=2", false},
                    CasEquivalence{"incompatible_et_faux", "x+y=1 et x+y=2", "1=0", true},
                    CasEquivalence{"compatible_et_faux", "x+y=1", "1=0", false},
                    CasEquivalence{"non_lineaire", "x*y=1 et x=1", "x=1 et y=1", false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The fifth field sets prouver: two identities match, two false equalities match, an identity
// against a false equality does not, and an inequality is refused even against the same text.
INSTANTIATE_TEST_SUITE_P(
    Prouver, Equivalences,
    testing::Values(CasEquivalence{"deux_identites", "2(x+1)=2x+2", "x=x", true, true},
                    CasEquivalence{"identite_et_fausse", "2(x+1)=2x+1", "x=x", false, true},
                    CasEquivalence{"deux_fausses", "2(x+1)=2x+1", "x=x+1", true, true},
                    CasEquivalence{"pas_une_egalite", "x>1", "x>1", false, true}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A hole "?" or a division by zero is expected never to be equivalent, not even to an identical
// text.
INSTANTIATE_TEST_SUITE_P(
    MalFormees, Equivalences,
    testing::Values(CasEquivalence{"trou", "x+?", "x+?", false},
                    CasEquivalence{"division_par_zero", "x/0", "x/0", false},
                    CasEquivalence{"relation_inachevee", "x=?", "x=1", false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Numbers beyond the 32-bit range make a node out of domain, so the
// decision for a type refuses them first; compared directly, as the rules
// may, exact kinds still differ from a decimal up to 15 digits.
class EquivalenceNumerique : public test::TestAlgebre {};

// Calls EquivalentesNum directly, without the type decision that refuses values beyond 32 bits;
// 2^40 matches its exact digits, while changing the last digit breaks the match.
TEST_F(EquivalenceNumerique, LesGenresExactsRestentExactsAuDelaDe32Bits) {
    const struct {
        const char* e;
        const char* f;
        bool equivalentes;
    } cas[] = {{"1/3", "0,3333333333", false},
               {"1/3", "0,333333333333333333333", true},  // beyond the 80-bit reals
               {"rac(2)", "1,41421356237", false},
               {"x/3", "0,3333333333x", false},
               {"2^40", "1099511627776", true},
               {"2^40", "1099511627777", false},
               {"0,1+0,2", "0,3", true}};
    // Each row is parsed afresh and compared in one direction only, unlike the parameterized
    // suite.
    for (const auto& c : cas)
        EXPECT_EQ(EquivalentesNum(Formule(c.e), Formule(c.f)), c.equivalentes) << c.e << " / " << c.f;
}

class ValeurDIdentite : public test::TestAlgebre {};

// ValeurIdentite answers sym::vrai for an equality that holds everywhere, and sym::faux for x=2
// and for x=x/x, whose right side has no value at 0. The constants vrai and faux come back
// unchanged.
TEST_F(ValeurDIdentite, DitSiLEgaliteEstUneIdentite) {
    EXPECT_EQ(ValeurIdentite(Formule("(x+1)^2=x^2+2x+1")), sym::vrai);
    EXPECT_EQ(ValeurIdentite(Formule("(x=x/x)")), sym::faux);
    EXPECT_EQ(ValeurIdentite(Formule("x=2")), sym::faux);
    EXPECT_EQ(ValeurIdentite(sym::vrai), sym::vrai);
    EXPECT_EQ(ValeurIdentite(sym::faux), sym::faux);
}

TEST_F(ValeurDIdentite, RefuseCeQuiNEstPasUneEgalite) {
    for (const char* texte : {"x<1", "x+1"}) {
        // An inequality or a bare expression must throw erreur_gene; reaching ADD_FAILURE means no
        // throw happened for that text.
        try {
            ValeurIdentite(Formule(texte));
            ADD_FAILURE() << texte;
        } catch (const erreur_gene& e) {
            // The accented expected text is written with the _cp suffix so it compares byte for
            // byte with e.what().
            EXPECT_EQ(std::string(e.what()), std::string("ValeurIdentite, n'est pas une égalité"_cp));
        }
    }
}

}  // namespace
}  // namespace quorvin
