// The relation indicators, their polynomial degree given by a stand-in of
// the algebra's (every relation of a row has the row's degree).
#include <gtest/gtest.h>

#include "algebra/IndicateursRelation.h"
#include "core/Temporaire.h"
#include "expressions/Exps.h"
#include "expressions/ServicesAlgebre.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

// U is kEntierIndefini, expected wherever an indicator has no value for the row.
constexpr int32_t U = kEntierIndefini;

// A row gives the formula, the degree returned for every relation it holds, and the four expected
// indicators.
struct CasIndicateurs {
    const char* nom;
    const char* formule;
    int32_t degre;
    int32_t i1, i2, i3, i4;
};

class Indicateurs : public test::TestAlgebre, public testing::WithParamInterface<CasIndicateurs> {
protected:
    // The degree is a static field because DegreDuCas is a plain function with no captures, and it
    // must read the current row's degree.
    static inline int32_t degre = U;
    static int32_t DegreDuCas(Alo*) { return degre; }
};

TEST_P(Indicateurs, SelonLaFormeDeLaRelation) {
    const CasIndicateurs& cas = GetParam();
    // The degree is set before DegreDuCas is installed, so that its first call already sees this
    // row.
    degre = cas.degre;
    // For the life of degres, servicesAlgebre.degrePolynome holds DegreDuCas, so every relation
    // has the row's degree.
    Temporaire degres(servicesAlgebre.degrePolynome, DegreDuCas);
    Alo* e = test::Formule(cas.formule);
    EXPECT_EQ(IndicateurRelation1(e), cas.i1);
    EXPECT_EQ(IndicateurRelation2(e), cas.i2);
    EXPECT_EQ(IndicateurRelation3(e), cas.i3);
    EXPECT_EQ(IndicateurRelation4(e), cas.i4);
}

// The rows show the pattern: inequations and disjunctions leave indicators 3 and 4 at U, while
// systems in two variables leave indicators 1 and 2 at U. An unknown degree, or a formula that is
// not a relation, gives U everywhere.
INSTANTIATE_TEST_SUITE_P(
    Relations, Indicateurs,
    testing::Values(CasIndicateurs{"resolue", "x=3", 1, 0, 1, 0, 2},
                    CasIndicateurs{"resolueAGauche", "3=x", 1, 0, 1, 1, 2},
                    CasIndicateurs{"lineaire", "2x+1=5", 1, 1, 1, 1, 2},
                    CasIndicateurs{"carre", "x^2=4", 2, 3, 3, 1, 2},
                    CasIndicateurs{"variablesDesDeuxCotes", "x=x^2", 2, 3, 3, 2, 2},
                    CasIndicateurs{"sansVariable", "5=3", 0, 0, 1, 0, 2},
                    CasIndicateurs{"inequation", "x<3", 1, 0, 1, U, U},
                    CasIndicateurs{"degreInconnu", "x=3", U, U, U, U, U},
                    CasIndicateurs{"deuxVariables", "x+y=1", 1, U, U, U, U},
                    CasIndicateurs{"avecCondition", "x=3 avec x>0", 1, 0, 1, 0, 2},
                    CasIndicateurs{"systemeResolu", "x=1 et y=2", 1, U, U, 0, 5},
                    CasIndicateurs{"systemeAResoudre", "x+y=3 et x-y=1", 1, U, U, 5, 5},
                    CasIndicateurs{"systemeTriangulaire", "y=2x et x=1", 1, U, U, 2, 5},
                    CasIndicateurs{"systemeRetourne", "1=x et 2=y", 1, U, U, 0, 5},
                    CasIndicateurs{"conjonctionUneVariable", "x=1 et x=2", 1, 0, 2, 3, 5},
                    CasIndicateurs{"disjonction", "x<3 ou x>5", 1, 0, 2, U, U},
                    CasIndicateurs{"disjonctionDeConjonction", "x=1 et x=2 ou x>5", 1, 1, 4, U, U},
                    CasIndicateurs{"pasUneRelation", "x+1", 1, U, U, U, U}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The degrees of the relations come from the algebra's polynomials.
using AvecPolynomes = test::TestAlgebre;

// No degree function is installed here, so the algebra's polynomials give the degrees. x^2-1=0
// yields 3, like the row "carre" of degree 2. 1/x=2 has no polynomial degree and yields U.
TEST_F(AvecPolynomes, LeDegreDesRelationsVientDeLAlgebre) {
    EXPECT_EQ(IndicateurRelation1(test::Formule("x=3")), 0);
    EXPECT_EQ(IndicateurRelation4(test::Formule("x=3")), 2);
    EXPECT_EQ(IndicateurRelation1(test::Formule("x^2-1=0")), 3);
    EXPECT_EQ(IndicateurRelation2(test::Formule("(x+1)(x-1)=0")), 3);
    EXPECT_EQ(IndicateurRelation1(test::Formule("1/x=2")), U);
    EXPECT_EQ(IndicateurRelation3(test::Formule("x=1 et y=2")), 0);
    EXPECT_EQ(IndicateurRelation4(test::Formule("x=1 et y=2")), 5);
}

}  // namespace
}  // namespace quorvin
