/*
 * Checks NumeroSansTitre, which picks the number for a new untitled window from the captions
 * already open: it looks for the prefix followed by digits anywhere in each caption, case
 * counting, and returns one more than the largest number found, or 1 when none is found.
 */
#include <gtest/gtest.h>

#include "app/TitreSansTitre.h"

namespace quorvin {
namespace {

struct CasNumero {
    const char* nom;
    std::vector<std::string> legendes;
    std::string_view prefixe;
    int numero;
};

void PrintTo(const CasNumero& cas, std::ostream* sortie) { *sortie << cas.nom; }

class NumerosSansTitre : public testing::TestWithParam<CasNumero> {};

TEST_P(NumerosSansTitre, UnDePlusQueLePlusGrand) {
    EXPECT_EQ(NumeroSansTitre(GetParam().legendes, GetParam().prefixe), GetParam().numero);
}

// A prefix with no digits after it counts as 0, and an empty prefix gives 1. The reading stops
// after nine digits, so "123456789012" counts as 123456789 and gives 123456790.
INSTANTIATE_TEST_SUITE_P(
    Cas, NumerosSansTitre,
    testing::Values(CasNumero{"aucuneFenetre", {}, "SansNom", 1},
                    CasNumero{"aucuneLegendeNeLeContient", {"", "Quorvin", "liste.exo"}, "SansNom", 1},
                    CasNumero{"laListeNumeroUnEstOuverte", {"SansNom1.exo"}, "SansNom", 2},
                    CasNumero{"lePlusGrandCompte", {"SansNom3.exo", "SansNom12.exo", "SansNom2.exo"}, "SansNom", 13},
                    CasNumero{"auMilieuDeLaLegende", {"Editeur - SansNom4.exo"}, "SansNom", 5},
                    CasNumero{"sansChiffresCompteZero", {"SansNom.exo"}, "SansNom", 1},
                    CasNumero{"laCasseCompte", {"sansnom5.exo"}, "SansNom", 1},
                    CasNumero{"prefixeVide", {"12.exo"}, "", 1},
                    CasNumero{"neufChiffresAuPlus", {"SansNom123456789012.exo"}, "SansNom", 123456790}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
}  // namespace quorvin
