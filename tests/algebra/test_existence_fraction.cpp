// Whether a node has an approximate normal fraction, told from its
// arguments' kept forms: the answer, when there is one, is what computing
// the fraction gives; the bounds never answer for a fraction that a size cap
// or an overflow would refuse; a form left to be computed comes out the same
// as when it is computed at once.
#include <gtest/gtest.h>

#include <string>

#include "algebra/LectureNoeuds.h"
#include "algebra/polynomes/ExistenceFractionApprochee.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

// The arguments' fractions computed and kept, as a parent's check finds them.
void GarderLesFractionsDesArguments(Alo* e) {
    for (Alo* a = e->Arguments(); EstListe(a); a = Reste(a)) FractionApproxDe(Premier(a));
}

struct CasExistence {
    const char* nom;
    const char* formule;
    bool existe;
    bool deciseParLesArguments;
};

class ExistenceFraction : public test::TestAlgebre, public testing::WithParamInterface<CasExistence> {};

TEST_P(ExistenceFraction, EstCelleDuCalcul) {
    const CasExistence& c = GetParam();
    Alo* e = Formule(c.formule);
    ASSERT_NE(CommeExp(e), nullptr);
    GarderLesFractionsDesArguments(e);
    const std::optional<bool> existence = ExistenceFractionApprochee(CommeExp(e));
    EXPECT_EQ(existence.has_value(), c.deciseParLesArguments);
    if (existence) {
        EXPECT_EQ(*existence, c.existe);
    }
    EXPECT_EQ(FractionApproxDe(e).has_value(), c.existe);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ExistenceFraction,
    testing::Values(
        CasExistence{"somme_de_monomes", "3x^2-2x+1", true, true},
        CasExistence{"somme_deux_variables", "x^2y+xy^2-4y+7", true, true},
        CasExistence{"produit_de_facteurs", "(x+1)(x-2)(2x+3)", true, true},
        CasExistence{"somme_de_quotients", "1/x+x/(x+1)", true, true},
        CasExistence{"produit_de_quotients", "((x+1)/(x-1))*(x/(x+2))", true, true},
        CasExistence{"parenthese", "(x^2+1)", true, true},
        CasExistence{"oppose", "-(x+1)", true, true},
        CasExistence{"constante_evaluable", "rac(2)+1", true, true},
        CasExistence{"constante_non_evaluable", "rac(-1)+1", false, true},
        CasExistence{"somme_avec_une_racine_de_variable", "rac(x)+1", false, true},
        CasExistence{"produit_avec_exposant_non_entier", "x^(1/2)*x", false, true},
        CasExistence{"puissance", "(x+1)^3", true, false},
        CasExistence{"quotient", "(x+1)/(x-1)", true, false},
        CasExistence{"racine", "rac(x+1)", false, false},
        CasExistence{"argument_sans_fraction", "x/(x-x)+x", false, true}),
    [](const auto& cas) { return std::string(cas.param.nom); });

class ExistenceFractionBornes : public test::TestAlgebre {};

TEST_F(ExistenceFractionBornes, UnProduitTropGrandEstCalculeEtRefuse) {
    // 40 monomials times 40: more than the monomials a polynomial may have.
    Alo* e = Formule("(x+1)^39*(y+1)^39");
    GarderLesFractionsDesArguments(e);
    EXPECT_NE(ExistenceFractionApprochee(CommeExp(e)), std::optional<bool>(true));
    EXPECT_FALSE(FractionApproxDe(e).has_value());
}

TEST_F(ExistenceFractionBornes, UnCoefficientQuiDebordeEstCalculeEtRefuse) {
    // Each factor has a coefficient of 1E1800; their product leaves the
    // extended reals.
    Alo* e = Formule("(1000000000x)^200*(1000000000y)^200*(1000000000z)^200");
    GarderLesFractionsDesArguments(e);
    EXPECT_NE(ExistenceFractionApprochee(CommeExp(e)), std::optional<bool>(true));
    EXPECT_FALSE(FractionApproxDe(e).has_value());
}

TEST_F(ExistenceFractionBornes, DesArgumentsSansFractionGardeeSontBornesParLesLeurs) {
    // With the variable's fraction kept, the product, the sum, the bracket
    // and the opposite read in one formula are each found to have a
    // fraction through the ones below, and none is kept until it is read.
    ASSERT_TRUE(FractionApproxDe(Formule("q")).has_value());
    Alo* e = Formule("-(37q+41)");
    for (Alo* n = e; n != nullptr && AUneVariable(n) && !EstAtomeVariable(n); n = Argument0(n))
        EXPECT_EQ(get_prop(n, sym::FractionNormaleApprox), nullptr) << Texte(n);
    EXPECT_EQ(Texte(FractionNormaleApprox(e)), "(((-41.000000000) (-37.000000000 (q 1))) ((1.000000000)))");
    // A root of a variable down the chain fails the whole sum.
    Alo* f = Formule("-(2(3y(rac(x)+1)+1)-4)+7x");
    EXPECT_NE(ExistenceFractionApprochee(CommeExp(f)), std::optional<bool>(true));
    EXPECT_FALSE(FractionApproxDe(f).has_value());
}

TEST_F(ExistenceFractionBornes, LaFractionLaisseeACalculerEstLaMeme) {
    // The sum's check found its fraction by the bounds and kept none; read
    // later, it is computed from the arguments' forms and kept.
    Alo* e = Formule("x^2+17");
    EXPECT_EQ(get_prop(e, sym::FractionNormaleApprox), nullptr);
    EXPECT_EQ(Texte(FractionNormaleApprox(e)), "(((17.000000000) (1.000000000 (x 2))) ((1.000000000)))");
    EXPECT_NE(get_prop(e, sym::FractionNormaleApprox), nullptr);
}

}  // namespace
}  // namespace quorvin
