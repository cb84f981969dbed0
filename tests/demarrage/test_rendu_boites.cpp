// `quorvin-editeur --render-boites TEXT OUT` and `--render EXPR OUT` run as
// processes on a scratch installation: the boxes or the formula drawn to a
// PNG image, and the messages of a text that cannot be read or of an image
// that cannot be written.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "programme/LigneDeCommande.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/demarrage/ProgrammeLance.h"

namespace quorvin {
namespace {

TEST(LigneDeCommandeRenduBoites, VeutLeTexteEtLImage) {
    // `LireLigneDeCommande` is called in-process here, not through a launched program. The
    // application name is set first, as the editor would have it.
    QCoreApplication::setApplicationName(QStringLiteral("quorvin-editeur"));
    const QString programme = QStringLiteral("quorvin-editeur");
    const OptionsDemarrage o = LireLigneDeCommande({programme, "--render-boites", "(F \"x\")", "x.png"});
    EXPECT_EQ(o.action, OptionsDemarrage::Action::renduBoites);
    EXPECT_EQ(o.entree, "(F \"x\")");
    EXPECT_EQ(o.sortie, "x.png");
    // A missing output image, or a second action given in place of the text, makes the parse an
    // error.
    EXPECT_EQ(LireLigneDeCommande({programme, "--render-boites", "(F \"x\")"}).action,
              OptionsDemarrage::Action::erreur);
    EXPECT_EQ(LireLigneDeCommande({programme, "--render-boites", "--convert", "a", "b"}).action,
              OptionsDemarrage::Action::erreur);
}

TEST(LigneDeCommandeRenduFormule, VeutLaFormuleLImageEtUneTailleValable) {
    QCoreApplication::setApplicationName(QStringLiteral("quorvin-editeur"));
    const QString programme = QStringLiteral("quorvin-editeur");
    const OptionsDemarrage o =
        LireLigneDeCommande({programme, "--render", "x+1", "x.png", "--taille", "12", "--echange"});
    // `--taille` and `--echange` may follow the two positional values of `--render`.
    EXPECT_EQ(o.action, OptionsDemarrage::Action::renduFormule);
    EXPECT_EQ(o.entree, "x+1");
    EXPECT_EQ(o.taille, 12);
    EXPECT_TRUE(o.echange);
    // Without `--taille` the size stays 0, the value the failure message calls the editors' size.
    EXPECT_EQ(LireLigneDeCommande({programme, "--render", "x", "x.png"}).taille, 0) << "the editors' size";
    // Each faulty command line carries a name, so a failing case reports which one it was.
    const struct {
        const char* nom;
        QStringList arguments;
    } fautes[] = {
        {"no image", {programme, "--render", "x"}},
        {"size too small", {programme, "--render", "x", "x.png", "--taille", "3"}},
        {"size not a number", {programme, "--render", "x", "x.png", "--taille", "grand"}},
        {"size without --render", {programme, "--taille", "12"}},
        {"two drawings", {programme, "--render", "--render-boites", "a", "b"}},
    };
    for (const auto& f : fautes)
        EXPECT_EQ(LireLigneDeCommande(f.arguments).action, OptionsDemarrage::Action::erreur) << f.nom;
}

class RenduBoites : public testing::Test {
protected:
    RenduBoites() {
        installation_.Complete();
        installation_.CopierAlgebre();
    }
    // Runs the launched program with its default executable, passing the box text as is and the
    // output as an absolute path inside the installation.
    test::Execution Dessiner(std::string_view texte, std::string_view sortie) const {
        return programme_.Executer(
            {"--root", installation_.Racine(), "--render-boites", std::string(texte), installation_.Chemin(sortie)});
    }

    test::Execution Rendre(std::string_view formule, std::string_view sortie) const {
        // The `--` before the formula lets a formula that starts with `-`, such as the one drawn
        // below, be read as a value and not as an option. The size is fixed at 12.
        return programme_.Executer({"--root", installation_.Racine(), "--taille", "12", "--render", "--",
                                    std::string(formule), installation_.Chemin(sortie)});
    }

    test::InstallationTemporaire installation_;
    test::ProgrammeLance programme_;
};

TEST_F(RenduBoites, DessineLesBoitesDansUneImage) {
    // A nested fraction gives a drawing with some height as well as width, hence the checks that
    // the image exceeds 60 by 40 pixels.
    const test::Execution e = Dessiner(R"((F "x" "=" (fraction "1" (F "x" "+" "1"))))", "fraction.png");
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    const QImage image(QString::fromStdString(installation_.Chemin("fraction.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 60);
    EXPECT_GT(image.height(), 40);
    // The top-left pixel must be pure white, and more than 50 pixels must be exactly black,
    // showing that something was drawn inside the margin.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << "a white margin";
    int noirs = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) noirs += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    EXPECT_GT(noirs, 50);
}

TEST_F(RenduBoites, UnTexteQuiNEstPasLaNotationLaisseLImageIntacte) {
    // The placeholder text "avant" stands in for an earlier image. It must survive a failed parse,
    // which shows that nothing is written when the text cannot be read.
    installation_.Ecrire("image.png", "avant");
    const test::Execution e = Dessiner(R"((F "x" (loupe)))", "image.png");
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.erreurs, "notation de boîtes : forme inconnue : (loupe)\n");
    EXPECT_EQ(installation_.Lire("image.png"), "avant");
    // An unclosed parenthesis also fails with status 1; only a non-empty message is required, not
    // its exact wording.
    const test::Execution ouverte = Dessiner(R"((F "x")", "image.png");
    EXPECT_EQ(ouverte.code, 1);
    EXPECT_NE(ouverte.erreurs, "");
}

TEST_F(RenduBoites, UneImageQuiNePeutEtreEcriteLeDit) {
    // The `absent/` directory is never created, so saving the image fails with a message naming
    // the full path.
    const test::Execution e = Dessiner(R"("x")", "absent/image.png");
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.erreurs, "impossible d'écrire l'image " + installation_.Chemin("absent/image.png") + "\n");
}

TEST_F(RenduBoites, DessineUneFormuleRogneeAvecUneMarge) {
    const test::Execution e = Rendre("-{[x+1]/[2]}<=3", "formule.png");
    EXPECT_EQ(e.code, 0) << e.erreurs;
    const QImage image(QString::fromStdString(installation_.Chemin("formule.png")));
    ASSERT_FALSE(image.isNull());
    // Any pixel that is not pure white counts as ink, so grey anti-aliased edges count too.
    const auto encre = [&](int x, int y) { return image.pixel(x, y) != qRgb(255, 255, 255); };
    bool bordBlanc = true;
    // Both the top row and the bottom row must be entirely white.
    for (int x = 0; x < image.width(); ++x) bordBlanc &= !encre(x, 0) && !encre(x, image.height() - 1);
    EXPECT_TRUE(bordBlanc) << "a white margin";
    bool encreAuBordDeLaMarge = false;
    // Column 4 must hold some ink somewhere, which shows the image is cropped to its ink with 4
    // pixels of margin. The width limit below likewise rules out an uncropped canvas.
    for (int y = 0; y < image.height(); ++y) encreAuBordDeLaMarge |= encre(4, y);
    EXPECT_TRUE(encreAuBordDeLaMarge) << "cropped to the ink, 4 pixels in";
    EXPECT_LT(image.width(), 200);
}

TEST_F(RenduBoites, UneFormuleIllisibleLeDitEtLaisseLImage) {
    installation_.Ecrire("formule.png", "avant");
    // An unbalanced parenthesis makes the formula unreadable; the placeholder file must keep its
    // old content.
    const test::Execution e = Rendre("2(x+1", "formule.png");
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.erreurs, "");
    EXPECT_EQ(installation_.Lire("formule.png"), "avant");
}

}  // namespace
}  // namespace quorvin
