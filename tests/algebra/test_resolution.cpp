// Solving: roots by degree with their multiplicities and close roots, the
// algebra of interval sets, solution sets of relations and of their
// combinations, domains, canonical relations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/resolution/CombinaisonCanonique.h"
#include "algebra/resolution/EcritureEnsembles.h"
#include "algebra/resolution/Racines.h"
#include "algebra/resolution/SolutionIntervalles.h"
#include "core/Base.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Affichee;
using test::Formule;

// The solution set as quorvin-calcul prints it, "erreur" for the failure value.
std::string Solutions(const char* relation) {
    // An empty result from SolutionsDe is shown as "erreur", so failure and the empty set "{}"
    // stay distinct.
    const auto s = SolutionsDe(Formule(relation));
    return s ? TexteEnsemble(*s) : "erreur";
}

// "1x2 3": the distinct roots, each followed by x and its multiplicity when above 1.
std::string Racines(const Coefficients& c) {
    const auto r = RacinesDistinctes(c);
    if (!r) return "erreur";
    std::string texte;
    for (const Racine& x : *r) {
        if (!texte.empty()) texte += ' ';
        texte += TexteNombreSolution(x.valeur);
        // A multiplicity of 1 is not written, so (x−1)²(x−3) reads "1x2 3".
        if (x.multiplicite > 1) texte += "x" + std::to_string(x.multiplicite);
    }
    return texte;
}

struct CasRacines {
    const char* nom;
    // Coefficients run from the lowest degree up. For example, {1, 2} is 1 + 2x, whose root is
    // −1/2.
    Coefficients coefficients;  // c0, c1, …
    const char* racines;
};

class RacinesParDegre : public test::TestAlgebre, public testing::WithParamInterface<CasRacines> {};

TEST_P(RacinesParDegre, SontTrouveesAvecLeurMultiplicite) {
    EXPECT_EQ(Racines(GetParam().coefficients), GetParam().racines);
}

// Rational roots print as fractions and irrational ones as eight decimals. An empty list or a
// constant gives "" rather than "erreur", and so does a polynomial with only complex roots. Roots
// 1E-5 apart stay distinct, while roots 1E-7 apart merge into their mean 1.00000005 with
// multiplicity 2, so the merge tolerance lies between the two. Degree five fails outright. Each
// case is named by its nom field.
INSTANTIATE_TEST_SUITE_P(
    Cas, RacinesParDegre,
    testing::Values(CasRacines{"constante", {3}, ""}, CasRacines{"nul", {}, ""},
                    CasRacines{"degre1", {1, 2}, "-1/2"},
                    CasRacines{"degre2_deux", {-6, 1, 1}, "-3 2"},
                    CasRacines{"degre2_double", {1, -2, 1}, "1x2"},
                    CasRacines{"degre2_complexes", {1, 0, 1}, ""},
                    CasRacines{"degre2_sans_constante", {0, -3, 1}, "0 3"},
                    CasRacines{"degre2_irrationnelles", {-2, 0, 1}, "-1.41421356 1.41421356"},
                    // (x−1)(x−2)(x+3), x³ − 7x + 6
                    CasRacines{"degre3_trois", {6, -7, 0, 1}, "-3 1 2"},
                    CasRacines{"degre3_triple", {-1, 3, -3, 1}, "1x3"},
                    // (x−1)²(x−3)
                    CasRacines{"degre3_simple_et_double", {-3, 7, -5, 1}, "1x2 3"},
                    // (x−2)(x² + 1)
                    CasRacines{"degre3_une_reelle", {-2, 1, -2, 1}, "2"},
                    CasRacines{"degre3_zero_double", {0, 0, -1, 1}, "0x2 1"},
                    // (x−1)(x−1.00001)(x−3): two roots 1E-5 apart stay two
                    CasRacines{"degre3_racines_proches", {-3.00003L, 7.00004L, -5.00001L, 1}, "1 1.00001 3"},
                    // (x−1)(x−1.0000001): closer than the merge tolerance
                    CasRacines{"degre2_sous_la_tolerance", {1.0000001L, -2.0000001L, 1}, "1.00000005x2"},
                    CasRacines{"degre4_biquadratique", {4, 0, -5, 0, 1}, "-2 -1 1 2"},
                    CasRacines{"degre4_quadruple", {1, -4, 6, -4, 1}, "1x4"},
                    // (x−1)³(x+2)
                    CasRacines{"degre4_triple", {-2, 5, -3, -1, 1}, "-2 1x3"},
                    // (x−1)²(x−2)²
                    CasRacines{"degre4_deux_doubles", {4, -12, 13, -6, 1}, "1x2 2x2"},
                    // (x−1)²(x² + 1)
                    CasRacines{"degre4_double_et_complexes", {1, -2, 2, -2, 1}, "1x2"},
                    // (x−1)(x−2)(x−3)(x−4)
                    CasRacines{"degre4_quatre", {24, -50, 35, -10, 1}, "1 2 3 4"},
                    // (2x−1)(3x+2)(x² + x + 1)
                    CasRacines{"degre4_rationnelles", {-2, -1, 5, 7, 6}, "-2/3 1/2"},
                    CasRacines{"degre4_sans_reelle", {2, 0, 3, 0, 1}, ""},
                    CasRacines{"degre5", {0, 0, 0, 0, 0, 1}, "erreur"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(PolirNewton, RapprocheDUneRacineSimpleEtSArreteSurUnePenteNulle) {
    const Coefficients c{-2, 0, 1};
    // Starting near √2, Newton on x² − 2 converges to 1.41421356237 within 1E-11.
    EXPECT_NEAR(static_cast<double>(PolirNewton(c, 1.4L)), 1.41421356237, 1E-11);
    // At 0 the slope 2x is zero, so the start value is returned unchanged.
    EXPECT_EQ(PolirNewton(c, 0), 0);
}

TEST(Intervalles, UnionIntersectionComplementaire) {
    // BorneFinie takes a value and whether that bound is included.
    const EnsembleSolutions a{{BorneFinie(0, true), BorneFinie(2, false)}};   // [0;2[
    const EnsembleSolutions b{{BorneFinie(2, true), BorneFinie(3, true)}};    // [2;3]
    const EnsembleSolutions c{{BorneFinie(1, false), BorneInfinie()}};        // ]1;+inf[
    // The touching intervals merge because 2, excluded from a, is included in b.
    EXPECT_EQ(TexteEnsemble(UnionIntervalles(a, b)), "[0;3]");
    EXPECT_EQ(TexteEnsemble(Intersection(a, c)), "]1;2[");
    // a stops just before 2 and b starts at 2, so they share no point.
    EXPECT_EQ(TexteEnsemble(Intersection(a, b)), "{}");
    // Complementing flips each bound's closedness: the included 0 becomes an excluded end, and the
    // excluded 2 becomes an included start.
    EXPECT_EQ(TexteEnsemble(Complementaire(a)), "]-inf;0[ U [2;+inf[");
    EXPECT_EQ(TexteEnsemble(Complementaire(Complementaire(b))), "[2;3]");
    // The empty set and the whole line are complements of each other.
    EXPECT_EQ(TexteEnsemble(Complementaire({})), "]-inf;+inf[");
    EXPECT_TRUE(Complementaire(DroiteEntiere()).empty());
    // PointsIsoles is true for a set made only of single points, and false for any set holding an
    // interval.
    EXPECT_TRUE(PointsIsoles({Point(1), Point(2)}));
    EXPECT_FALSE(PointsIsoles(a));
    // The excluded bound 2 is not contained, and an infinite upper bound admits any large value.
    EXPECT_TRUE(Contient(a, 0) && !Contient(a, 2) && Contient(c, 1E9L));
}

class Resolution : public test::TestAlgebre {};

TEST_F(Resolution, LaFormeEnListeSeRelitEtResteSurLeNoeud) {
    Alo* e = Formule("x^2-1<=0");
    Alo* liste = SolutionUIntervalle(e);
    // The list form writes each bound as a value with nine decimals followed by inclus or exclus.
    // Infinite bounds appear as MoinsInfini or PlusInfini, always exclus.
    EXPECT_EQ(Texte(liste), "(((-1.000000000 inclus) (1.000000000 inclus)))");
    // The list is also stored on the relation's node under IntervallesSolution, as the same
    // pointer that was returned.
    EXPECT_EQ(get_prop(e, sym::IntervallesSolution), liste);
    EXPECT_EQ(Texte(SolutionUIntervalle(Formule("x>0"))), "(((0.000000000 exclus) (PlusInfini exclus)))");
    EXPECT_EQ(Texte(SolutionUIntervalle(Formule("1=1"))), "(((MoinsInfini exclus) (PlusInfini exclus)))");
    // Reading the list back gives the same set as solving directly.
    EXPECT_TRUE(MemesEnsembles(*EnsembleDeListe(liste), *SolutionsDe(e)));
    // For the degree-five relation, no list is produced and the property reads Echec.
    EXPECT_EQ(SolutionUIntervalle(Formule("x^5=1")), Echec());
    EXPECT_EQ(get_prop(Formule("x^5=1"), sym::IntervallesSolution), Echec());
}

struct CasRelation {
    const char* nom;
    const char* relation;
    const char* solutions;
};

class Relations : public test::TestAlgebre, public testing::WithParamInterface<CasRelation> {};

TEST_P(Relations, OntLeurEnsembleDeSolutions) { EXPECT_EQ(Solutions(GetParam().relation), GetParam().solutions); }

// A double root keeps its sign on both sides. This is why (x−1)²>0 loses only 1, and why
// x²(x−1)>=0 keeps 0 as an isolated point. A triple root changes sign like a simple one. Zeros of
// a denominator are removed: (x²−1)/(x−1)=0 keeps only −1. Also, 1/x >= 1/(x+1) reduces to
// 1/(x(x+1)) >= 0, which is never zero, giving x < −1 or x > 0. Failure in one branch of "et"
// makes the whole result "erreur", as do a second variable and a non-relation.
INSTANTIATE_TEST_SUITE_P(
    Cas, Relations,
    testing::Values(
        CasRelation{"carre_moins_un_strict", "x^2-1<0", "]-1;1["},
        CasRelation{"carre_moins_un_large", "x^2-1<=0", "[-1;1]"},
        CasRelation{"carre_positif_strict", "(x-1)^2>0", "]-inf;1[ U ]1;+inf["},
        CasRelation{"carre_positif_large", "(x-1)^2>=0", "]-inf;+inf["},
        CasRelation{"carre_negatif_large", "(x-1)^2<=0", "{1}"},
        CasRelation{"carre_negatif_strict", "(x-1)^2<0", "{}"},
        CasRelation{"sans_racine_reelle", "x^2+1=0", "{}"},
        CasRelation{"degre1", "3x+1=2x-4", "{-5}"},
        CasRelation{"degre1_superieur", "2-x>=0", "]-inf;2]"},
        CasRelation{"degre1_different", "2x+1<>0", "]-inf;-1/2[ U ]-1/2;+inf["},
        CasRelation{"degre2_points", "(x-2)(x-3)=0", "{2;3}"},
        CasRelation{"degre2_rationnelles", "6x^2+x=1", "{-1/2;1/3}"},
        CasRelation{"degre2_irrationnelles", "x^2<2", "]-1.41421356;1.41421356["},
        CasRelation{"degre3_points", "x^3=x", "{-1;0;1}"},
        CasRelation{"degre3_point_isole", "x^2(x-1)>=0", "{0} U [1;+inf["},
        CasRelation{"degre3_double_large", "(x-1)^2(x-3)<=0", "]-inf;3]"},
        CasRelation{"degre3_double_strict", "(x-1)^2(x-3)<0", "]-inf;1[ U ]1;3["},
        CasRelation{"degre3_racines_proches", "(x-1)(x-1,00001)(x-3)<0", "]-inf;1[ U ]1.00001;3["},
        CasRelation{"degre3_racines_proches_large", "(x-1)(x-1,00001)(x-3)>=0", "[1;1.00001] U [3;+inf["},
        CasRelation{"degre3_triple", "(x-1)^3>0", "]1;+inf["},
        CasRelation{"degre4_biquadratique", "x^4-5x^2+4>=0", "]-inf;-2] U [-1;1] U [2;+inf["},
        CasRelation{"degre4_triple", "(x-1)^3(x+2)>0", "]-inf;-2[ U ]1;+inf["},
        CasRelation{"degre4_quadruple", "(x-1)^4=0", "{1}"},
        CasRelation{"degre4_sans_reelle", "x^4+1<=0", "{}"},
        CasRelation{"degre4_melange", "(3x-1)^2(2x+5)(x-7)>=0", "]-inf;-5/2] U {1/3} U [7;+inf["},
        CasRelation{"degre5", "x^5=1", "erreur"},
        CasRelation{"identite", "2(x+1)=2x+2", "]-inf;+inf["},
        CasRelation{"impossible", "x+1=x", "{}"},
        CasRelation{"inequation_toujours_vraie", "x^2+1>0", "]-inf;+inf["},
        CasRelation{"sans_variable_vraie", "2<3", "]-inf;+inf["},
        CasRelation{"sans_variable_fausse", "2>3", "{}"},
        CasRelation{"inverse_positif", "1/x>0", "]0;+inf["},
        CasRelation{"quotient_egal_un", "x/x=1", "]-inf;0[ U ]0;+inf["},
        CasRelation{"rationnelle_large", "(x+1)/(x-2)<=0", "[-1;2["},
        CasRelation{"rationnelle_stricte", "(x+1)/(x-2)>0", "]-inf;-1[ U ]2;+inf["},
        CasRelation{"rationnelle_valeurs_exclues", "(x^2-1)/(x-1)=0", "{-1}"},
        CasRelation{"rationnelle_different", "1/(x^2-4)<>0", "]-inf;-2[ U ]-2;2[ U ]2;+inf["},
        CasRelation{"rationnelle_deux_cotes", "1/x>=1/(x+1)", "]-inf;-1[ U ]0;+inf["},
        CasRelation{"et", "x>2 et x<5", "]2;5["},
        CasRelation{"et_vide", "x>2 et x<1", "{}"},
        CasRelation{"ou", "x<1 ou x>1", "]-inf;1[ U ]1;+inf["},
        CasRelation{"ou_recouvrant", "x>2 ou x>=3", "]2;+inf["},
        CasRelation{"non", "non(x>2)", "]-inf;2]"},
        CasRelation{"imbrique", "(x^2<4 et x<>0) ou x=5", "]-2;0[ U ]0;2[ U {5}"},
        CasRelation{"parentheses", "(x^2=4)", "{-2;2}"},
        CasRelation{"et_echec", "x>1 et x^5=1", "erreur"},
        CasRelation{"deux_variables", "x+y=1", "erreur"},
        CasRelation{"pas_une_relation", "x+1", "erreur"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Resolution, Domaine) {
    Alo* d = Domaine(Formule("1/x+1/(x-2)"));
    ASSERT_NE(d, Echec());
    // Premier holds the domain as an interval list, with each zero of a denominator removed.
    EXPECT_EQ(TexteEnsemble(*EnsembleDeListe(Premier(d))), "]-inf;0[ U ]0;2[ U ]2;+inf[");
    // The exact zeros of x are known; those of x−2 wait for factoring.
    EXPECT_EQ(Second(d), Echec());
    // Second lists the excluded exact values when all of them are known. Here, 3/x excludes just
    // 0.
    EXPECT_EQ(Texte(Second(Domaine(Formule("3/x")))), "(0)");
    EXPECT_EQ(TexteEnsemble(*DomaineDe(Formule("x^2+1"))), "]-inf;+inf[");
    EXPECT_EQ(TexteEnsemble(*DomaineDe(Formule("1/(x^2+1)"))), "]-inf;+inf[");
    // The "avec" condition cuts the domain at 3 on top of removing 0.
    EXPECT_EQ(TexteEnsemble(*DomaineDe(Formule("(1/x) avec x<3"))), "]-inf;0[ U ]0;3[");
    // A second variable or a degree-five denominator makes the whole domain Echec.
    EXPECT_EQ(Domaine(Formule("x/y")), Echec());
    EXPECT_EQ(Domaine(Formule("1/x^5")), Echec());
}

struct CasCanonique {
    const char* nom;
    const char* relation;
    const char* canonique;
};

class CombinaisonsCanoniques : public test::TestAlgebre, public testing::WithParamInterface<CasCanonique> {};

TEST_P(CombinaisonsCanoniques, EcriventLEnsembleAvecLesConstantesEcrites) {
    Alo* c = CombCanoRelVarCteMonoVar(Formule(GetParam().relation));
    // Echec is shown as "erreur" so it can be compared as text.
    EXPECT_EQ(c == Echec() ? "erreur" : Affichee(c), GetParam().canonique);
}

// The result is rebuilt from the solution set. Overlapping conditions collapse, and a single
// missing point becomes <>. Conditions are ordered by their bound, so the hole at 2 sits between 0
// and 5. The empty set is written faux and the whole line vrai; an unsolvable relation gives
// Echec.
INSTANTIATE_TEST_SUITE_P(
    Cas, CombinaisonsCanoniques,
    testing::Values(CasCanonique{"recouvrement", "x>2 ou x>=3", "x>2"},
                    CasCanonique{"point_exclu", "x<1 ou x>1", "x<>1"},
                    CasCanonique{"intervalle", "non(x<=1/2 ou x>=3)", "x>1/2 et x<3"},
                    CasCanonique{"trou_dans_un_intervalle", "x>0 et x<5 et x<>2", "x>0 et x<>2 et x<5"},
                    CasCanonique{"point_et_demi_droite", "x=-1 ou x>=4", "x=-1 ou x>=4"},
                    CasCanonique{"vide", "x>3 et x<2", "faux"},
                    CasCanonique{"droite", "x>3 ou x<=3", "vrai"},
                    CasCanonique{"incalculable", "x^5>1", "erreur"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Resolution, CombinaisonCanoniqueRefuseCeQuElleNePeutEcrire) {
    try {
        CombCanoRelVarCteMonoVar(Formule("x+y>1"));
        // This line is reached only if no exception was thrown.
        ADD_FAILURE() << "deux variables acceptées";
    } catch (const erreur_gene& e) {
        EXPECT_EQ(std::string(e.what()), "CombinaisonCanoniqueRelationVarCteMonoVar, n'est pas monovar");
    }
    // The bounds -2 and 2 of x² < 4 are not written in the relation.
    try {
        // The bounds of x² < 4 are −2 and 2, and neither is among the relation's written
        // constants. The exception message lists those constants, here only 4.
        CombCanoRelVarCteMonoVar(Formule("x^2<4"));
        ADD_FAILURE() << "borne inventée";
    } catch (const erreur_gene& e) {
        EXPECT_TRUE(std::string(e.what()).find(" lconst=(4)") != std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace quorvin
