/*
 * Checks the translation of a window's widgets and menus from the program's texts. Each widget or
 * action is found by its object name, the name stripped of its kind's prefix serves as the key,
 * and the text found replaces the caption. Menus also get a "&" accelerator letter, chosen so that
 * entries at one level do not share it. The TraductionMenus fixture defines the menu texts after
 * the base SetUp has run.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/Codec.h"
#include "reglages/Textes.h"
#include "app/Traduction.h"
#include "core/atomes.h"
#include "tests/app/ApplicationTest.h"
#include "tests/support/NoyauPret.h"

namespace quorvin {
namespace {

// Stores a program text under the symbol of the key.
void Definir(std::string_view cle, std::string valeur) { DefinirTexte(Symbole(cle), std::move(valeur)); }

template <class W>
W* Enfant(QWidget* parent, const char* nom) {
    // The Qt parent takes ownership, so the widgets go with the window at the end of the test; the
    // object name is what the translation reads.
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(nom));
    return w;
}

class Traduction : public testing::Test {
protected:
    void SetUp() override {
        test::ApplicationQt();
        test::NoyauPret();
        test::EtatDeDepart();
    }
};

// lTitre, BtnAppliquer, cbAvec, gbGroupe and rgChoix each use the part after their prefix as key.
// rbRadio sits inside a group box, which shows that children are translated too, and tsPage gives
// the tab's caption.
TEST_F(Traduction, ComposantsSelonLeurSorte) {
    Definir("Titre", "Le titre");
    Definir("Appliquer", "Appliquer");
    Definir("Avec", "Avec \xE9l\xE8ves");
    Definir("Groupe", "Groupe");
    Definir("Choix", "Choix");
    Definir("Page", "Page");
    Definir("Radio", "Radio");
    QWidget fenetre;
    auto* label = Enfant<QLabel>(&fenetre, "lTitre");
    auto* bouton = Enfant<QPushButton>(&fenetre, "BtnAppliquer");
    auto* case_ = Enfant<QCheckBox>(&fenetre, "cbAvec");
    auto* groupe = Enfant<QGroupBox>(&fenetre, "gbGroupe");
    auto* radios = Enfant<QGroupBox>(&fenetre, "rgChoix");
    auto* radio = Enfant<QRadioButton>(radios, "rbRadio");
    auto* onglets = Enfant<QTabWidget>(&fenetre, "Onglets");
    // Created without a parent; addTab hands it to the tab widget, which then owns it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsPage"));
    onglets->addTab(page, QStringLiteral("avant"));
    // With no object name there is no key, so the text is kept.
    auto* anonyme = new QLabel(QStringLiteral("garde"), &fenetre);

    TraduireComposants(&fenetre);
    EXPECT_EQ(label->text(), QStringLiteral("Le titre"));
    EXPECT_EQ(bouton->text(), QStringLiteral("Appliquer"));
    // The single-byte text defined above comes out as Unicode in the widget.
    EXPECT_EQ(case_->text(), QStringLiteral("Avec élèves"));
    EXPECT_EQ(groupe->title(), QStringLiteral("Groupe"));
    EXPECT_EQ(radios->title(), QStringLiteral("Choix"));
    EXPECT_EQ(radio->text(), QStringLiteral("Radio"));
    EXPECT_EQ(onglets->tabText(0), QStringLiteral("Page"));
    EXPECT_EQ(anonyme->text(), QStringLiteral("garde"));
}

// A window with a main menu: Fichier (Ouvrir, Options, Outils, -, Quitter),
// a hidden Fenetre menu, and a popup menu sharing Ouvrir's text.
struct FenetreMenus {
    QMainWindow fenetre;
    QMenu* fichier;
    QMenu* fenetreMenu;
    QAction* ouvrir;
    QAction* options;
    QAction* outils;
    QAction* quitter;
    QAction* ouvrirPopup;

    // Every caption starts as "x", so a changed caption shows that the translation reached it.
    FenetreMenus() {
        fichier = fenetre.menuBar()->addMenu(QStringLiteral("x"));
        fichier->setObjectName(QStringLiteral("MenuFichier"));
        ouvrir = Action("MenuOuvrir", fichier);
        options = Action("MenuOptions", fichier);
        outils = Action("MenuOutils", fichier);
        fichier->addSeparator();
        quitter = Action("MenuQuitter", fichier);
        fenetreMenu = fenetre.menuBar()->addMenu(QStringLiteral("x"));
        fenetreMenu->setObjectName(QStringLiteral("MenuFenetre"));
        // The hidden Fenetre menu is still translated and takes part in choosing accelerators.
        fenetreMenu->menuAction()->setVisible(false);
        auto* popup = new QMenu(&fenetre);
        // Shares the key "Ouvrir" with the main menu entry, but sits in a popup, which gets no
        // accelerator.
        ouvrirPopup = Action("PopMenuppOuvrir", popup);
    }

    static QAction* Action(const char* nom, QMenu* menu) {
        QAction* a = menu->addAction(QStringLiteral("x"));
        a->setObjectName(QLatin1String(nom));
        return a;
    }
};

class TraductionMenus : public Traduction {
protected:
    void SetUp() override {
        Traduction::SetUp();
        // "Ouvrir" is defined without the menu prefix and "MenuOptions" with it; both forms are
        // found.
        Definir("Fichier", "Fichier");
        Definir("Fenetre", "Fen\xEAtre");
        Definir("Ouvrir", "Ouvrir");
        Definir("MenuOptions", "Options");
        Definir("Outils", "Outils");
        Definir("Quitter", "Quitter");
    }
};

TEST_F(TraductionMenus, LegendesEtAccelerateurs) {
    FenetreMenus m;
    TraduireMenus(&m.fenetre);
    // Letters are handed out in order at each level. Fichier takes F, so Fenêtre takes e. In the
    // file menu Ouvrir takes O, then Options takes p, Outils takes u and Quitter takes Q.
    EXPECT_EQ(m.fichier->title(), QStringLiteral("&Fichier"));
    EXPECT_EQ(m.fenetreMenu->title(), QStringLiteral("F&enêtre"));
    EXPECT_EQ(m.ouvrir->text(), QStringLiteral("&Ouvrir"));
    EXPECT_EQ(m.options->text(), QStringLiteral("O&ptions"));
    EXPECT_EQ(m.outils->text(), QStringLiteral("O&utils"));
    EXPECT_EQ(m.quitter->text(), QStringLiteral("&Quitter"));
    EXPECT_EQ(m.ouvrirPopup->text(), QStringLiteral("Ouvrir"));
}

TEST_F(TraductionMenus, SansAccelerateursQuandLeTexteLeDit) {
    // "N" for this text turns accelerators off.
    Definir("@AvecCarCommande", "N");
    FenetreMenus m;
    TraduireMenus(&m.fenetre);
    EXPECT_EQ(m.fichier->title(), QStringLiteral("Fichier"));
    EXPECT_EQ(m.options->text(), QStringLiteral("Options"));
}

TEST_F(TraductionMenus, UnSecondPassageGardeLesMemesLegendes) {
    FenetreMenus m;
    TraduireMenus(&m.fenetre);
    TraduireMenus(&m.fenetre);
    // The second pass gives the same captions, neither doubling the "&" nor moving it to another
    // letter.
    EXPECT_EQ(m.options->text(), QStringLiteral("O&ptions"));
}

}  // namespace
}  // namespace quorvin
