// The status a node receives at creation, with the algebra's checks live:
// undefined powers of 0, the bounds of numbers (nine digits, 10^-9 to
// 10^9, variables counted as 1), unfinished and faulty names, degree and
// solving limits of quotients, relations and systems, constraints on
// arguments, conditions of "avec"; and deep trees that end in a status.
#include <gtest/gtest.h>

#include <string>

#include "algebra/ServicesRegles.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "expressions/ExpoMinMax.h"
#include "expressions/Exps.h"
#include "expressions/StatutNoeud.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

std::string Liste(Alo* l) { return l == nullptr ? "()" : Texte(l); }

struct CasStatut {
    const char* nom;
    const char* formule;
    const char* statut;
    const char* fauteEnSoi;
    const char* erreurs;
    const char* indefinis;
};

class StatutCreation : public test::TestAlgebre, public testing::WithParamInterface<CasStatut> {};

TEST_P(StatutCreation, EstCeluiDuNoeud) {
    const CasStatut& c = GetParam();
    Alo* e = Formule(c.formule);
    EXPECT_EQ(Texte(StatutDe(e)), c.statut);
    EXPECT_EQ(Texte(FauteEnSoiDe(e)), c.fauteEnSoi);
    EXPECT_EQ(Liste(ArgumentsEnErreurDe(e)), c.erreurs);
    EXPECT_EQ(Liste(ArgumentsIndefinisDe(e)), c.indefinis);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, StatutCreation,
    testing::Values(
        CasStatut{"zero_puissance_zero", "0^0", "indefini", "indefini", "()", "()"},
        CasStatut{"zero_puissance_moins_un", "0^(-1)", "indefini", "BienForme", "()", "(0)"},
        CasStatut{"dix_chiffres", "1234567890", "hors_domaine", "hors_domaine", "()", "()"},
        CasStatut{"neuf_chiffres", "999999999", "BienForme", "BienForme", "()", "()"},
        CasStatut{"dix_puissance_neuf", "10^9", "BienForme", "BienForme", "()", "()"},
        CasStatut{"dix_puissance_dix", "10^10", "hors_domaine", "hors_domaine", "()", "()"},
        CasStatut{"decimal_dix_moins_neuf", "0,000000001", "BienForme", "BienForme", "()", "()"},
        CasStatut{"decimal_dix_moins_dix", "0,0000000001", "hors_domaine", "hors_domaine", "()", "()"},
        CasStatut{"decimal_dix_chiffres", "1,234567891", "hors_domaine", "hors_domaine", "()", "()"},
        CasStatut{"nom_fautif", "£", "hors_domaine", "hors_domaine", "()", "()"},
        CasStatut{"marque_a_remplir", "?", "inacheve", "inacheve", "()", "()"},
        CasStatut{"contient_la_marque", "2x+?", "inacheve", "BienForme", "()", "()"},
        CasStatut{"puissance_cinq", "x^5", "BienForme", "BienForme", "()", "()"},
        CasStatut{"puissance_dix", "x^10", "BienForme", "BienForme", "()", "()"},
        CasStatut{"quotient_de_degre_cinq", "x^5/(x+1)", "hors_domaine", "hors_domaine", "()", "()"},
        CasStatut{"quotient_simplifiable", "(x^3-1)/(x-1)", "BienForme", "BienForme", "()", "()"},
        CasStatut{"quotient_denominateur_cubique", "x/(x^3+1)", "hors_domaine", "hors_domaine", "()", "()"},
        CasStatut{"quotient_deux_variables", "x/y", "hors_domaine", "hors_domaine", "()", "()"},
        CasStatut{"produit_dix_chiffres", "50000x*40000", "hors_domaine", "hors_domaine", "()", "()"},
        CasStatut{"produit_neuf_chiffres", "5000x*40000", "BienForme", "BienForme", "()", "()"},
        CasStatut{"division_par_zero", "x/0", "indefini", "BienForme", "()", "(1)"},
        CasStatut{"division_par_zero_ecrit", "1/(x-x)", "indefini", "BienForme", "()", "(1)"},
        CasStatut{"racine_negative", "rac(-4)", "indefini", "BienForme", "()", "(0)"},
        CasStatut{"relation_degre_quatre", "x^4=1", "BienForme", "BienForme", "()", "()"},
        CasStatut{"relation_degre_cinq", "x^5=1", "hors_domaine", "hors_domaine", "()", "()"},
        CasStatut{"systeme_lineaire", "x+y=1 et x-y=0", "BienForme", "BienForme", "()", "()"},
        CasStatut{"relation_non_lineaire", "x*y=1", "hors_domaine", "hors_domaine", "()", "()"},
        CasStatut{"et_de_relations", "x>1 et x<3", "BienForme", "BienForme", "()", "()"},
        CasStatut{"avec_intervalle", "1/x avec x>0", "BienForme", "BienForme", "()", "()"},
        CasStatut{"avec_point", "x avec x=1", "hors_domaine", "BienForme", "(1)", "()"},
        CasStatut{"avec_degre_deux", "x avec x^2>1", "hors_domaine", "BienForme", "(1)", "()"},
        CasStatut{"avec_deux_variables", "x+y avec x>0", "hors_domaine", "BienForme", "(0 0 1)", "()"},
        CasStatut{"argument_fautif", "(x^5=1) et x>0", "hors_domaine", "BienForme", "()", "()"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

class StatutCreationLimites : public test::TestAlgebre {};

TEST_F(StatutCreationLimites, LeDomaineDesExposantsVientDeLaValeurExacte) {
    // x counted as 1: 50000·40000 has ten digits; x^10 stays 1.
    EXPECT_EQ(ExposantsDe(Formule("50000x*40000")).max, 10);
    EXPECT_EQ(ExposantsDe(Formule("x^10")).max, 0);
    const Exposants milliers = ExposantsDe(Formule("3000/7"));
    EXPECT_EQ(milliers.min, 0);
    EXPECT_EQ(milliers.max, 4);  // four digits, 3000 being no power of ten
    // Trailing zeros, and the digits less one for a power of ten, of the
    // value's numerator and denominator (whole, rational, surd parts).
    const struct {
        const char* formule;
        Exposants exposants;
    } cas[] = {
        {"7*1", {0, 1}},          {"9+1", {1, 1}},           {"10*10", {2, 2}},
        {"-8*125", {3, 3}},       {"123*1000", {3, 6}},      {"46340*46340", {2, 10}},
        {"99999*9999", {0, 9}},   {"1/1000", {0, 3}},        {"-1200/7", {0, 4}},
        {"(2+3rac(2))*10", {0, 2}}, {"1/(10rac(3))", {0, 2}},
    };
    for (const auto& c : cas) {
        const Exposants e = ExposantsDe(Formule(c.formule));
        EXPECT_EQ(e.min, c.exposants.min) << c.formule;
        EXPECT_EQ(e.max, c.exposants.max) << c.formule;
    }
}

TEST_F(StatutCreationLimites, UnArbreTresProfondFinitEnStatut) {
    // ((x+1)·2+1)·2 … 4000 levels, beyond the algebra's depth guard; the
    // coefficients soon leave the nine digits.
    Alo* e = Formule("x");
    for (int i = 0; i < 2000; ++i)
        e = CreerExp(op::multiplier, nullptr, Liste2(CreerExp(op::plus, nullptr, Liste2(e, Entier(1))), Entier(2)));
    EXPECT_EQ(Texte(StatutDe(e)), "hors_domaine");
    Alo* r = CreerExp(op::egal, nullptr, Liste2(e, Entier(0)));
    EXPECT_EQ(Texte(StatutDe(r)), "hors_domaine");
}

// The exact normal fraction of 1/(x+(rac5+rac7)) asks the knowledge base's
// methods for the value of rac5+rac7; a method that reads the whole formula
// again asks for the node being created. The creation ends with the node
// out of domain instead of the error.
class MethodeReentrante : public test::TestAlgebre {
protected:
    static inline int appels = 0;
    static Alo* Relire(Alo*, liste*) {
        ++appels;
        return Formule("1/(x+(rac5+rac7))");
    }
};

TEST_F(MethodeReentrante, LaisseLeNoeudHorsDomaine) {
    Temporaire methodes(servicesRegles.lancerMethode, Relire);
    appels = 0;
    Alo* e = nullptr;
    EXPECT_NO_THROW(e = Formule("1/(x+(rac5+rac7))"));
    EXPECT_GT(appels, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Texte(StatutDe(e)), "hors_domaine");
}

}  // namespace
}  // namespace quorvin
