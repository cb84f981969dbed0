// The step check of the work window: its four results, the problem type,
// sets of attempts, and the setting that turns it on, off or on demand.
#include <gtest/gtest.h>

#include <string>

#include "algebra/equivalence/VerificationEtape.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/ServicesProgramme.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

// Etape wraps a parsed formula as the single argument of an etape expression, the shape
// VerifierEtape takes for each step.
Alo* Etape(const char* texte) { return CreerExp(sym::etape, nullptr, Liste1(Formule(texte))); }

// verificationReglee is what the stubbed settings lookup returns for sym::verification; any other
// name gets nullptr. Each test stores a mode here before calling VerifierEtape.
Alo* verificationReglee = nullptr;
Alo* ReglagesDeTest(Alo* nom) { return nom == sym::verification ? verificationReglee : nullptr; }

class VerificationEtape : public test::TestAlgebre {
protected:
    // Replaces the settings lookup with ReglagesDeTest for the test, and verification_ starts
    // every test with no mode set; with no mode, the parameterised cases still get real judgments.
    Temporaire<decltype(servicesProgramme.reglage)> reglages_{servicesProgramme.reglage, ReglagesDeTest};
    Temporaire<Alo*> verification_{verificationReglee, nullptr};
};

struct CasEtape {
    const char* nom;
    const char* precedente;
    const char* courante;
    bool prouver;
    ResultatEtape attendu;
};

class Etapes : public VerificationEtape, public testing::WithParamInterface<CasEtape> {};

TEST_P(Etapes, DonnentLeurResultat) {
    const CasEtape& cas = GetParam();
    // The problem type picks the rules: a proof compares equalities, otherwise the step must keep
    // the solution set.
    Alo* type = cas.prouver ? sym::TpbProuver : sym::TpbResoudre;
    EXPECT_EQ(VerifierEtape(Etape(cas.precedente), Etape(cas.courante), type), cas.attendu);
}

// x^2=4 to x=2 loses the root -2, so the steps are not equivalent; a hole on either side gives
// indecidable; in a proof, a step that is not an equality is indecidable rather than wrong.
INSTANTIATE_TEST_SUITE_P(
    Cas, Etapes,
    testing::Values(CasEtape{"equivalente", "2x=4", "x=2", false, ResultatEtape::equivalentes},
                    CasEtape{"racine_perdue", "x^2=4", "x=2", false, ResultatEtape::pasEquivalentes},
                    CasEtape{"trou_dans_la_courante", "2x=4", "x=?", false, ResultatEtape::indecidable},
                    CasEtape{"trou_dans_la_precedente", "2x=?", "x=2", false, ResultatEtape::indecidable},
                    CasEtape{"preuve_juste", "2(x+1)=2x+2", "2x+2=2x+2", true, ResultatEtape::equivalentes},
                    CasEtape{"preuve_qui_se_trompe", "2(x+1)=2x+2", "2x+2=2x+1", true, ResultatEtape::pasEquivalentes},
                    CasEtape{"preuve_sans_egalite", "2(x+1)=2x+2", "x>1", true, ResultatEtape::indecidable}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The previous step here is a set of attempts, and only its first element counts: 2x+1=5 means
// x=2, so x=2 is equivalent and x=7 is not, even though x=7 is the second attempt.
TEST_F(VerificationEtape, UnEssaiSeJugeSurSonPremierElement) {
    Alo* essais = CreerExp(op::essais, nullptr, Liste2(Etape("2x+1=5"), Etape("x=7")));
    EXPECT_EQ(VerifierEtape(essais, Etape("x=2"), sym::TpbResoudre), ResultatEtape::equivalentes);
    EXPECT_EQ(VerifierEtape(essais, Etape("x=7"), sym::TpbResoudre), ResultatEtape::pasEquivalentes);
}

// With jamais the result is nonVerifiee even for a previous step with a hole, which otherwise
// gives indecidable.
TEST_F(VerificationEtape, ArreteeElleNeJugeRien) {
    verificationReglee = sym::jamais;
    EXPECT_EQ(VerifierEtape(Etape("2x=4"), Etape("x=2"), sym::TpbResoudre), ResultatEtape::nonVerifiee);
    EXPECT_EQ(VerifierEtape(Etape("x+?"), Etape("x=3"), sym::TpbResoudre), ResultatEtape::nonVerifiee);
}

// On demand, the current step is checked only while its CalculEquivalenceDemande property is vrai.
// The check then sets the property back to faux, so the next call is nonVerifiee again.
TEST_F(VerificationEtape, ALaDemandeElleJugeUneFoisLEtapeDemandee) {
    verificationReglee = sym::a_la_demande;
    Alo* courante = Etape("3x=9");
    EXPECT_EQ(VerifierEtape(Etape("x=3"), courante, sym::TpbResoudre), ResultatEtape::nonVerifiee);
    put_prop(courante, sym::vrai, sym::CalculEquivalenceDemande);
    EXPECT_EQ(VerifierEtape(Etape("x=3"), courante, sym::TpbResoudre), ResultatEtape::equivalentes);
    EXPECT_EQ(get_prop(courante, sym::CalculEquivalenceDemande), sym::faux);
    EXPECT_EQ(VerifierEtape(Etape("x=3"), courante, sym::TpbResoudre), ResultatEtape::nonVerifiee);
}

// Permanent mode ignores the request flag: it judges even when the flag is faux.
TEST_F(VerificationEtape, PermanenteElleNeDemandeRien) {
    verificationReglee = sym::permanente;
    Alo* courante = Etape("4x=8");
    put_prop(courante, sym::faux, sym::CalculEquivalenceDemande);
    EXPECT_EQ(VerifierEtape(Etape("x=2"), courante, sym::TpbResoudre), ResultatEtape::equivalentes);
}

}  // namespace
}  // namespace quorvin
