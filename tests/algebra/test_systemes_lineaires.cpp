// Linear equations and systems: canonical linear forms, reduced forms of
// determined, indeterminate and inconsistent systems, the same form
// whatever the order of writing, the size limits.
#include <gtest/gtest.h>

#include <string>

#include "algebra/resolution/SystemesLineaires.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

// Forme turns the failure marker Echec() into the text "erreur", so a table row can expect a
// failure the same way it expects a printed form; any other result is printed by Texte.
std::string Forme(Alo* f) { return f == Echec() ? "erreur" : Texte(f); }

class SystemesLineaires : public test::TestAlgebre {};

TEST_F(SystemesLineaires, FormeCanoniqueDUneRelation) {
    // Both sides go to one side: 2x+1-(x-3) = x+4, printed as the constant list (4) followed by
    // the monomial 1·x^1.
    EXPECT_EQ(Forme(FormeCanoRelationLineaire(Formule("2x+1=x-3"))), "((4.000000000) (1.000000000 (x 1)))");
    // Brackets around the whole relation still give a relation: x+y-1 prints its constant -1
    // first, then the monomial in y before the one in x.
    EXPECT_EQ(Forme(FormeCanoRelationLineaire(Formule("(x+y=1)"))),
              "((-1.000000000) (1.000000000 (y 1)) (1.000000000 (x 1)))");
    // An identity reduces to the symbol vrai and a contradiction to faux rather than to a list; a
    // square, a division by x or an expression that is not a relation gives Echec().
    EXPECT_EQ(FormeCanoRelationLineaire(Formule("2(x+1)=2x+2")), sym::vrai);
    EXPECT_EQ(FormeCanoRelationLineaire(Formule("x+1=x")), sym::faux);
    EXPECT_EQ(FormeCanoRelationLineaire(Formule("x^2=1")), Echec());
    EXPECT_EQ(FormeCanoRelationLineaire(Formule("1/x=1")), Echec());
    EXPECT_EQ(FormeCanoRelationLineaire(Formule("x+1")), Echec());
    // The form is kept on the expression: the property under sym::FormeCanoRelationLineaire and
    // the returned form must be the very same pointer.
    Alo* e = Formule("3x=y");
    EXPECT_EQ(get_prop(e, sym::FormeCanoRelationLineaire), FormeCanoRelationLineaire(e));
}

// forme is the Forme text of the reduced system: a leading count, then one reduced equation per
// pivot. The rows show the count is unknowns minus independent equations: x+y=1 et 2x+2y=2 has 2
// unknowns and 1 independent equation, so 1.
struct CasSysteme {
    const char* nom;
    const char* systeme;
    const char* forme;
};

class Systemes : public test::TestAlgebre, public testing::WithParamInterface<CasSysteme> {};

TEST_P(Systemes, SeReduisent) { EXPECT_EQ(Forme(FormeCanoSystEqLineaire(Formule(GetParam().systeme))), GetParam().forme); }

// colonne_nulle: x+0y=1 and 2x=2 are the same equation, and z=y adds a second, so three unknowns
// and rank 2 give the count 1 and the equations x-1 and y-z. A true constant equation such as 1=1
// is dropped, a false one makes the whole system faux.
INSTANTIATE_TEST_SUITE_P(
    Cas, Systemes,
    testing::Values(
        CasSysteme{"determine_2x2", "x+y=1 et x-y=0",
                   "(0 ((-0.500000000) (1.000000000 (x 1))) ((-0.500000000) (1.000000000 (y 1))))"},
        CasSysteme{"determine_3x3", "x+y+z=6 et 2x-y+z=3 et x+2y-z=2",
                   "(0 ((-1.000000000) (1.000000000 (x 1))) ((-2.000000000) (1.000000000 (y 1))) "
                   "((-3.000000000) (1.000000000 (z 1))))"},
        CasSysteme{"rang_un", "x+y=1 et 2x+2y=2", "(1 ((-1.000000000) (1.000000000 (y 1)) (1.000000000 (x 1))))"},
        CasSysteme{"deux_libres", "x+y+z=1", "(2 ((-1.000000000) (1.000000000 (z 1)) (1.000000000 (y 1)) (1.000000000 (x 1))))"},
        CasSysteme{"colonne_nulle", "x+0y=1 et 2x=2 et z=y",
                   "(1 ((-1.000000000) (1.000000000 (x 1))) ((-1.000000000 (z 1)) (1.000000000 (y 1))))"},
        CasSysteme{"incompatible", "x+y=1 et x+y=2", "faux"},
        CasSysteme{"booleen_faux", "x=1 et 1=2", "faux"},
        CasSysteme{"booleen_vrai_ignore", "x=1 et 1=1 et y=x", "(0 ((-1.000000000) (1.000000000 (x 1))) ((-1.000000000) (1.000000000 (y 1))))"},
        CasSysteme{"equation_fausse", "x=1 et y+1=y", "faux"},
        CasSysteme{"equation_seule", "2x+4y=2", "(1 ((-1.000000000) (2.000000000 (y 1)) (1.000000000 (x 1))))"},
        CasSysteme{"non_lineaire", "x*y=1 et x=1", "erreur"},
        CasSysteme{"inequation", "x+y<1 et x=1", "erreur"},
        CasSysteme{"constante_vraie", "vrai", "vrai"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Each pair differs only in the order of equations, of terms or of sides; the two printed forms
// must match character for character.
TEST_F(SystemesLineaires, LaFormeNeDependPasDeLOrdreDEcriture) {
    const char* ecritures[][2] = {{"y=1 et x=1", "x=1 et y=1"},
                                  {"y-x=2 et x+y=0", "x+y=0 et -x+y=2"},
                                  {"b+a=3 et c=a et b=1", "a=c et a+b=3 et b=1"},
                                  {"z+y=1", "y+z=1"}};
    for (const auto& paire : ecritures) {
        EXPECT_EQ(Forme(FormeCanoSystEqLineaire(Formule(paire[0]))), Forme(FormeCanoSystEqLineaire(Formule(paire[1]))))
            << paire[0] << " / " << paire[1];
    }
}

// n equations in n variables (single letters), every row full: row i is
// Σ v_j + i·v_i = n + i, whose solution is every variable 1.
std::string SystemePlein(int n) {
    // Twelve letters: lettres[j-1] is read for j up to n, so n must stay at most 12.
    const std::string lettres = "abcdfghjkmnp";
    std::string s;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) s += " et ";
        for (int j = 1; j <= n; ++j) {
            if (j > 1) s += "+";
            // Worked case n=2: row 1 gives "2a+b=3" and row 2 " et a+3b=4", whose solution is
            // a=b=1 (2+1=3, 1+3=4).
            if (j == i) s += std::to_string(i + 1);
            s += lettres[static_cast<std::size_t>(j - 1)];
        }
        s += "=" + std::to_string(n + i);
    }
    return s;
}

// A full 10×10 system is solved; the 11×11 one at the end is refused with Echec(), which marks the
// size limit.
TEST_F(SystemesLineaires, DixSurDixEtAuDela) {
    Alo* f = FormeCanoSystEqLineaire(Formule(SystemePlein(10)));
    ASSERT_NE(f, Echec());
    // The leading count is 0 because the full system leaves no free variable, and exactly ten
    // reduced equations follow it.
    EXPECT_EQ(Texte(Premier(f)), "0");
    EXPECT_EQ(Longueur(Reste(f)), 10);
    // Every variable is 1: each reduced equation is v − 1.
    for (Alo* r = Reste(f); EstListe(r); r = Reste(r)) EXPECT_EQ(Texte(Premier(Premier(r))), "(-1.000000000)");
    EXPECT_EQ(FormeCanoSystEqLineaire(Formule(SystemePlein(11))), Echec());
}

}  // namespace
}  // namespace quorvin
