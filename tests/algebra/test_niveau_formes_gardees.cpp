// Kept forms take their list cells at their node's level: nothing reachable
// from a kept form lies below the node, and a node kept through the purge of
// the durable level reads the same forms afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/polynomes/FractionsNormales.h"
#include "core/Alos.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

struct CasNiveau {
    const char* nom;
    const char* formule;
    int16_t niveau;
};

void PrintTo(const CasNiveau& c, std::ostream* os) { *os << c.nom; }

// The lowest level met in the cells of l and the values they hold.
int16_t NiveauMinimal(Alo* l) {
    int16_t minimum = kZrefPermanent;
    std::vector<Alo*> pile{l};
    while (!pile.empty()) {
        Alo* v = pile.back();
        pile.pop_back();
        if (v == nullptr || EstEntier(v) || EstSymbole(v)) continue;
        minimum = std::min(minimum, ZrefDe(v));
        if (EstListe(v)) {
            pile.push_back(Premier(v));
            pile.push_back(Reste(v));
        }
    }
    return minimum;
}

class NiveauFormesGardees : public test::TestAlgebre, public ::testing::WithParamInterface<CasNiveau> {};

TEST_P(NiveauFormesGardees, LesFormesGardeesSontAuNiveauDuNoeudEtSurviventALaPurge) {
    const CasNiveau& c = GetParam();
    Alo* e = nullptr;
    {
        Temporaire niveaux(niveauxCreation, NiveauxCreation{c.niveau, kZrefDurableT, kZrefRaisonnement});
        e = Formule(c.formule);
        ASSERT_TRUE(FractionExacteDe(e).has_value());
        ASSERT_TRUE(FractionApproxDe(e).has_value());
    }
    const int16_t niveauNoeud = ZrefDe(e);
    std::vector<std::string> avant;
    for (symbole* cle : {sym::FractionNormale, sym::FractionNormaleApprox}) {
        Alo* gardee = get_prop(e, cle);
        ASSERT_NE(gardee, nullptr);
        EXPECT_GE(NiveauMinimal(gardee), niveauNoeud) << Texte(gardee);
        avant.push_back(Texte(gardee));
    }
    // Only a node above the durable level outlives its purge (the rows above
    // it use their own variable: a node read again is the one already made).
    if (c.niveau == kZrefDurable) return;
    ASSERT_EQ(niveauNoeud, c.niveau);
    LibererTout(kZrefDurable);
    EXPECT_EQ(Texte(get_prop(e, sym::FractionNormale)), avant[0]);
    EXPECT_EQ(Texte(get_prop(e, sym::FractionNormaleApprox)), avant[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Formules, NiveauFormesGardees,
    ::testing::Values(CasNiveau{"quotient_durable", "(x+1)/(3x-1)", kZrefDurable},
                      CasNiveau{"coefficients_rationnels_durables", "(x/3+1/2)/(2x-1)", kZrefDurable},
                      CasNiveau{"decimaux_durables", "(0,5x+1,25)^2", kZrefDurable},
                      CasNiveau{"quotient_au_dessus_du_durable", "(y+1)/(3y-1)", kZrefDurableT},
                      CasNiveau{"coefficients_rationnels_au_dessus", "(y/3+1/2)/(2y-1)", kZrefDurableT},
                      CasNiveau{"decimaux_au_dessus", "(0,5y+1,25)^2", kZrefDurableT}),
    [](const ::testing::TestParamInfo<CasNiveau>& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace quorvin
