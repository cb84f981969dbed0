// Where the cursor "|" of a text lands: a path of argument numbers ending
// with devant, derriere, dedans, or a digit index inside a written number.
#include <gtest/gtest.h>

#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin {
namespace {

// position is the Texte of the path the reader returns, or "rien" when the text has no cursor;
// reimprime may differ from texte.
struct CasCurseur {
    const char* nom;
    const char* texte;
    const char* expression;  // grouped form, without the cursor
    const char* position;
    const char* reimprime;   // the expression printed with the position read
};

class Curseur : public test::TestOperateursReels, public testing::WithParamInterface<CasCurseur> {};

// Makes three checks on one reading: the expression without the cursor, the path, and the reprint
// with the marker |. The reprint is normalised: "?|+1" gives "|+1", "1 2| 3" gives "12|3", and in
// "a|b|c" only the first | counts.
TEST_P(Curseur, PositionLueEtReimprimee) {
    const CasCurseur& cas = GetParam();
    // LireExpAvecCurseur returns both parts. The position is printed with Texte and also passed
    // unchanged to ExpToStrPlus1.
    const ExpAvecCurseur lue = LireExpAvecCurseur(cas.texte);
    EXPECT_EQ(ExpToStrGroupe(lue.expression), cas.expression);
    EXPECT_EQ(Texte(lue.position), cas.position);
    EXPECT_EQ(ExpToStrPlus1(lue.expression, lue.position, "|", true), cas.reimprime);
}

// Paths index arguments, then digits. "-2|3" is (0 1 devant): argument 0 of the negation, then
// before digit 1. "[a+|b]c" is (0 0 1 devant), since the bracket becomes a parenthese factor
// holding the sum. A missing operand gives dedans on its placeholder, as when "x|,5" reaches (1 0
// dedans).
const CasCurseur kCurseurs[] = {
    {"ApresUnOperande", "x|+1", "x+1", "(0 derriere)", "x|+1"},
    {"AvantUnOperande", "a+|b", "a+b", "(1 devant)", "a+|b"},
    {"AuDebut", "|a+b", "a+b", "(0 devant)", "|a+b"},
    {"ALaFin", "a+b|", "a+b", "(1 derriere)", "a+b|"},
    {"DansUnPlaceholder", "|+1", "?+1", "(0 dedans)", "|+1"},
    {"ApresUnPlaceholderTape", "?|+1", "?+1", "(0 dedans)", "|+1"},
    {"PlaceholderEnFin", "a+|", "a+?", "(1 dedans)", "a+|"},
    {"ApresUnFacteurPlaceholder", "?|x", "?x", "(1 devant)", "?|x"},
    {"ApresUnTermePlaceholder", "?|-x", "?-x", "(1 devant)", "?|-x"},
    {"EntreDeuxChiffres", "1|23", "123", "(1 devant)", "1|23"},
    {"EntreChiffresEtBlanc", "1 2| 3", "123", "(2 devant)", "12|3"},
    {"AvantUnNombre", "|123", "123", "(devant)", "|123"},
    {"ApresUnNombre", "123|", "123", "(derriere)", "123|"},
    {"DansUnNombreNegatif", "-2|3", "-23", "(0 1 devant)", "-2|3"},
    {"ApresLeSigneMoins", "-|5", "-5", "(0 devant)", "-|5"},
    {"DansUneSuiteDeChiffres", "00|7", "007", "(2 devant)", "00|7"},
    {"DansUnDecimal", "2,|5", "2,5", "(1 devant)", "2,|5"},
    {"DansLesDecimales", "2,0|5", "2,05", "(1 1 devant)", "2,0|5"},
    {"DansUnEntierManquant", "x|,5", "x?,5", "(1 0 dedans)", "x|,5"},
    {"DansDesDecimalesManquantes", "2,|x", "2,?x", "(0 1 dedans)", "2,|x"},
    {"DansUnTermeOppose", "a-|b", "a-b", "(1 0 devant)", "a-|b"},
    {"DansUnExposant", "x{@^[|2]}", "x{@^[2]}", "(1 devant)", "x{@^[|2]}"},
    {"AvantUnExposant", "x|{@^[2]}", "x{@^[2]}", "(0 derriere)", "x|{@^[2]}"},
    {"DansDesParentheses", "(a|)", "(a)", "(0 derriere)", "(a|)"},
    {"ApresDesParentheses", "2(a+b)|", "2(a+b)", "(1 derriere)", "2(a+b)|"},
    {"DansUneSommeAplatie", "[a+|b]+c", "a+b+c", "(1 devant)", "a+|b+c"},
    {"FinDUneSommeAplatie", "[a+b|]+c", "a+b+c", "(1 derriere)", "a+b|+c"},
    {"DansUneParentheseInseree", "[a+|b]c", "(a+b)c", "(0 0 1 devant)", "(a+|b)c"},
    {"DansUneFraction", "{[a]/[|]}", "{[a]/[?]}", "(1 dedans)", "{[a]/[|]}"},
    {"SeulLePremierCompte", "a|b|c", "abc", "(0 derriere)", "a|bc"},
    {"SansCurseur", "a+b", "a+b", "rien", "a+b"},
};

// Row names become test names, so they must stay unique.
INSTANTIATE_TEST_SUITE_P(Textes, Curseur, testing::ValuesIn(kCurseurs),
                         [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace quorvin
