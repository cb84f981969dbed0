// The four value levels of typed expressions: approximate value, integer
// value, DecompQ and DecompQRac, with their sentinels and bounds; the
// variable-as-1 form; values at a point.
#include <gtest/gtest.h>

#include <cmath>

#include "algebra/evaluation/DecompositionQ.h"
#include "algebra/evaluation/DecompositionQRac.h"
#include "algebra/evaluation/EcrituresNombres.h"
#include "algebra/evaluation/EvaluationEntiere.h"
#include "algebra/evaluation/EvaluationReelle.h"
#include "core/Nombres.h"
#include "expressions/Exps.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Affichee;
using test::Formule;

// Renders a DecompositionQ as the strings of the table. exact is tested before tient, so an
// inexact result reads "non_exacte" whatever tient holds. A fitting result reads p or p/q.
std::string TexteQ(const DecompositionQ& d) {
    if (!d.exact) return "non_exacte";
    if (!d.tient) return "ne_tient_pas";
    // q of 1 prints a whole number: 12/4 gives "3", while 6/4 gives "3/2".
    return d.q == 1 ? std::to_string(d.p) : std::to_string(d.p) + "/" + std::to_string(d.q);
}

// Same order of checks for the quadratic decomposition; a valid value is printed through
// ExpressionQuadratique and Affichee, giving forms such as "2rac2" or "-1+rac2".
std::string TexteQRac(const DecompositionQRac& d) {
    if (!d.exact) return "non_exacte";
    if (!d.tient) return "ne_tient_pas";
    return Affichee(ExpressionQuadratique(d.valeur));
}

// Sentinel of EvNumReelle when there is no real value; it is compared with EXPECT_EQ, not Proche,
// because it is a marker, not a measured value.
constexpr long double kImpossible = kReelImpossible;

// One expression with its expected result at each of the four levels: real, 32-bit integer,
// rational decomposition and quadratic decomposition.
struct CasValeur {
    const char* nom;
    const char* texte;
    long double reel;
    // Either the whole value or one of the three sentinels declared below.
    int32_t entier;
    const char* decompQ;
    const char* decompQRac;
};

class Valeurs : public test::TestAlgebre, public testing::WithParamInterface<CasValeur> {};

TEST_P(Valeurs, AuxQuatreNiveaux) {
    const CasValeur& cas = GetParam();
    Alo* e = Formule(cas.texte);
    const long double reel = EvNumReelle(e);
    // The sentinel is matched exactly; real values go through Proche, since results such as
    // sqrt(8) in long double cannot be matched bit for bit.
    if (cas.reel == kImpossible) {
        EXPECT_EQ(reel, kImpossible);
    } else {
        EXPECT_TRUE(Proche(reel, cas.reel)) << static_cast<double>(reel);
    }
    EXPECT_EQ(EvNumInteger(e), cas.entier);
    EXPECT_EQ(TexteQ(DecompQ(e)), cas.decompQ);
    EXPECT_EQ(TexteQRac(DecompQRac(e)), cas.decompQRac);
    // Kept on the node: a second read answers the same.
    EXPECT_EQ(EvNumReelle(e), reel);
    EXPECT_EQ(TexteQ(DecompQ(e)), cas.decompQ);
    EXPECT_EQ(TexteQRac(DecompQRac(e)), cas.decompQRac);
}

// Sentinels of EvNumInteger as the table uses them: kIndefini for variables, relations, most roots
// and even 1/2+1/2, kDebordement for 0^0, 0^(-1) and values past the bounds, and kNonEntier for
// 6/4, rac8, rac(-4) and 7/0.
constexpr int32_t kIndefini = kEntierIndefini;
constexpr int32_t kDebordement = kEntierDebordement;
constexpr int32_t kNonEntier = kEntierNonEntier;

// 2^30 and 10^9 keep their exact forms, while 2^31, an eleven-digit number, 65536*32768 and
// 2147483642+1 give kDebordement and "ne_tient_pas" at both decompositions, though the real value
// still comes out. rac8 has no rational form but 2rac2 as a quadratic one; two different radicals,
// as in rac2+rac3, have neither.
INSTANTIATE_TEST_SUITE_P(
    Cas, Valeurs,
    testing::Values(
        CasValeur{"entier", "42", 42, 42, "42", "42"},
        CasValeur{"oppose", "-7", -7, -7, "-7", "-7"},
        CasValeur{"somme_produit", "2+3*4", 14, 14, "14", "14"},
        CasValeur{"fraction", "6/4", 1.5L, kNonEntier, "3/2", "3/2"},
        CasValeur{"fraction_entiere", "12/4", 3, 3, "3", "3"},
        CasValeur{"deux_points", "7:2", 3.5L, kNonEntier, "7/2", "7/2"},
        CasValeur{"decimal_zero_final", "0,50", 0.5L, kNonEntier, "1/2", "1/2"},
        CasValeur{"decimal", "1,05", 1.05L, kNonEntier, "21/20", "21/20"},
        CasValeur{"decimal_entier", "3,00", 3, 3, "3", "3"},
        CasValeur{"decimal_zeros_devant", "0,005", 0.005L, kNonEntier, "1/200", "1/200"},
        CasValeur{"chaine_de_chiffres", "007", 7, 7, "7", "7"},
        CasValeur{"racine_de_carre_parfait", "rac(49/4)", 3.5L, kIndefini, "7/2", "7/2"},
        CasValeur{"racine_huit", "rac8", std::sqrt(8.0L), kNonEntier, "non_exacte", "2rac2"},
        CasValeur{"racine_de_fraction", "rac(1/2)", std::sqrt(0.5L), kIndefini, "non_exacte", "rac2/2"},
        CasValeur{"denichee", "rac(3+2rac2)", 1 + std::sqrt(2.0L), kIndefini, "non_exacte", "1+rac2"},
        CasValeur{"denichee_positive", "rac(3-2rac2)", std::sqrt(2.0L) - 1, kIndefini, "non_exacte", "-1+rac2"},
        CasValeur{"denominateur_rationalise", "1/(1+rac2)", std::sqrt(2.0L) - 1, kIndefini, "non_exacte",
                  "-1+rac2"},
        CasValeur{"produit_du_conjugue", "(1+rac2)(1-rac2)", -1, kIndefini, "non_exacte", "-1"},
        CasValeur{"puissance_irrationnelle", "(1+rac2)^3", std::pow(1 + std::sqrt(2.0L), 3), kIndefini,
                  "non_exacte", "7+5rac2"},
        CasValeur{"deux_alphas", "rac2+rac3", std::sqrt(2.0L) + std::sqrt(3.0L), kIndefini, "non_exacte",
                  "non_exacte"},
        CasValeur{"produit_de_radicaux", "rac8*rac10", std::sqrt(80.0L), kIndefini, "non_exacte", "4rac5"},
        CasValeur{"quotient_de_radicaux", "rac10/rac2", std::sqrt(5.0L), kIndefini, "non_exacte", "rac5"},
        CasValeur{"radicaux_et_rationnel", "(1+rac2)rac3", (1 + std::sqrt(2.0L)) * std::sqrt(3.0L), kIndefini,
                  "non_exacte", "non_exacte"},
        CasValeur{"racine_negative", "rac(-4)", kImpossible, kNonEntier, "ne_tient_pas", "ne_tient_pas"},
        CasValeur{"zero_puissance_zero", "0^0", kImpossible, kDebordement, "ne_tient_pas", "ne_tient_pas"},
        CasValeur{"zero_puissance_moins_un", "0^(-1)", kImpossible, kDebordement, "ne_tient_pas", "ne_tient_pas"},
        CasValeur{"inverse_de_deux", "2^(-1)", 0.5L, kNonEntier, "1/2", "1/2"},
        CasValeur{"moins_un_puissance_negative", "(-1)^(-3)", -1, -1, "-1", "-1"},
        CasValeur{"division_par_zero", "7/0", kImpossible, kNonEntier, "ne_tient_pas", "ne_tient_pas"},
        CasValeur{"deux_puissance_31", "2^31", 2147483648.0L, kDebordement, "ne_tient_pas", "ne_tient_pas"},
        CasValeur{"deux_puissance_30", "2^30", 1073741824.0L, 1073741824, "1073741824", "1073741824"},
        CasValeur{"neuf_chiffres", "999999999", 999999999, 999999999, "999999999", "999999999"},
        CasValeur{"dix_puissance_neuf", "10^9", 1e9L, 1000000000, "1000000000", "1000000000"},
        CasValeur{"onze_chiffres", "12345678901", 12345678901.0L, kDebordement, "ne_tient_pas", "ne_tient_pas"},
        CasValeur{"produit_qui_deborde", "65536*32768", 2147483648.0L, kDebordement, "ne_tient_pas",
                  "ne_tient_pas"},
        CasValeur{"somme_a_la_limite", "2147483642+1", 2147483643.0L, kDebordement, "ne_tient_pas", "ne_tient_pas"},
        CasValeur{"exposant_non_entier", "4^(1/2)", kImpossible, kIndefini, "non_exacte", "non_exacte"},
        CasValeur{"entier_de_non_entiers", "1/2+1/2", 1, kIndefini, "1", "1"},
        CasValeur{"parentheses", "((2))", 2, 2, "2", "2"},
        CasValeur{"avec_condition", "3 avec 1<2", 3, 3, "non_exacte", "non_exacte"},
        CasValeur{"relation", "1=2", kImpossible, kIndefini, "non_exacte", "non_exacte"},
        CasValeur{"variable", "x", kImpossible, kIndefini, "non_exacte", "non_exacte"},
        CasValeur{"produit_a_variable", "2x", kImpossible, kIndefini, "non_exacte", "non_exacte"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

class Evaluation : public test::TestAlgebre {};

// DecompQVariablesUnite counts each variable as 1. 50000x*40000 gives 2000000000, which fits;
// 50000x*50000 would be 2500000000, past the 32-bit range, so it reads "ne_tient_pas". The plain
// DecompQ of the first is not exact.
TEST_F(Evaluation, LesVariablesComptentPourUnDansLaFormeGardee) {
    Alo* e = Formule("50000x*40000");
    EXPECT_FALSE(DecompQ(e).exact);
    EXPECT_EQ(TexteQ(DecompQVariablesUnite(e)), "2000000000");
    EXPECT_EQ(TexteQ(DecompQVariablesUnite(Formule("50000x*50000"))), "ne_tient_pas");
    // x^10 with x as 1 is 1, and 3x/4 becomes 3/4.
    EXPECT_EQ(TexteQ(DecompQVariablesUnite(Formule("x^10"))), "1");
    EXPECT_EQ(TexteQ(DecompQVariablesUnite(Formule("3x/4"))), "3/4");
    EXPECT_EQ(TexteQRac(DecompQRacVariablesUnite(Formule("rac8*x"))), "2rac2");
    // A divisor counting as 0 is taken as 1, unless it is identically 0.
    EXPECT_EQ(TexteQ(DecompQVariablesUnite(Formule("3/(x-1)"))), "3");
    EXPECT_EQ(TexteQ(DecompQVariablesUnite(Formule("3/(x-x)"))), "ne_tient_pas");
    // What the public read hides: a = b = 0, α = -1.
    const DecompositionQRac cachee = DecompQRac(Formule("rac8*x"));
    // Read from the stored fields, without TexteQRac: the plain DecompQRac of a formula with a
    // variable.
    EXPECT_EQ(cachee.Alpha(), -1);
    EXPECT_TRUE(cachee.valeur.EstNul());
}

// ValeurNumExpUneVar puts the number in place of the single variable and returns a value with an
// error string that is empty on success.
TEST_F(Evaluation, ValeurEnUnPointSansToucherAuxValeursGardees) {
    Alo* e = Formule("x^2");
    const ValeurUneVariable v = ValeurNumExpUneVar(e, 3);
    EXPECT_TRUE(v.erreur.empty());
    EXPECT_EQ(v.valeur, 9);
    // The nodes with a variable keep no value from the call.
    EXPECT_EQ(EvNumReelle(e), kImpossible);
    EXPECT_EQ(EvNumReelle(Formule("x")), kImpossible);
    EXPECT_EQ(ValeurNumExpUneVar(Formule("x^2"), -2).valeur, 4);
    // A formula without a variable still evaluates and ignores the point given: 1/2+1 gives 1.5 at
    // 7.
    EXPECT_EQ(ValeurNumExpUneVar(Formule("1/2+1"), 7).valeur, 1.5L);
    // Two variables and a relation are refused with an error, as is 1/x at 0. Whereas rac x at -1
    // returns no error: its value is the kImpossible sentinel.
    EXPECT_EQ(ValeurNumExpUneVar(Formule("x+y"), 1).erreur, "ValeurNumExpUneVar, erreur : plusieurs variables");
    EXPECT_FALSE(ValeurNumExpUneVar(Formule("x=1"), 1).erreur.empty());
    EXPECT_EQ(ValeurNumExpUneVar(Formule("1/x"), 0).erreur, "ValeurNumExpUneVar, erreur de calcul");
    EXPECT_EQ(ValeurNumExpUneVar(Formule("rac x"), -1).valeur, kImpossible);
    // ValeurNumExp takes an array of pairs, each keyed by Arguments() of a parsed one-variable
    // formula: x=2 and y=5 give 8 - 2.5 = 5.5.
    const ValeurVariable valeurs[] = {{Formule("x")->Arguments(), 2}, {Formule("y")->Arguments(), 5}};
    EXPECT_EQ(ValeurNumExp(Formule("x^3-y/2"), valeurs), 5.5L);
}

// EcritureDecimale judges the written form, not the value. Decimals with sums, products and
// non-negative powers pass. 1/2, rac4 and 0,5^(-2) are refused, although their values 0.5, 2 and 4
// are decimals, as is 2+x/3.
TEST_F(Evaluation, EcritureDecimale) {
    EXPECT_TRUE(EcritureDecimale(Formule("2,5*4+1")));
    EXPECT_TRUE(EcritureDecimale(Formule("0,5^2")));
    EXPECT_FALSE(EcritureDecimale(Formule("0,5^(-2)")));
    EXPECT_FALSE(EcritureDecimale(Formule("1/2")));
    EXPECT_FALSE(EcritureDecimale(Formule("rac4")));
    EXPECT_FALSE(EcritureDecimale(Formule("2+x/3")));
}

}  // namespace
}  // namespace quorvin
