// The whole start-up sequence run in the test's own process on a scratch
// copy of the bundled installation, then the program's end. The program
// starts once per process: the object core and the tables are process-wide.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "app/Codec.h"
#include "app/FicheListePb.h"
#include "app/FicheZUD.h"
#include "app/IconeProgramme.h"
#include "app/MenusListePb.h"
#include "reglages/Reglages.h"
#include "reglages/Textes.h"
#include "core/Alos.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "expressions/Operateurs.h"
#include "programme/FenetresProgramme.h"
#include "programme/SequenceDemarrage.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/app/RepondeurScripte.h"

namespace quorvin {
namespace {

// Exit code of the ten-second timer below. It differs from 0, so an event loop that never ends
// fails the check on exec's result instead of hanging.
constexpr int kEchecDuTest = 99;

class Programme : public testing::Test {
protected:
    // The application ends with the suite, before the toolkit's own
    // process-wide objects (the keyboard device that the key clicks make).
    static void SetUpTestSuite() {
        // Static because QApplication keeps using argc and argv for as long as it lives.
        static int argc = 1;
        static char nom[] = "test_demarrage_programme";
        static char* argv[] = {nom, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
        installation = std::make_unique<test::InstallationTemporaire>();
        installation->Complete();
        installation->CopierAlgebre();
        installation->CopierIcones();
        // Made before DemarrerProgramme, so every question asked during start-up is recorded and
        // the first test can check that none was asked.
        repondeur = std::make_unique<test::RepondeurScripte>();
        fenetres = DemarrerProgramme({installation->Racine(), installation->Chemin("utilisateur")});
    }

    static void TearDownTestSuite() {
        // Destroyed in reverse order of creation: the windows go before the installation and the
        // application goes last, since widgets must not outlive QApplication.
        fenetres.reset();
        repondeur.reset();
        installation.reset();
        application.reset();
    }

    static FicheListePb& Principale() { return fenetres->ListePb(); }

    static inline std::unique_ptr<QApplication> application;
    static inline std::unique_ptr<test::InstallationTemporaire> installation;
    static inline std::unique_ptr<test::RepondeurScripte> repondeur;
    static inline std::unique_ptr<FenetresProgramme> fenetres;
};

TEST_F(Programme, DemarreSurLaFenetrePrincipaleSansRienDemander) {
    EXPECT_TRUE(Principale().isVisible());
    // The first untitled list is numbered 1.
    EXPECT_EQ(DepuisQString(Principale().windowTitle()), "SansNom1.exo");
    EXPECT_EQ(Principale().findChild<QTableView*>(QStringLiteral("sgListePb"))->model()->rowCount(), 1);
    EXPECT_TRUE(repondeur->messages.Vues().empty());
    EXPECT_TRUE(repondeur->messagesSysteme.Vues().empty());
    EXPECT_TRUE(repondeur->langues.Vues().empty());
}

TEST_F(Programme, LesFenetresPortentLIconeDuProgramme) {
    const QIcon icone = QApplication::windowIcon();
    // Every size in kTaillesIcone must be present, and the main window must share the
    // application's very icon, compared by cache key.
    for (const int taille : kTaillesIcone)
        EXPECT_TRUE(icone.availableSizes().contains(QSize(taille, taille))) << taille;
    EXPECT_EQ(Principale().windowIcon().cacheKey(), icone.cacheKey());
    // Drawn, not blank: the sheet's middle is opaque.
    const QImage image = icone.pixmap(QSize(48, 48)).toImage();
    // The middle pixel (24, 24) of a 48x48 rendering.
    EXPECT_EQ(qAlpha(image.pixel(24, 24)), 255);
}

TEST_F(Programme, LesReglagesSontEnPlace) {
    EXPECT_EQ(RepApplication, installation->Racine());
    EXPECT_EQ(RepRessources, installation->Chemin("Ressources"));
    EXPECT_EQ(RepAlgebre, installation->Chemin("algebre"));
    EXPECT_EQ(RepPreferences, RepAlgebre);
    EXPECT_EQ(RepUtilisateur, installation->Chemin("utilisateur"));
    EXPECT_EQ(ModePoste, 'M');
    EXPECT_EQ(CodeLangue(), "fr");
    EXPECT_EQ(NomSansTitre, "SansNom");
    EXPECT_EQ(ExtensionExo, ".exo");
    EXPECT_EQ(FeuilleExo, "Listes d'exercices");
    EXPECT_EQ(ExtensionSce, ".sce");
    EXPECT_EQ(FeuilleSce, "Sc\xE9narios");
    EXPECT_EQ(ExtensionZud, ".zud");
    EXPECT_EQ(FeuilleZud, "Bases de connaissances");
    EXPECT_GT(TableOperateurs().size(), 8u);
    EXPECT_EQ(NiveauCreation(), kZrefDurable);  // values made from now on are counted
    EXPECT_EQ(ZrefDe(Principale().Liste()), kZrefDurable);
}

TEST_F(Programme, LesFenetresSontCreeesDansLOrdreEtCachees) {
    std::vector<std::string> noms;
    for (const QObject* enfant : Principale().children()) {
        const auto* fenetre = qobject_cast<const QWidget*>(enfant);
        // Keeps top-level windows only; ordinary child widgets and popup menus are skipped.
        if (fenetre == nullptr || !fenetre->isWindow() || qobject_cast<const QMenu*>(fenetre) != nullptr) continue;
        noms.push_back(DepuisQString(fenetre->objectName()));
        EXPECT_FALSE(fenetre->isVisible()) << noms.back();
        EXPECT_TRUE(QApplication::topLevelWidgets().contains(fenetre)) << noms.back();
    }
    // The order of the children is the order the windows were created in.
    EXPECT_EQ(noms, (std::vector<std::string>{"FicheZevu", "FichePrincipale", "FicheFichiers", "FicheParametresQUORVIN",
                                              "FicheEditeur", "FicheMagneto", "FicheZUD", "FicheCalculette",
                                              "FicheDialMixteBMP", "FicheTrace"}));
}

TEST_F(Programme, LaBaseDeConnaissancesDeLInstallationEstChargee) {
    EXPECT_EQ(Texte(get_prop(sym::TypeProbleme, sym::instances)),
              "(TpbCalculer TpbDevelopper TpbFactoriser TpbResoudre TpbProuver)");
    EXPECT_EQ(get_prop(sym::developper, sym::sorteDe), sym::Methode);
    const std::string memo = fenetres->ZUD().Texte();
    EXPECT_TRUE(memo.starts_with("\n         ZUD, Version 0.15 - 10/4/2004\nCHARGEMENT DU PROJET calculs_user (" +
                                 installation->Chemin("algebre/calculs_user.psi") + ")\n"))
        << memo;
    EXPECT_EQ(memo.find("Analyse"), std::string::npos);  // not at start-up
    EXPECT_EQ(TexteDeCle("TresFin"), "Tr\xE8s fin");
    EXPECT_EQ(TexteDeCle("PeuAbstrait"), "Peu abstrait");
    // The developer command stays hidden until MontrerCommandesDeveloppeur, which the next test
    // calls, so this check depends on running before it.
    EXPECT_FALSE(CommandeListePb(&Principale(), "MenuZUD")->isVisible());
}

TEST_F(Programme, LesCommandesDeDeveloppeurOuvrentLaFenetreDeRaisonnement) {
    fenetres->MontrerCommandesDeveloppeur();
    QAction* commande = CommandeListePb(&Principale(), "MenuZUD");
    EXPECT_TRUE(commande->isVisible());
    EXPECT_EQ(DepuisQString(commande->text()), "Fen\xEAtre de raisonnement (ZUD)");
    commande->trigger();
    EXPECT_TRUE(fenetres->ZUD().isVisible());
    // The list window's language texts leave the reasoning window's menus as
    // they are.
    const QList<QAction*> menus = fenetres->ZUD().menuBar()->actions();
    ASSERT_FALSE(menus.empty());
    EXPECT_EQ(DepuisQString(menus.front()->text()), "&Fichier");
    for (const QAction* menu : menus) EXPECT_FALSE(menu->text().startsWith(u'_')) << DepuisQString(menu->text());
    // Closed so that the main window can become the active one for the last test.
    fenetres->ZUD().close();
}

// Last: the program ends.
TEST_F(Programme, CtrlQTermineLaBoucleDEvenementsSansRienEnregistrer) {
    // Snapshot taken before quitting; it must match afterwards, showing that ending the program
    // wrote nothing in the installation.
    const auto avant = installation->Instantane();
    FicheListePb& principale = Principale();
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
    // Queued with a zero delay, so the key press is sent only once exec's event loop is running.
    QTimer::singleShot(0, &principale, [&principale] { QTest::keyClick(&principale, Qt::Key_Q, Qt::ControlModifier); });
    // If Ctrl+Q has not ended the loop within ten seconds, exec returns kEchecDuTest instead of
    // hanging.
    QTimer::singleShot(10000, &principale, [] { QCoreApplication::exit(kEchecDuTest); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(principale.isVisible());
    // Once the program has ended, the main window no longer holds a list.
    EXPECT_EQ(principale.Liste(), nullptr);
    EXPECT_TRUE(repondeur->messages.Vues().empty());
    EXPECT_EQ(installation->Instantane(), avant);
}

}  // namespace
}  // namespace quorvin
