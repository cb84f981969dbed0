/*
 * Builds the problem list window's menu bar from the constant table kCommandes and finds its items
 * again by object name. Every action is named after its command, so CommandeListePb and the
 * captioning look items up with findChild; LegenderMenusListePb therefore needs
 * ConstruireMenusListePb to have run first. Edit commands get a twin in the grid's popup that
 * copies their state and triggers them.
 */
#include "app/MenusListePb.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/Codec.h"
#include "app/Traduction.h"

namespace quorvin {

namespace {

constexpr std::string_view kSeparateurMenu = "-";
constexpr std::string_view kCommandeLangue = "MenuLangueUtilisateur";
constexpr const char* kLegendeLangue = "Language - Langue";

// Filled by position: {"MenuEdition", "MenuSupprimer", {}, false, false, true, "Del"} has no menu
// shortcut and a popup twin on Del.
struct CommandeMenu {
    std::string_view menu;
    std::string_view nom;  // kSeparateurMenu for a separator
    std::string_view raccourci{};
    bool ouvreFenetre = false;
    bool cachee = false;
    // Mirrored in the grid's popup menu by an item "Menupp…" with this
    // shortcut.
    bool popup = false;
    std::string_view raccourciPopup{};
};

// Entries of one menu must stay together: a menu name that comes back after another one starts a
// second menu.
constexpr CommandeMenu kCommandes[] = {
    {"MenuFichier", "MenuNouvelleListe"},
    {"MenuFichier", "MenuOuvrirListe", "Ctrl+O", true},
    {"MenuFichier", "MenuOuvrirRepExo"},
    {"MenuFichier", kSeparateurMenu},
    {"MenuFichier", "MenuEnregistrer", "Ctrl+S"},
    {"MenuFichier", "MenuEnregistrerSous", {}, true},
    {"MenuFichier", "MenuEnregistrerFmtCSV"},
    {"MenuFichier", "MenuImprimerListe", {}, false, true},
    {"MenuFichier", kSeparateurMenu},
    {"MenuFichier", kCommandeLangue},
    {"MenuFichier", "MenuZUD", {}, false, true},
    {"MenuFichier", kSeparateurMenu},
    {"MenuFichier", "MenuQuitter", "Ctrl+Q"},
    {"MenuEdition", "MenuCouper", "Ctrl+X", false, false, true},
    {"MenuEdition", "MenuCopier", "Ctrl+C", false, false, true},
    {"MenuEdition", "MenuColler", "Ctrl+V", false, false, true},
    {"MenuEdition", "MenuSupprimer", {}, false, false, true, "Del"},
    {"MenuEdition", kSeparateurMenu},
    {"MenuEdition", "MenuModifier", {}, true, false, true},
    {"MenuEdition", "MenuNouvelExercice", {}, true, false, true},
    {"MenuEdition", "MenuNouveauProbleme", {}, true, false, true},
    {"MenuVerification", "MenuVerifierTout"},
    {"MenuVerification", "MenuVisualiserTout"},
    {"MenuVerification", "MenuVisualiser", {}, true, true, true},
    {"MenuAide", "SousMenuAideHTML"},
    {"MenuAide", "SousMenuAidePDF", "F1"},
};

// The table's names are plain ASCII, read as Latin-1.
QString Nom(std::string_view nom) { return QString::fromLatin1(nom.data(), static_cast<qsizetype>(nom.size())); }

constexpr std::string_view kPrefixeMenu = "Menu";

// Drops the leading "Menu": "MenuCouper" becomes "MenuppCouper".
QString NomMiroir(const CommandeMenu& c) { return QStringLiteral("Menupp") + Nom(c.nom.substr(kPrefixeMenu.size())); }

void AjouterPoints(QAction* action) { action->setText(action->text() + QStringLiteral("...")); }

// The popup's item mirroring `action`: same state, same effect. The window
// carries it too, so that its shortcut works while the popup is closed.
void AjouterMiroir(QMainWindow* fenetre, QMenu* popup, QAction* action, const CommandeMenu& c) {
    QAction* miroir = popup->addAction(QString());
    fenetre->addAction(miroir);
    miroir->setObjectName(NomMiroir(c));
    miroir->setShortcut(QKeySequence(Nom(c.raccourciPopup)));
    // Copies enabled and visible now and at each change of the menu action, so code only ever sets
    // the menu action.
    const auto suivre = [miroir, action] {
        miroir->setEnabled(action->isEnabled());
        miroir->setVisible(action->isVisible());
    };
    suivre();
    QObject::connect(action, &QAction::changed, miroir, suivre);
    // Triggering the twin triggers the menu action, so handlers connect to the menu action alone.
    QObject::connect(miroir, &QAction::triggered, action, &QAction::trigger);
}

}  // namespace

void ConstruireMenusListePb(QMainWindow* fenetre) {
    // The popup is owned by the window and found again by its object name.
    auto* popup = new QMenu(fenetre);
    popup->setObjectName(QStringLiteral("PopupListePb"));
    QMenu* menu = nullptr;
    for (const CommandeMenu& c : kCommandes) {
        if (menu == nullptr || menu->objectName() != Nom(c.menu)) {
            menu = fenetre->menuBar()->addMenu(Nom(c.menu));
            menu->setObjectName(Nom(c.menu));
        }
        if (c.nom == kSeparateurMenu) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(Nom(c.nom));
        action->setObjectName(Nom(c.nom));
        // An empty shortcut in the table gives an empty key sequence, that is no shortcut.
        action->setShortcut(QKeySequence(Nom(c.raccourci)));
        action->setVisible(!c.cachee);
        action->setEnabled(false);
        if (c.popup) AjouterMiroir(fenetre, popup, action, c);
    }
}

void LegenderMenusListePb(QMainWindow* fenetre) {
    TraduireMenus(fenetre);
    for (const CommandeMenu& c : kCommandes)
        if (c.ouvreFenetre) {
            AjouterPoints(CommandeListePb(fenetre, c.nom));
            // The popup twin gets the same dots, found by its mirrored name.
            if (c.popup) AjouterPoints(fenetre->findChild<QAction*>(NomMiroir(c)));
        }
    // Set after the translation so that this fixed caption is the one kept.
    CommandeListePb(fenetre, kCommandeLangue)->setText(QString::fromLatin1(kLegendeLangue));
}

QAction* CommandeListePb(const QMainWindow* fenetre, std::string_view nom) {
    return fenetre->findChild<QAction*>(Nom(nom));
}

QMenu* PopupListePb(const QMainWindow* fenetre) { return fenetre->findChild<QMenu*>(QStringLiteral("PopupListePb")); }

}  // namespace quorvin
