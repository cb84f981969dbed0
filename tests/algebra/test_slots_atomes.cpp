// What the algebra knows of atoms from their creation, through its free
// functions and through the object core's slots of a node.
#include <gtest/gtest.h>

#include "algebra/Factorisation.h"
#include "algebra/evaluation/EvaluationReelle.h"
#include "algebra/polynomes/Degres.h"
#include "algebra/polynomes/FractionsNormales.h"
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

// Each row gives, for one kind of atom, the expected text of every computation in
// DonneesDeCreation, along with its polynomial degree and approximate value.
struct CasAtome {
    const char* nom;
    // A factory is stored so that the atom is built inside the test body, after the fixture's
    // setup, instead of when the parameter list is built.
    Alo* (*atome)();
    const char* degresFormels;
    const char* degreFactorisation;
    const char* antiDegre;
    const char* facteurs;
    const char* typeCoef;
    int32_t degre;
    long double valeur;
};

class Atomes : public test::TestAlgebre, public testing::WithParamInterface<CasAtome> {};

TEST_P(Atomes, DonneesDeCreation) {
    const CasAtome& cas = GetParam();
    Alo* a = cas.atome();
    EXPECT_EQ(Texte(DegreFormelFrac(a)), cas.degresFormels);
    EXPECT_EQ(Texte(calculDegreFactorisation(a)), cas.degreFactorisation);
    EXPECT_EQ(Texte(calculAntiDegreFactorisationPoly(a)), cas.antiDegre);
    EXPECT_EQ(Texte(CalculFacteurs(a)), cas.facteurs);
    EXPECT_EQ(Texte(a->CalculTypeCoef()), cas.typeCoef);
    EXPECT_EQ(DegrePoly(a), cas.degre);
    // The approximate value: a digit's, kept since creation; the other atoms
    // have none.
    EXPECT_EQ(a->EvNumReelle(), a);
    EXPECT_EQ(a->ValNumReelle(), cas.valeur);
}

// A variable has degree 1 and itself as its only factor. A digit has degree 0 and its own value. A
// boolean has no approximate value, and a text fails every computation except its formal degree,
// whose degree is kEntierIndefini.
INSTANTIATE_TEST_SUITE_P(
    Atomes, Atomes,
    testing::Values(CasAtome{"chiffre", [] { return Chiffre(7); }, "(0 0)", "0", "0", "erreur", "naturel", 0, 7},
                    CasAtome{"variable", [] { return CreerVariable("x"); }, "(1 0)", "1", "0", "(x)", "naturel", 1, kReelImpossible},
                    CasAtome{"booleen", [] { return Booleen(sym::vrai); }, "(0 0)", "0", "erreur", "erreur", "erreur", 0, kReelImpossible},
                    CasAtome{"texte", [] { return TexteAlgebrique("t"); }, "erreur", "erreur", "erreur", "erreur",
                             "erreur", kEntierIndefini, kReelImpossible}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(SlotsAtomes, DecompositionsDesAtomes) {
    int32_t p = 0;
    int32_t q = 0;
    bool tient = false;
    bool exact = false;
    // Results come back through the four reference arguments: the digit 7 is 7/1, exact, and it
    // holds.
    Chiffre(7)->CalculDecomposeDansQ(p, q, tient, exact);
    EXPECT_EQ(p, 7);
    EXPECT_EQ(q, 1);
    EXPECT_TRUE(tient && exact);
    // A variable decomposes as 1/1 here.
    CreerVariable("x")->CalculDecomposeDansQ(p, q, tient, exact);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(q, 1);
    EXPECT_TRUE(tient && exact);
    // The cofactor of x in x is 1, while asking for x in y gives Echec.
    EXPECT_EQ(CalculCoFacteur(CreerVariable("x"), CreerVariable("x")), Entier(1));
    EXPECT_EQ(CalculCoFacteur(CreerVariable("x"), CreerVariable("y")), Echec());
    EXPECT_EQ(DegrePoly(Entier(12)), 0);
}

// Composite nodes: the core's slots answer through the algebra's table;
// factoring waits for its own step.
TEST_F(SlotsAtomes, LesNoeudsCompositesRepondentParLAlgebre) {
    Alo* somme = test::Formule("x+1");
    EXPECT_EQ(DegrePoly(somme), 1);
    // EvNumReelle hands back the node. x+1 has no numeric value, whereas 7/4 gives 1.75.
    EXPECT_EQ(somme->EvNumReelle(), somme);
    EXPECT_EQ(somme->ValNumReelle(), kReelImpossible);
    EXPECT_EQ(somme->CalculFractionNormale(), FractionNormale(somme));
    EXPECT_EQ(Texte(somme->CalculTypeCoef()), "naturel");
    Alo* constante = test::Formule("7/4");
    EXPECT_EQ(constante->EvNumReelle(), constante);
    EXPECT_EQ(constante->ValNumReelle(), 1.75L);
    EXPECT_EQ(constante->EvNumInteger(), constante);
    // 7/4 is not an integer, so the integer value is the kEntierNonEntier sentinel.
    EXPECT_EQ(constante->ValNumInteger(), kEntierNonEntier);
    int32_t p = 0;
    int32_t q = 0;
    bool tient = false;
    bool exact = false;
    constante->CalculDecomposeDansQ(p, q, tient, exact);
    EXPECT_EQ(p, 7);
    EXPECT_EQ(q, 4);
    EXPECT_TRUE(tient && exact);
    // √8 reduces to 2√2, so 1 + √8 is written 1 then 2 then 2, followed by two flags.
    EXPECT_EQ(Texte(test::Formule("1+rac8")->CalculDecomposeDansQRacAlpha()), "(1 2 2 vrai vrai)");
    try {
        // Factoring degree is not answered for a composite node; it throws, and the message names
        // the formula.
        calculDegreFactorisation(somme);
        FAIL();
    } catch (const erreur_gene& e) {
        EXPECT_EQ(e.Message(), "calculDegreFactorisation : x+1");
    }
}

TEST_F(SlotsAtomes, SansInterpreteurLesMethodesEchouent) {
    // With the fixture's services, launching "developper" yields Echec instead of a result.
    EXPECT_EQ(servicesRegles.lancerMethode(Symbole("developper"), Liste1(test::Formule("x+1"))), Echec());
}

}  // namespace
}  // namespace quorvin
