// The scoped guard of the process-wide settings: what it sets is put back,
// by an error as well.
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/EntreesSorties.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

using Temporaires = test::TestNoyauCompte;

// A value that cannot be printed.
class Illisible final : public Alo {
public:
    Illisible() : Alo(Genre::autre) {}
    void ToStr(uint8_t, std::string&) const override { throw erreur_gene("illisible"); }
};

// Exits through an exception while three guards are alive, then checks after the catch that
// unwinding put back what each one had found.
TEST_F(Temporaires, RetablissentMemeApresUneErreur) {
    // Copied before the guards so that both fields can be compared once the exception has unwound
    // them.
    const NiveauxCreation niveaux = niveauxCreation;
    try {
        Temporaire quotes(guillemets, 1);
        Temporaire echange(modeEchange, true);
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        {
            // This nested guard sets the same variable again; leaving its block puts back 1, the
            // outer guard's value, not the value from before the test.
            Temporaire sansQuotes(guillemets, 0);
            EXPECT_EQ(guillemets, 0);
        }
        EXPECT_EQ(guillemets, 1);
        EXPECT_TRUE(modeEchange);
        EXPECT_EQ(NiveauCreation(), kZrefPermanent);
        // The destructors of the three guards run while this unwinds, so the checks after the
        // catch see what they restored.
        throw erreur_gene("interrompu");
    } catch (const erreur_gene&) {
    }
    EXPECT_EQ(guillemets, 0);
    EXPECT_FALSE(modeEchange);
    EXPECT_EQ(niveauxCreation.courant, niveaux.courant);
    EXPECT_EQ(niveauxCreation.T, niveaux.T);
}

// ToStr always throws, so every printing routine leaves through an exception and must still
// restore the modes it changed.
TEST_F(Temporaires, UnTexteQuiEchoueRetablitLesModesDImpression) {
    const Illisible illisible;
    EXPECT_THROW(TexteAvecRefs(&illisible), erreur_gene);
    // The failed TexteAvecRefs must not leave the reference marks shown.
    EXPECT_FALSE(marquesVisibles);
    Temporaire quotes(guillemets, 1);
    EXPECT_THROW(SymboleConcatene(&illisible, sym::vrai), erreur_gene);
    // The failing concatenation restores the value it found, 1, rather than 0.
    EXPECT_EQ(guillemets, 1);
}

}  // namespace
}  // namespace quorvin
