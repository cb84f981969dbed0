// The status of an expression as the expression of a problem: the node's
// own status for every type but a proof, where only an equality of two well
// formed, non-boolean sides stays well formed.
#include <gtest/gtest.h>

#include <string>

#include "algebra/classification/StatutPourType.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

struct CasStatutType {
    const char* nom;
    const char* formule;
    const char* pourProuver;
    const char* pourAutres;
};

class StatutPourTypeProbleme : public test::TestAlgebre, public testing::WithParamInterface<CasStatutType> {};

TEST_P(StatutPourTypeProbleme, SuitLeType) {
    const CasStatutType& c = GetParam();
    Alo* e = Formule(c.formule);
    EXPECT_EQ(Texte(StatutPourType(e, sym::TpbProuver)), c.pourProuver);
    for (symbole* type :
         {sym::TpbCalculer, sym::TpbDevelopper, sym::TpbFactoriser, sym::TpbResoudre, sym::TpbCalculerFraction})
        EXPECT_EQ(Texte(StatutPourType(e, type)), c.pourAutres) << Texte(type);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, StatutPourTypeProbleme,
    testing::Values(
        CasStatutType{"egalite_a_prouver", "2(x+1)=2x+2", "BienForme", "BienForme"},
        CasStatutType{"egalite_fausse", "x+1=x", "BienForme", "BienForme"},
        CasStatutType{"egalite_entre_crochets", "(x+1)^2=x^2+2x+1", "BienForme", "BienForme"},
        CasStatutType{"inegalite", "x>1", "hors_domaine", "BienForme"},
        CasStatutType{"expression", "x+1", "hors_domaine", "BienForme"},
        CasStatutType{"nombre", "12", "hors_domaine", "BienForme"},
        CasStatutType{"systeme", "x+y=1 et x-y=0", "hors_domaine", "BienForme"},
        // Degree 5: the equation is out of the solver's reach, yet both
        // sides are polynomials the engine handles, so it can be proved.
        CasStatutType{"egalite_de_degre_cinq", "x^5=x*x^4", "BienForme", "hors_domaine"},
        CasStatutType{"cote_hors_domaine", "x^5/(x+1)=1", "hors_domaine", "hors_domaine"},
        CasStatutType{"cote_booleen", "(x=1)=(x=1)", "hors_domaine", "hors_domaine"},
        CasStatutType{"inacheve_garde_son_statut", "x+?=2", "inacheve", "inacheve"},
        CasStatutType{"indefini_garde_son_statut", "x/0=1", "indefini", "indefini"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace quorvin
