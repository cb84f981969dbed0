// The reader's errors: each message in the system's words, mismatched
// brackets, nesting too deep for the walks over the tree, and the
// interchange flag restored whatever happens.
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/EntreesSorties.h"
#include "core/Temporaire.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin {
namespace {

// Turns either outcome into one string: "read as" plus the grouped form when reading succeeds, or
// the error's message when erreur_gene is thrown, so one comparison covers both. Other exceptions
// leave the function.
std::string MessageDe(const std::string& texte, bool echange = false) {
    try {
        Alo* e = LireExp(texte, echange);
        return "read as " + ExpToStrGroupe(e);
    } catch (const erreur_gene& erreur) {
        return erreur.Message();
    }
}

struct CasErreur {
    const char* nom;
    const char* texte;    // UTF-8
    const char* message;  // UTF-8
};

class ErreursDeLecture : public test::TestOperateursReels, public testing::WithParamInterface<CasErreur> {};

TEST_P(ErreursDeLecture, MessageDuLecteur) {
    // Both the text and the expected message go through test::Cp before the comparison.
    EXPECT_EQ(MessageDe(test::Cp(GetParam().texte)), test::Cp(GetParam().message));
}

// A message quotes the text read, except for a string running past the end, which is cut: here
// only up to s of the 26 letters is shown.
const CasErreur kErreurs[] = {
    {"CaractereEtranger", "2€", "caractère étranger \"€\""},
    {"Tabulation", "a\tb", "caractère étranger \"\t\""},
    {"ChaineSansFin", "x+\"abcdefghijklmnopqrstuvwxyz", "chaîne dépassant la fin de ligne : \"abcdefghijklmnopqrs"},
    {"ArobaseMalPlace", "a@b", "@ mal placé dans a@b"},
    {"ParentheseNonFermee", "(a+b", "expression mal terminée : (a+b"},
    {"CrochetNonFerme", "[a", "expression mal terminée : [a"},
    {"AccoladeNonFermee", "{a}{b", "expression mal terminée : {a}{b"},
    {"FermanteSansOuvrante", "a+b)", "parenthèse fermante sans ouvrante : a+b)"},
    {"FermanteAvantOuvrante", ")(", "parenthèse fermante sans ouvrante : )("},
    {"FermanteEnTrop", "(2))", "parenthèse fermante sans ouvrante : (2))"},
    {"FermanteApresUnPrefixe", "rac)", "parenthèse fermante sans ouvrante : rac)"},
    {"CrochetSansOuvrant", "a]", "crochet fermant sans ouvrant : a]"},
    {"AccoladeSansOuvrante", "a²}", "accolade fermante sans ouvrante : a²}"},
    {"CrochetFermantUneParenthese", "(]", "parenthèse non fermée : (]"},
    {"AccoladeFermantUneParenthese", "(a}", "parenthèse non fermée : (a}"},
    {"AbsorptionHorsDesAccolades", "(a@}b", "\"@}\" sans \"{@\" : (a@}b"},
    {"AbsorptionSansGroupe", "a@}b", "\"@}\" sans \"{@\" : a@}b"},
    {"OperateurSansValeur", "a%b", "opérateur sans argument mal placé : a%b"},
};

INSTANTIATE_TEST_SUITE_P(Textes, ErreursDeLecture, testing::ValuesIn(kErreurs),
                         [](const auto& cas) { return std::string(cas.param.nom); });

using Lecteur = test::TestOperateursReels;

// Returns n copies of motif, or none when n is zero or less.
std::string Repeter(std::string_view motif, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += motif;
    return t;
}

TEST_F(Lecteur, ImbricationsPathologiquesBorneesOuLues) {
    // 100000 levels lie far beyond the 1000 named in the message, so brackets, negated brackets,
    // powers, colons and roots each stop with the depth error.
    constexpr int n = 100000;
    const std::string tropProfond = "expression trop profonde (plus de 1000 niveaux)";
    EXPECT_EQ(MessageDe(Repeter("(", n) + "a" + Repeter(")", n)), tropProfond);
    EXPECT_EQ(MessageDe(Repeter("-(", n) + "a" + Repeter(")", n)), tropProfond);
    EXPECT_EQ(MessageDe("a" + Repeter("^a", n)), tropProfond);
    EXPECT_EQ(MessageDe("a" + Repeter(":a", n)), tropProfond);
    EXPECT_EQ(MessageDe(Repeter("{rac[", n) + "a" + Repeter("]}", n)), tropProfond);
    // Without closing brackets, the text is reported as unfinished instead, quoted in full.
    EXPECT_EQ(MessageDe(Repeter("(", n) + "a"), test::Cp("expression mal terminée : ") + Repeter("(", n) + "a");
    // Square brackets leave no node, so 100000 pairs read as a. A flat sum prints 2n+1 = 200001
    // characters after "read as ", and a run of minuses prints with ? between them.
    EXPECT_EQ(MessageDe(Repeter("[", n) + "a" + Repeter("]", n)), "read as a");
    EXPECT_EQ(MessageDe(Repeter("a+", n) + "a").size(), std::string("read as ").size() + 2 * n + 1);
    EXPECT_EQ(MessageDe(Repeter("-", n) + "a").substr(0, 13), "read as -?-?-");
}

// modeEchange starts false and must be false again after a throw. When it is already true through
// Temporaire, reading with false, whether it fails or not, leaves it true.
TEST_F(Lecteur, LeModeDEchangeEstRetabli) {
    ASSERT_FALSE(modeEchange);
    EXPECT_THROW(LireExp("2" + test::Cp("€"), true), erreur_gene);
    EXPECT_FALSE(modeEchange);
    {
        Temporaire echange(modeEchange, true);
        EXPECT_THROW(LireExpAvecCurseur("(a|", false), erreur_gene);
        EXPECT_TRUE(modeEchange);
        LireExp("a", false);
        EXPECT_TRUE(modeEchange);
    }
    EXPECT_FALSE(modeEchange);
}

// The mode chooses which texts name operators: _sqrt_ is a root only in interchange mode, and rac
// only outside it.
TEST_F(Lecteur, LeModeChoisitLesTextesLus) {
    EXPECT_EQ(ExpToStrGroupe(LireExp("_sqrt_[2]", true)), "{rac[2]}");
    EXPECT_EQ(ExpToStrGroupe(LireExp("rac[2]", false)), "{rac[2]}");
    // "rac" is no interchange text: it reads as a product of letters.
    EXPECT_EQ(ExpToStrListe(LireExp("rac", true)), "(* r a c)");
    EXPECT_EQ(ExpToStrListe(LireExp("ou", true)), "(* o u)");
}

}  // namespace
}  // namespace quorvin
