// `quorvin-editeur --render-boites TEXT OUT` run as a process on a scratch
// installation: the boxes drawn to a PNG image, and the messages of a text
// that is not the notation of boxes or of an image that cannot be written.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "programme/LigneDeCommande.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/demarrage/ProgrammeLance.h"

namespace quorvin {
namespace {

TEST(LigneDeCommandeRenduBoites, VeutLeTexteEtLImage) {
    QCoreApplication::setApplicationName(QStringLiteral("quorvin-editeur"));
    const QString programme = QStringLiteral("quorvin-editeur");
    const OptionsDemarrage o = LireLigneDeCommande({programme, "--render-boites", "(F \"x\")", "x.png"});
    EXPECT_EQ(o.action, OptionsDemarrage::Action::renduBoites);
    EXPECT_EQ(o.entree, "(F \"x\")");
    EXPECT_EQ(o.sortie, "x.png");
    EXPECT_EQ(LireLigneDeCommande({programme, "--render-boites", "(F \"x\")"}).action,
              OptionsDemarrage::Action::erreur);
    EXPECT_EQ(LireLigneDeCommande({programme, "--render-boites", "--convert", "a", "b"}).action,
              OptionsDemarrage::Action::erreur);
}

class RenduBoites : public testing::Test {
protected:
    RenduBoites() {
        installation_.Complete();
        installation_.CopierAlgebre();
    }
    test::Execution Dessiner(std::string_view texte, std::string_view sortie) const {
        return programme_.Executer(
            {"--root", installation_.Racine(), "--render-boites", std::string(texte), installation_.Chemin(sortie)});
    }

    test::InstallationTemporaire installation_;
    test::ProgrammeLance programme_;
};

TEST_F(RenduBoites, DessineLesBoitesDansUneImage) {
    const test::Execution e = Dessiner(R"((F "x" "=" (fraction "1" (F "x" "+" "1"))))", "fraction.png");
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    const QImage image(QString::fromStdString(installation_.Chemin("fraction.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 60);
    EXPECT_GT(image.height(), 40);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << "a white margin";
    int noirs = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) noirs += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    EXPECT_GT(noirs, 50);
}

TEST_F(RenduBoites, UnTexteQuiNEstPasLaNotationLaisseLImageIntacte) {
    installation_.Ecrire("image.png", "avant");
    const test::Execution e = Dessiner(R"((F "x" (loupe)))", "image.png");
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.erreurs, "notation de boîtes : forme inconnue : (loupe)\n");
    EXPECT_EQ(installation_.Lire("image.png"), "avant");
    const test::Execution ouverte = Dessiner(R"((F "x")", "image.png");
    EXPECT_EQ(ouverte.code, 1);
    EXPECT_NE(ouverte.erreurs, "");
}

TEST_F(RenduBoites, UneImageQuiNePeutEtreEcriteLeDit) {
    const test::Execution e = Dessiner(R"("x")", "absent/image.png");
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.erreurs, "impossible d'écrire l'image " + installation_.Chemin("absent/image.png") + "\n");
}

}  // namespace
}  // namespace quorvin
