// What the algebra knows of atoms from their creation, through its free
// functions and through the object core's slots of a node.
#include <gtest/gtest.h>

#include "algebra/Evaluation.h"
#include "algebra/Factorisation.h"
#include "algebra/Polynomes.h"
#include "algebra/ServicesRegles.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using SlotsAtomes = test::TestAlgebre;

struct CasAtome {
    const char* nom;
    Alo* (*atome)();
    const char* degresFormels;
    const char* degreFactorisation;
    const char* antiDegre;
    const char* facteurs;
    const char* typeCoef;
    int32_t degre;
};

class Atomes : public test::TestAlgebre, public testing::WithParamInterface<CasAtome> {};

TEST_P(Atomes, DonneesDeCreation) {
    const CasAtome& cas = GetParam();
    Alo* a = cas.atome();
    EXPECT_EQ(Texte(calculDegreFormelFrac(a)), cas.degresFormels);
    EXPECT_EQ(Texte(calculDegreFactorisation(a)), cas.degreFactorisation);
    EXPECT_EQ(Texte(calculAntiDegreFactorisationPoly(a)), cas.antiDegre);
    EXPECT_EQ(Texte(CalculFacteurs(a)), cas.facteurs);
    EXPECT_EQ(Texte(a->CalculTypeCoef()), cas.typeCoef);
    EXPECT_EQ(DegrePolynome(a), cas.degre);
    // The approximate value kept since creation.
    const long double valeur = a->ValNumReelle();
    EXPECT_EQ(a->EvNumReelle(), a);
    EXPECT_EQ(a->ValNumReelle(), valeur);
}

INSTANTIATE_TEST_SUITE_P(
    Atomes, Atomes,
    testing::Values(CasAtome{"chiffre", [] { return Chiffre(7); }, "(0 0)", "0", "0", "erreur", "naturel", 0},
                    CasAtome{"variable", [] { return CreerVariable("x"); }, "(1 0)", "1", "0", "(x)", "naturel", 1},
                    CasAtome{"booleen", [] { return Booleen(sym::vrai); }, "(0 0)", "0", "erreur", "erreur", "erreur", 0},
                    CasAtome{"texte", [] { return TexteAlgebrique("t"); }, "erreur", "erreur", "erreur", "erreur",
                             "erreur", kEntierIndefini}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(SlotsAtomes, DecompositionsDesAtomes) {
    int32_t p = 0;
    int32_t q = 0;
    bool tient = false;
    bool exact = false;
    Chiffre(7)->CalculDecomposeDansQ(p, q, tient, exact);
    EXPECT_EQ(p, 7);
    EXPECT_EQ(q, 1);
    EXPECT_TRUE(tient && exact);
    CreerVariable("x")->CalculDecomposeDansQ(p, q, tient, exact);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(q, 1);
    EXPECT_TRUE(tient && exact);
    EXPECT_EQ(CalculCoFacteur(CreerVariable("x"), CreerVariable("x")), Entier(1));
    EXPECT_EQ(CalculCoFacteur(CreerVariable("x"), CreerVariable("y")), Echec());
    EXPECT_EQ(DegrePolynome(Entier(12)), 0);
}

TEST_F(SlotsAtomes, LesNoeudsCompositesAttendentLAlgebre) {
    Alo* somme = test::Formule("x+1");
    EXPECT_EQ(DegrePolynome(somme), kEntierIndefini);
    try {
        calculDegreFactorisation(somme);
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "calculDegreFactorisation : x+1");
    }
    try {
        somme->EvNumReelle();
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message().rfind("dans la méthode EvNumReelle"_cp, 0), 0u) << e.Message();
    }
}

TEST_F(SlotsAtomes, SansInterpreteurLesMethodesEchouent) {
    EXPECT_EQ(servicesRegles.lancerMethode(Symbole("developper"), Liste1(test::Formule("x+1"))), Echec());
}

}  // namespace
}  // namespace quorvin
