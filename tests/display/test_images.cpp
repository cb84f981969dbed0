// Golden images: box trees drawn with the pinned fonts and compared pixel by
// pixel with the images kept in tests/display/images (ComparaisonImages.h).
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "core/Cp1252.h"
#include "display/NotationBoites.h"
#include "display/RenduBoites.h"
#include "tests/display/AffichagePret.h"
#include "tests/display/ComparaisonImages.h"

namespace quorvin::test {

namespace {

struct CasImage {
    // Used as the test name and as the name of the stored image.
    const char* nom;
    // The font size at which the notation is read into boxes.
    int taille;
    std::string_view notation;
};

// Each entry becomes a test named after nom, so the names must be unique and valid as gtest test
// names.
const CasImage kCas[] = {
    {"fraction_dans_fraction", 18, R"B((F "x" "=" (fraction (fraction "1" "2") (F "x" "+" "1"))))B"},
    {"systeme_sur_plusieurs_lignes", 18,
     R"B((F accolade (EL 2 (blanc 10 3 2) (F "2" "x" "+" "y" "=" "7") (blanc 10 5 5) (F "x" "-" "y" "=" "1")
        (blanc 4 3 3))))B"},
    {"textes_deux_tailles", 18, R"B((F "a" "+" (taille 12 (F "b" "+" "y")) "=" (taille 12 "25") (texte " soit")))B"},
    {"textes_a_12_points", 12, R"B((F "f" ouvrante "x" fermante "=" "3" "," "5" "g" "+" "j" "-" "q" "+" "y"))B"},
    {"parentheses_et_racine", 18, R"B((F "2" ouvrante (fraction "a" "b") fermante "+" (racine (F "x" "+" "1"))))B"},
    {"marques_speciales", 18, R"B((F "???" "+" "?" "=" "--x--" "+" "---"))B"},
    {"calque_sur_une_selection", 18, R"B((calques (F "a" "+" (fraction "b" "c") "+" "d") (selection (1))))B"},
    {"selection_de_plusieurs_termes", 18,
     R"B((calques (F "a" "+" "b" "+" "c" "+" "d") (selection ((m 0 2 3)))))B"},
    {"curseur_dans_une_fraction", 18, R"B((calques (fraction (F "x" "+" "1") "y") (curseur (0 1 derriere))))B"},
    {"curseur_au_coin", 18, R"B((calques "x" (curseur (devant))))B"},
    {"contour_d_une_etape", 18,
     R"B((calques (F (KE 9 9 9 9 (F "x" "=" "2")) (commentaire "  par division")) (contour (0))))B"},
    {"titre_et_encres", 18,
     R"B((E 1 (titre "Résoudre :") (F (encre 32768 "x") "+" (encre 8388736 "y") "=" (encre 8421504 "0"))))B"_cp},
    {"signes_et_relations", 18,
     R"B((F "a" plus "b" moins "c" fois "d" egal "e" different "f" inferieur "g" superieur "h" inferieur-egal "i"
        superieur-egal "j" fleche "k"))B"},
    {"signes_a_12_points", 12, R"B((F "a" plus "b" moins "c" fois "d" egal "e" inferieur-egal "f" fleche "g"))B"},
    {"marques_entre_etapes", 18,
     R"B((F (E 0 (K 4 4 4 4 "x") (F (equivalence 2) (commentaire "ok")) (K 4 4 4 4 "y")) (blanc 10 3 3)
        (equivalence 3) (encre 16711680 (equivalence 5)) (encre 255 (equivalence 7)) entre-essais
        (E 0 (fourche-debut 3) (F (fourche-bas 3) (commentaire "un")) "x")
        (E 0 (fourche-milieu 3) (F (fourche-bas 3) (commentaire "deux")) "y")
        (E 0 (fourche-fin 3) (F (fourche-bas 3) (commentaire "trois")) "z")
        (bouton 60 12 12 "Fin")))B"},
};

// Lets gtest print a failing parameter by its name rather than by its bytes.
void PrintTo(const CasImage& cas, std::ostream* os) { *os << cas.nom; }

class Images : public TestAffichage, public testing::WithParamInterface<CasImage> {};

TEST_P(Images, IdentiqueALImageDeReference) {
    const CasImage& cas = GetParam();
    // The tree read at the case's size is drawn, then compared with the stored image under
    // QV_IMAGES_SOURCE; QV_SORTIE_IMAGES is passed on as the place for the output images.
    ComparerALImageDeReference(DessinerBoites(LireBoites(cas.notation, cas.taille)), QV_IMAGES_SOURCE,
                               QV_SORTIE_IMAGES, cas.nom);
}

INSTANTIATE_TEST_SUITE_P(Boites, Images, testing::ValuesIn(kCas),
                         [](const testing::TestParamInfo<CasImage>& cas) { return std::string(cas.param.nom); });

}  // namespace

}  // namespace quorvin::test
