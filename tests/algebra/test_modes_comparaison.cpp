// The comparison modes of exercises, as the item verification, the work
// window and the rules call them: each mode with and without renaming, the
// verdict independent of the order of writing, and the reason of a refusal.
#include <gtest/gtest.h>

#include <string>

#include "algebra/equivalence/ModesComparaison.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

// The mode is the text of its symbol. cle and valeur default to empty for rows whose verdict gives
// no reason.
struct CasMode {
    const char* nom;
    const char* mode;
    const char* e;
    const char* f;
    bool accepte;
    const char* cle = "";  // the reason's key
    const char* valeur = "";
};

class ModesComparaison : public test::TestAlgebre, public testing::WithParamInterface<CasMode> {};

TEST_P(ModesComparaison, JugentEtDisentPourquoi) {
    const CasMode& cas = GetParam();
    // The mode text goes through Symbole. An unknown mode such as "pareil" is refused with no
    // reason.
    const VerdictComparaison v = ComparerSelonMode(Symbole(cas.mode), Formule(cas.e), Formule(cas.f));
    EXPECT_EQ(v.accepte, cas.accepte);
    // An empty key and value are expected whenever the row names none, accepted verdicts included.
    EXPECT_EQ(v.cle, cas.cle);
    EXPECT_EQ(v.valeur, cas.valeur);
}

// "idem" takes the order of writing into account, while "=AC01" ignores order and neutrals but
// does no arithmetic: x+2 is not x+1+1. A malformed formula returns key ExpPasbienformee with the
// offending text as its value. Five variables under a "-subst" mode give
// EquivRenommageMaxVariables with value "4".
INSTANTIATE_TEST_SUITE_P(
    Cas, ModesComparaison,
    testing::Values(CasMode{"idem_meme_noeud", "idem", "x+1", "x+1", true},
                    CasMode{"idem_ordre", "idem", "x+1", "1+x", false},
                    CasMode{"ac01_neutres", "=AC01", "1*x+0", "x", true},
                    CasMode{"ac01_produit_nul", "=AC01", "0*x", "0", true},
                    CasMode{"ac01_commute", "=AC01", "x+1", "1+x", true},
                    CasMode{"ac01_ne_calcule_pas", "=AC01", "x+2", "x+1+1", false},
                    CasMode{"equiv_developpe", "Equiv", "(x+1)^2", "x^2+2x+1", true},
                    CasMode{"equiv_domaines", "Equiv", "x/x", "1", false, "EquivDomainesDifferents"},
                    CasMode{"equiv_mal_formee", "Equiv", "x+?", "x", false, "ExpPasbienformee", "x+?"},
                    CasMode{"equiv_faux_sans_raison", "Equiv", "x+1", "x+2", false},
                    CasMode{"idem_subst_lettres_neuves", "idem-subst", "x+2y", "a+2b", true},
                    CasMode{"ac01_subst", "=AC01-subst", "1*x+0", "y", true},
                    CasMode{"equiv_subst_ordre_d_ecriture", "Equiv-subst", "x+2y", "2y+x", true},
                    CasMode{"equiv_subst_permute", "Equiv-subst", "2x+y", "a+2b", true},
                    CasMode{"equiv_subst_echange", "Equiv-subst", "x+2y", "y+2x", true},
                    CasMode{"equiv_subst_faux", "Equiv-subst", "x+y", "a+2b", false},
                    CasMode{"equiv_subst_nombre_different", "Equiv-subst", "x+y", "2a", false},
                    CasMode{"subst_cinq_variables", "Equiv-subst", "a+b+c+d+e", "a+b+c+d+e", false,
                            "EquivRenommageMaxVariables", "4"},
                    CasMode{"subst_mal_formee", "Equiv-subst", "x+?", "y", false, "ExpPasbienformee", "x+?"},
                    CasMode{"mode_inconnu", "pareil", "x", "x", false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace quorvin
