// Printing then reading gives the very same node (hash-consing makes this a
// pointer comparison), in the ordinary and the interchange texts, and the
// cursor comes back to the same place.
#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/Memoire.h"
#include "core/Temporaire.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "tests/expressions/GenerateurExpressions.h"
#include "tests/expressions/OperateursReels.h"

namespace quorvin {
namespace {

using AllerRetour = test::TestOperateursReels;

constexpr uint32_t kGraine = 20240517;
constexpr int kFormules = 3000;

// The text read back, or the reader's message.
std::string Relue(const std::string& texte, bool echange, Alo* attendue) {
    try {
        Alo* lue = LireExp(texte, echange);
        return lue == attendue ? "" : "relu en " + ExpToStrListe(lue) + " / " + test::Groupe(lue);
    } catch (const erreur_gene& e) {
        return "erreur : " + e.Message();
    }
}

TEST_F(AllerRetour, FormeGroupeeOrdinaire) {
    test::GenerateurExpressions generateur(kGraine);
    for (int i = 0; i < kFormules; ++i) {
        Alo* e = generateur.Formule();
        const std::string texte = test::Groupe(e);
        ASSERT_EQ(Relue(texte, false, e), "") << i << " : " << texte << "  (" << ExpToStrListe(e) << ")";
    }
}

TEST_F(AllerRetour, FormeGroupeeDEchange) {
    test::GenerateurExpressions generateur(kGraine + 1);
    for (int i = 0; i < kFormules; ++i) {
        Alo* e = generateur.Formule();
        const std::string texte = test::GroupeEchange(e);
        ASSERT_TRUE(texte.starts_with("<<") && texte.ends_with(">>")) << texte;
        const std::string formule = texte.substr(2, texte.size() - 4);
        ASSERT_EQ(formule.find(">>"), std::string::npos) << texte;
        ASSERT_EQ(Relue(formule, true, e), "") << i << " : " << texte << "  (" << ExpToStrListe(e) << ")";
    }
}

std::string SansCurseur(std::string texte) {
    texte.erase(texte.find('|'), 1);
    return texte;
}

// The text with the cursor reads back as the expression printed and a
// position that prints as that same text. When the cursor took the place of
// a placeholder that the reader does not supply again (a factor of a
// product: typing there replaces it), the text only has to read.
void VerifierCurseur(Alo* e, Alo* position, bool echange) {
    Temporaire mode(impressionEchange, echange);
    const std::string texte = ExpToStrPlus1(e, position, "|", true);
    ASSERT_NE(texte.find('|'), std::string::npos) << Texte(position) << " in " << test::Groupe(e);
    ExpAvecCurseur lue{nullptr, nullptr};
    try {
        lue = LireExpAvecCurseur(texte, echange);
    } catch (const erreur_gene& erreur) {
        FAIL() << texte << " : " << erreur.Message();
    }
    if (lue.expression != e) {
        EXPECT_NE(SansCurseur(texte), ExpToStrPlus1(e, nullptr, "|", true))
            << texte << " read as " << ExpToStrListe(lue.expression) << " / " << test::Groupe(lue.expression)
            << " instead of " << ExpToStrListe(e);
        return;
    }
    EXPECT_EQ(ExpToStrPlus1(lue.expression, lue.position, "|", true), texte)
        << "position " << Texte(position) << " read back as " << Texte(lue.position);
}

TEST_F(AllerRetour, CurseurAuMemeEndroit) {
    test::GenerateurExpressions generateur(kGraine + 2);
    for (int i = 0; i < kFormules; ++i) {
        Alo* e = generateur.Formule();
        Alo* position = generateur.Position(e);
        SCOPED_TRACE(i);
        VerifierCurseur(e, position, i % 2 == 1);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

}  // namespace
}  // namespace quorvin
