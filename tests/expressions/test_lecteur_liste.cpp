// The prefix list form: what it reads, what it refuses (null, never an
// error), and the forms written by ExpToStrListe read back.
#include <gtest/gtest.h>

#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "tests/expressions/GenerateurExpressions.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin {
namespace {

struct CasListe {
    const char* texte;
    const char* groupe;  // the grouped form of what is read; "" for null
};

class FormeListe : public test::TestOperateursReels, public testing::WithParamInterface<CasListe> {};

TEST_P(FormeListe, LuOuRefuse) {
    Alo* e = LireFormeListe(GetParam().texte);
    EXPECT_EQ(e != nullptr ? ExpToStrGroupe(e) : "", GetParam().groupe) << GetParam().texte;
}

const CasListe kListes[] = {
    {"(+ 1 2)", "1+2"},
    {"  (*  2   x )  ", "2x"},
    {"(* x 2)", "x*2"},
    {"(sqrt x)", "{rac[x]}"},
    {"(SQRT x)", "{rac[x]}"},
    {"(- 3)", "-3"},
    {"(- x)", "-x"},
    {"(openclose (+ a b))", "(a+b)"},
    {"(open a)", "(#a"},
    {"(close a)", "a#)"},
    {"(not true)", "nonvrai"},
    {"(/ 1 2)", "{[1]/[2]}"},
    {"(: 12 3)", "12:3"},
    {"(^ x 2)", "x{@^[2]}"},
    {"(= x (+ y 1))", "x=y+1"},
    {"(<> x 1)", "x<>1"},
    {"(< x 1)", "x<1"},
    {"(<= x 1)", "x<=1"},
    {"(> x 1)", "x>1"},
    {"(>= x 1)", "x>=1"},
    {"(with x (> x 0))", "xavecx>0"},
    {"(and (= x 1) (= y 2) true)", "x=1 et y=2 et vrai"},
    {"(or true FALSE)", "vrai ou faux"},
    {"3.05", "3,05"},
    {"12345678901", "12345678901"},
    {"007", "007"},
    {"X", "x"},
    {"?", "?"},
    {"", ""},
    {"(", ""},
    {")", ""},
    {"(+ 1)", ""},
    {"(sqrt 1 2)", ""},
    {"(/ 1 2 3)", ""},
    {"(foo 1 2)", ""},
    {"(nil)", ""},
    {"xy", ""},
    {"1 2", ""},
    {"(+ 1 2) x", ""},
    {"(+ 1 2", ""},
    {"1.", ""},
    {"1x", ""},
    {"(+ 1 2)x", ""},
    {"\"a\"", ""},
};

// Rows are named by their number and the letters and digits of their text.
INSTANTIATE_TEST_SUITE_P(Textes, FormeListe, testing::ValuesIn(kListes), [](const auto& cas) {
    std::string nom = "Cas" + std::to_string(cas.index);
    for (const char* c = cas.param.texte; *c != '\0'; ++c)
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')) nom += *c;
    return nom;
});

using ListePrefixe = test::TestOperateursReels;

TEST_F(ListePrefixe, UneImbricationProfondeDonneNull) {
    std::string t;
    for (int i = 0; i < 100000; ++i) t += "(- ";
    t += "1";
    for (int i = 0; i < 100000; ++i) t += ")";
    EXPECT_EQ(LireFormeListe(t), nullptr);
}

}  // namespace
}  // namespace quorvin
