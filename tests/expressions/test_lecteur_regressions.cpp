// Inputs found by fuzzing, each named after the fault it showed: whatever a
// text reads as prints in a form that reads back as the same node, in the
// ordinary and the interchange texts, and with its cursor.
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Temporaire.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin {
namespace {

struct Regression {
    const char* nom;
    const char* texte;
};

class Regressions : public test::TestOperateursReels, public testing::WithParamInterface<Regression> {};

// "" when the text does not read or reads back as itself once printed.
std::string DefautDeRelecture(const std::string& texte, bool echange) {
    Alo* e = nullptr;
    try {
        e = LireExp(texte, echange);
    } catch (const erreur_gene&) {
        return "";
    }
    Temporaire mode(impressionEchange, echange);
    std::string imprime = ExpToStrGroupe(e);
    if (echange) imprime = imprime.substr(2, imprime.size() - 4);
    try {
        Alo* relue = LireExp(imprime, echange);
        return relue == e ? "" : imprime + " read back as " + ExpToStrListe(relue);
    } catch (const erreur_gene& erreur) {
        return imprime + " : " + erreur.Message();
    }
}

// "" when the text with its cursor reads back, once printed, as the same
// node with a position printed at the same place.
std::string DefautDeCurseur(const std::string& texte) {
    ExpAvecCurseur lue{nullptr, nullptr};
    try {
        lue = LireExpAvecCurseur(texte);
    } catch (const erreur_gene&) {
        return "";
    }
    const std::string imprime = ExpToStrPlus1(lue.expression, lue.position, "|", true);
    const ExpAvecCurseur relue = LireExpAvecCurseur(imprime);
    if (relue.expression != lue.expression) return imprime + " read back as " + ExpToStrListe(relue.expression);
    const std::string reimprime = ExpToStrPlus1(relue.expression, relue.position, "|", true);
    return reimprime == imprime ? "" : imprime + " printed back as " + reimprime;
}

TEST_P(Regressions, RelueCommeImprimee) {
    EXPECT_EQ(DefautDeRelecture(GetParam().texte, false), "");
    EXPECT_EQ(DefautDeRelecture(GetParam().texte, true), "");
    EXPECT_EQ(DefautDeCurseur(GetParam().texte), "");
}

const Regression kRegressions[] = {
    {"LettresEpelantUnMotDansUnProduit", "1e t"},
    {"PrefixeOuvertEnFinDUnFacteur", "{anonb]+c}"},
    {"CurseurDansUneDecimaleManquante", "{?,|}-a"},
    {"CurseurDansUnEntierManquant", "aN?|,"},
};

INSTANTIATE_TEST_SUITE_P(Fuzz, Regressions, testing::ValuesIn(kRegressions),
                         [](const auto& cas) { return std::string(cas.param.nom); });

using RegressionsLongues = test::TestOperateursReels;

// The brackets that the constructor puts around each base of a chain of
// powers count in the depth: a chain read once is not too deep to read again.
TEST_F(RegressionsLongues, ProfondeurDesParenthesesInserees) {
    for (int n : {400, 600, 999, 1200}) {
        std::string texte = "?";
        for (int i = 0; i < n; ++i) texte += "^2";
        EXPECT_EQ(DefautDeRelecture(texte, false), "") << n;
    }
}

}  // namespace
}  // namespace quorvin
