/*
 * Checks font handling: clamping of typed sizes, replacing absent families with installed free
 * ones, building the shared fonts from text keys, applying the interface font to widgets, the
 * font-choice flow and the font window. The Polices fixture prepares Qt, the core and a starting
 * state, then installs the family substitutions that several expectations below rely on, such as
 * Times New Roman resolving to Liberation Serif.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/FichePolice.h"
#include "reglages/FichierTextes.h"
#include "app/Police.h"
#include "reglages/Textes.h"
#include "core/atomes.h"
#include "tests/app/ApplicationTest.h"
#include "tests/app/RepondeurScripte.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

// One size case: gtest name, typed text and expected size.
struct CasTaille {
    const char* nom;
    std::string_view texte;
    int taille;
};

class Tailles : public testing::TestWithParam<CasTaille> {};

TEST_P(Tailles, Limitees) { EXPECT_EQ(TailleLimitee(GetParam().texte), GetParam().taille); }

// Sizes are clamped to 7..36; leading spaces are skipped, trailing letters ignored, text without
// leading digits gives 18, and a number too large for int still yields 36.
INSTANTIATE_TEST_SUITE_P(Cas, Tailles,
                         testing::Values(CasTaille{"cinq", "5", 7}, CasTaille{"cent", "100", 36},
                                         CasTaille{"vide", "", 18}, CasTaille{"espacesDevant", "  12", 12},
                                         CasTaille{"suiviDeLettres", "14pt", 14}, CasTaille{"lettres", "abc", 18},
                                         CasTaille{"minimum", "7", 7}, CasTaille{"maximum", "36", 36},
                                         CasTaille{"enorme", "99999999999", 36}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

class Polices : public testing::Test {
protected:
    void SetUp() override {
        test::ApplicationQt();
        test::NoyauPret();
        test::EtatDeDepart();
        InstallerSubstitutionsPolices();
    }
};

// The family asked for and the family Qt actually resolves.
struct CasFamille {
    const char* demandee;
    const char* obtenue;
};

class FamillesAbsentes : public Polices, public testing::WithParamInterface<CasFamille> {};

TEST_P(FamillesAbsentes, RemplaceesParUneFamilleLibreInstallee) {
    // The requested family must be absent from the font database, so the result shows the
    // substitution rather than a real match.
    ASSERT_FALSE(QFontDatabase::hasFamily(QLatin1String(GetParam().demandee)));
    EXPECT_EQ(QFontInfo(QFont(QLatin1String(GetParam().demandee), 12)).family(), QLatin1String(GetParam().obtenue));
}

INSTANTIATE_TEST_SUITE_P(
    Familles, FamillesAbsentes,
    testing::Values(CasFamille{"Times New Roman", "Liberation Serif"}, CasFamille{"ms sans serif", "Liberation Sans"},
                    CasFamille{"MS Sans Serif", "Liberation Sans"}, CasFamille{"Arial", "Liberation Sans"},
                    CasFamille{"Courier New", "Liberation Mono"}, CasFamille{"Comic Sans MS", "DejaVu Sans"},
                    CasFamille{"Symbol", "DejaVu Serif"}),
    [](const auto& cas) {
        // gtest names allow only letters, digits and underscores, so spaces are dropped from the
        // family name.
        std::string nom;
        for (const char* c = cas.param.demandee; *c != 0; ++c)
            if (*c != ' ') nom += *c;
        return nom;
    });

// Sets one text key by name, as if read from a texts file.
void Definir(std::string_view cle, std::string valeur) { DefinirTexte(Symbole(cle), std::move(valeur)); }

// Empty keys yield the default families and sizes, and the copy fonts equal their sources.
TEST_F(Polices, ValeursDeDepartSansTextes) {
    for (const char* cle : {"@nom_police", "@taille_police", "@NomFonteAlg"}) Definir(cle, "");
    InitialiserPolices();
    const PolicesPartagees& p = quorvin::Polices();
    EXPECT_EQ(p.interface.family(), QStringLiteral("ms sans serif"));
    EXPECT_EQ(p.interface.pointSize(), 8);
    EXPECT_EQ(p.texte.family(), QStringLiteral("ms sans serif"));
    EXPECT_EQ(p.texte.pointSize(), 10);
    EXPECT_EQ(p.texteCopie1, p.texte);
    EXPECT_EQ(p.texteCopie2, p.texte);
    EXPECT_EQ(p.mathEtapes.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(p.mathEtapes.pointSize(), 18);
    EXPECT_EQ(p.mathMessages.pointSize(), 12);
    EXPECT_EQ(p.mathEtapesCopie, p.mathEtapes);
    EXPECT_EQ(p.mathMessagesCopie, p.mathMessages);
}

// Family names are trimmed, the size goes to the interface font, the algebra family to the math
// messages font, and charset follows CodeLangue once ActualiserLangue has re-read it.
TEST_F(Polices, ValeursDesTextes) {
    Definir("@nom_police", "  DejaVu Sans ");
    Definir("@taille_police", "11");
    Definir("@NomFonteAlg", "Liberation Serif");
    Definir("CodeLangue", "el");
    TextesLangue().ActualiserLangue();
    InitialiserPolices();
    const PolicesPartagees& p = quorvin::Polices();
    EXPECT_EQ(p.interface.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(p.interface.pointSize(), 11);
    EXPECT_EQ(p.texte.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(p.mathMessages.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(p.charset, 161);
}

// Keys that are present but blank in a parsed file, even all spaces, give the same defaults as
// unset keys.
TEST_F(Polices, ValeursLaisseesVidesDansLeFichier) {
    ASSERT_TRUE(
        LireTextes("#textes_quorvin=\r\n#@nom_police=  \r\n#@taille_police=\r\n#@NomFonteAlg=\r\n", TextesLangue()));
    InitialiserPolices();
    const PolicesPartagees& p = quorvin::Polices();
    EXPECT_EQ(p.interface.family(), QStringLiteral("ms sans serif"));
    EXPECT_EQ(p.interface.pointSize(), 8);
    EXPECT_EQ(p.mathEtapes.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(p.mathMessages.family(), QStringLiteral("Times New Roman"));
}

class TaillesInterface : public Polices, public testing::WithParamInterface<const char*> {};

// Unlike TailleLimitee, the interface size needs the whole text to be a positive integer: 12abc,
// -5, 0 and the empty text give 8, and a blank name gives ms sans serif.
TEST_P(TaillesInterface, HuitQuandCeNEstPasUnEntierPositif) {
    Definir("@taille_police", GetParam());
    Definir("@nom_police", "   ");
    InitialiserPolices();
    EXPECT_EQ(quorvin::Polices().interface.pointSize(), 8);
    EXPECT_EQ(quorvin::Polices().interface.family(), QStringLiteral("ms sans serif"));
}

// Cases are named by index, since their texts are not valid gtest names.
INSTANTIATE_TEST_SUITE_P(Textes, TaillesInterface, testing::Values("abc", "12abc", "-5", "0", ""),
                         [](const auto& cas) { return "cas" + std::to_string(cas.index); });

// The font reaches the window and its children; the button's own bold setting survives while its
// size changes to 13.
TEST_F(Polices, AppliquerPoliceInterface) {
    quorvin::Polices().interface = QFont(QStringLiteral("DejaVu Sans"), 13);
    QWidget fenetre;
    auto* label = new QLabel(&fenetre);
    auto* bouton = new QPushButton(&fenetre);
    QFont gras = bouton->font();
    gras.setBold(true);
    bouton->setFont(gras);
    AppliquerPoliceInterface(&fenetre);
    for (const QWidget* w : {static_cast<QWidget*>(&fenetre), static_cast<QWidget*>(label)}) {
        EXPECT_EQ(w->font().family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(w->font().pointSize(), 13);
    }
    EXPECT_EQ(bouton->font().pointSize(), 13);
    EXPECT_TRUE(bouton->font().bold());
}

// Matching ignores case and returns the list index. An absent family is matched through its
// substitute, so Times New Roman gives Liberation Serif at 1. An unknown family gives 0, the first
// entry, and an empty list gives -1.
TEST_F(Polices, FamilleEcran) {
    const QStringList familles = {QStringLiteral("Alpha"), QStringLiteral("Liberation Serif"),
                                  QStringLiteral("DejaVu Sans")};
    EXPECT_EQ(FamilleEcran(QStringLiteral("dejavu sans"), familles), 2);
    EXPECT_EQ(FamilleEcran(QStringLiteral("Times New Roman"), familles), 1);
    EXPECT_EQ(FamilleEcran(QStringLiteral("Famille inconnue"), familles), 0);
    EXPECT_EQ(FamilleEcran(QStringLiteral("Alpha"), {}), -1);
}

// The responder answers the first call with new fonts and the second with nothing. The first call
// returns true and replaces the fonts and their copies; the second returns false and leaves them
// unchanged. The dialog was opened with the current fonts, steps at 18.
TEST_F(Polices, ChoisirPolicesRemplaceLesPolicesEtLeursCopies) {
    InitialiserPolices();
    test::RepondeurScripte repondeur;
    const PolicesChoisies choix{QFont(QStringLiteral("DejaVu Serif"), 20), QFont(QStringLiteral("DejaVu Serif"), 14),
                                QFont(QStringLiteral("DejaVu Sans"), 11), QFont(QStringLiteral("Liberation Sans"), 9)};
    repondeur.polices.Ajouter(choix);
    repondeur.polices.Ajouter(std::nullopt);
    ASSERT_TRUE(ChoisirPolices());
    const PolicesPartagees& p = quorvin::Polices();
    EXPECT_EQ(repondeur.polices.Vues()[0].mathEtapes.pointSize(), 18);
    EXPECT_EQ(p.mathEtapes, choix.mathEtapes);
    EXPECT_EQ(p.mathEtapesCopie, choix.mathEtapes);
    EXPECT_EQ(p.mathMessagesCopie, choix.mathMessages);
    EXPECT_EQ(p.texteCopie2, choix.texte);
    EXPECT_EQ(p.interface, choix.interface);
    EXPECT_FALSE(ChoisirPolices());
    EXPECT_EQ(p.interface, choix.interface);
}

class FenetrePolice : public Polices {
protected:
    // Finds a size field of the font window by object name.
    static QLineEdit* Taille(QWidget& fiche, const char* nom) { return fiche.findChild<QLineEdit*>(nom); }
};

// The police key sets the window title, and the previews show the current fonts as resolved, with
// math steps in italic.
TEST_F(FenetrePolice, MontreLesPolicesActuellesEtLeursApercus) {
    Definir("police", "Polices");
    InitialiserPolices();
    const PolicesPartagees& p = quorvin::Polices();
    FichePolice fiche({p.mathEtapes, p.mathMessages, p.texte, p.interface});
    const PolicesChoisies apercus = fiche.Apercus();
    EXPECT_EQ(apercus.mathEtapes.family(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(apercus.mathEtapes.italic());
    EXPECT_EQ(apercus.mathEtapes.pointSize(), 18);
    EXPECT_EQ(apercus.mathMessages.pointSize(), 12);
    EXPECT_EQ(apercus.texte.family(), QStringLiteral("Liberation Sans"));
    EXPECT_FALSE(apercus.texte.italic());
    EXPECT_EQ(apercus.interface.pointSize(), 8);
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Polices"));
    EXPECT_EQ(fiche.findChild<QLabel*>(QStringLiteral("lPoliceMath"))->font().pointSize(), 11);
}

// Typed sizes are clamped like TailleLimitee: 5 to 7, 100 to 36, empty to 18. BtnInitiales then
// restores the default fonts and sizes, whatever fonts the window was opened with.
TEST_F(FenetrePolice, TaillesTapeesLimiteesEtValeursInitiales) {
    FichePolice fiche({QFont(QStringLiteral("DejaVu Serif"), 20), QFont(QStringLiteral("DejaVu Serif"), 14),
                       QFont(QStringLiteral("DejaVu Sans"), 11), QFont(QStringLiteral("DejaVu Sans"), 9)});
    EXPECT_EQ(fiche.Apercus().mathEtapes.family(), QStringLiteral("DejaVu Serif"));
    Taille(fiche, "EditTailleEtapes")->setText(QStringLiteral("5"));
    Taille(fiche, "EditTailleMessages")->setText(QStringLiteral("100"));
    Taille(fiche, "EditTailleTexte")->setText(QString());
    EXPECT_EQ(fiche.Apercus().mathEtapes.pointSize(), 7);
    EXPECT_EQ(fiche.Apercus().mathMessages.pointSize(), 36);
    EXPECT_EQ(fiche.Apercus().texte.pointSize(), 18);

    fiche.findChild<QPushButton*>(QStringLiteral("BtnInitiales"))->click();
    const PolicesChoisies initiales = fiche.Apercus();
    EXPECT_EQ(initiales.mathEtapes.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(initiales.mathEtapes.pointSize(), 18);
    EXPECT_EQ(initiales.mathMessages.pointSize(), 12);
    EXPECT_EQ(initiales.texte.family(), QStringLiteral("DejaVu Sans"));  // Comic Sans MS's stand-in
    EXPECT_EQ(initiales.texte.pointSize(), 10);
    EXPECT_EQ(initiales.interface.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(initiales.interface.pointSize(), 8);
}

}  // namespace
}  // namespace quorvin
