// The installation's operator file loads, and defines every operator the
// program names with the arity its users expect.
#include <gtest/gtest.h>

#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

// Every suite built on this fixture, the parameterised AritesAttendues included, loads the engine
// with the algebre data once, through SetUpTestSuite, before its first test; the lookups by name
// below depend on that file being loaded.
class FichierOperateurs : public testing::Test {
protected:
    static void SetUpTestSuite() {
        test::MoteurPret(QV_DONNEES_SOURCE "/algebre");
    }
};

// One row: the name passed to Symbole and the value Arite must return, either a count or kAriteN.
struct CasArite {
    const char* nom;
    int32_t arite;
};

class AritesAttendues : public FichierOperateurs, public testing::WithParamInterface<CasArite> {};

TEST_P(AritesAttendues, DefiniAvecSonArite) {
    // An undefined name shows up as null properties; ASSERT_NE ends the case there, so Arite is
    // only called on a defined operator.
    symbole* op = Symbole(GetParam().nom);
    ASSERT_NE(op->Proprietes(), nullptr) << GetParam().nom << " is not defined";
    EXPECT_EQ(Arite(op), GetParam().arite) << GetParam().nom;
}

INSTANTIATE_TEST_SUITE_P(
    Nommes, AritesAttendues,
    testing::Values(CasArite{"chiffre", 0}, CasArite{"bool", 0}, CasArite{"var", 0}, CasArite{"TexteAlg", 0},
                    CasArite{"marqueDebut", 1}, CasArite{"parenthese", 1}, CasArite{"accolade", 1},
                    CasArite{"crochet", 1}, CasArite{"nat", kAriteN}, CasArite{"Dec", 2}, CasArite{"plus", kAriteN},
                    CasArite{"moins", 1}, CasArite{"multiplier", kAriteN}, CasArite{"multiplierImplicite", kAriteN},
                    CasArite{"diviser", 2}, CasArite{"deuxpoints", 2}, CasArite{"puissance", 2},
                    CasArite{"racine", 1}, CasArite{"egal", 2}, CasArite{"different", 2}, CasArite{"inferieur", 2},
                    CasArite{"inferieurOuEgal", 2}, CasArite{"superieur", 2}, CasArite{"superieurOuEgal", 2},
                    CasArite{"et", kAriteN}, CasArite{"ou", kAriteN}, CasArite{"non", 1}, CasArite{"opAvec", 2},
                    CasArite{"ouvrante", 1}, CasArite{"fermante", 1}, CasArite{"curseur", 1},
                    CasArite{"selection", 1}, CasArite{"donne", kAriteN}, CasArite{"essais", kAriteN},
                    CasArite{"~", 2}, CasArite{"etape", kAriteN}, CasArite{"Section", kAriteN},
                    CasArite{"Probleme", kAriteN}, CasArite{"TexteEtAlgebre", kAriteN}, CasArite{"-->", 2},
                    CasArite{"vrai", 0}, CasArite{"faux", 0}),
    [](const auto& cas) {
        // Test names may hold only letters, digits and underscores, so only ASCII letters are
        // kept. "~" and "-->" keep none and fall back on their index, giving symbole34 and
        // symbole39; the index also keeps those names distinct.
        std::string nom;
        for (char c : std::string(cas.param.nom))
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) nom += c;
        return nom.empty() ? "symbole" + std::to_string(cas.index) : nom;
    });

// Each of these five operators must be a block and carry some nonUnique property; only the
// property's presence is checked, not its value.
TEST_F(FichierOperateurs, LesFeuillesDeCalculNeSontNiAplatiesNiReduites) {
    for (symbole* op : {sym::etape, op::donne, op::essais, sym::Section, sym::Probleme}) {
        EXPECT_TRUE(EstBloc(op)) << Texte(op);
        EXPECT_NE(get_prop(op, sym::nonUnique), nullptr) << Texte(op);
    }
}

TEST_F(FichierOperateurs, LesTextesDEchangeNeDependentPasDeLaLangue) {
    for (symbole* op : TableOperateurs()) {
        for (symbole* champ : {sym::luInter, sym::prefixeInter, sym::infixeInter, sym::postfixeInter}) {
            const std::string texte = TexteAtome(get_prop(op, champ));
            // The cast makes each byte of a multibyte UTF-8 sequence compare as 0x80 or more, so
            // any non-ASCII character in the four interchange texts fails, reported with the
            // operator's text.
            for (char c : texte) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << Texte(op);
        }
    }
}

TEST_F(FichierOperateurs, LesConstantesSontDesAtomesBooleens) {
    Alo* vrai = get_prop(sym::vrai, sym::valeur);
    ASSERT_TRUE(EstExpression(vrai));
    // EXPECT_EQ compares the pointers, so the constant's valeur must be the very node Booleen
    // returns, not an equal copy.
    EXPECT_EQ(vrai, Booleen(sym::vrai));
    // Temporaire holds impressionEchange true until the end of the test, so the grouped form uses
    // the interchange texts inside << >>.
    Temporaire echange(impressionEchange, true);
    EXPECT_EQ(ExpToStrGroupe(CreerExp(op::et, nullptr, Liste2(vrai, Booleen(sym::faux)))), "<<_true__and__false_>>");
}

}  // namespace
}  // namespace quorvin
