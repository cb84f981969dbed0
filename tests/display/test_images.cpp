// Golden images: box trees drawn with the pinned fonts and compared pixel by
// pixel with the images kept in tests/display/images. A failing comparison
// writes the image obtained and a difference image (differing pixels in
// red over a pale copy of the expected one) into the test's output folder.
// QV_REGENERER_IMAGES=1 in the environment writes the expected images
// instead; look at every one before committing it.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <string>

#include "core/Cp1252.h"
#include "display/NotationBoites.h"
#include "display/RenduBoites.h"
#include "tests/display/AffichagePret.h"

namespace quorvin::test {

namespace {

struct CasImage {
    const char* nom;
    int taille;
    std::string_view notation;
};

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

void PrintTo(const CasImage& cas, std::ostream* os) { *os << cas.nom; }

std::string Chemin(const char* dossier, const std::string& nom) { return std::string(dossier) + "/" + nom + ".png"; }

// Differing pixels in red over a pale copy of the expected image.
QImage Difference(const QImage& attendue, const QImage& obtenue) {
    QImage d(std::max(attendue.width(), obtenue.width()), std::max(attendue.height(), obtenue.height()),
             QImage::Format_RGB32);
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x) {
            const bool dansA = attendue.valid(x, y);
            const bool dansO = obtenue.valid(x, y);
            if (dansA && dansO && attendue.pixel(x, y) == obtenue.pixel(x, y)) {
                const int g = 200 + qGray(attendue.pixel(x, y)) * 55 / 255;
                d.setPixel(x, y, qRgb(g, g, g));
            } else {
                d.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    return d;
}

class Images : public TestAffichage, public testing::WithParamInterface<CasImage> {};

TEST_P(Images, IdentiqueALImageDeReference) {
    const CasImage& cas = GetParam();
    const QImage obtenue = DessinerBoites(LireBoites(cas.notation, cas.taille));
    const std::string attendue = Chemin(QV_IMAGES_SOURCE, cas.nom);
    if (std::getenv("QV_REGENERER_IMAGES") != nullptr) {
        ASSERT_TRUE(obtenue.save(QString::fromStdString(attendue), "PNG")) << attendue;
        return;
    }
    const QImage reference = QImage(QString::fromStdString(attendue)).convertToFormat(QImage::Format_RGB32);
    if (reference == obtenue) return;
    QDir().mkpath(QStringLiteral(QV_SORTIE_IMAGES));
    const std::string sortie = Chemin(QV_SORTIE_IMAGES, std::string(cas.nom) + "-obtenue");
    const std::string difference = Chemin(QV_SORTIE_IMAGES, std::string(cas.nom) + "-difference");
    obtenue.save(QString::fromStdString(sortie), "PNG");
    if (!reference.isNull()) Difference(reference, obtenue).save(QString::fromStdString(difference), "PNG");
    ADD_FAILURE() << (reference.isNull() ? "no expected image " + attendue
                                         : "the image differs from " + attendue + ", see " + difference)
                  << "; image obtained: " << sortie;
}

INSTANTIATE_TEST_SUITE_P(Boites, Images, testing::ValuesIn(kCas),
                         [](const testing::TestParamInfo<CasImage>& cas) { return std::string(cas.param.nom); });

}  // namespace

}  // namespace quorvin::test
