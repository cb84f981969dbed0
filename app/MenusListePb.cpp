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

struct CommandeMenu {
    std::string_view menu;
    std::string_view nom;  // kSeparateurMenu for a separator
    std::string_view raccourci{};
    bool ouvreFenetre = false;
    bool cachee = false;
};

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
    {"MenuFichier", kSeparateurMenu},
    {"MenuFichier", "MenuQuitter", "Ctrl+Q"},
    {"MenuEdition", "MenuCouper", "Ctrl+X"},
    {"MenuEdition", "MenuCopier", "Ctrl+C"},
    {"MenuEdition", "MenuColler", "Ctrl+V"},
    {"MenuEdition", "MenuSupprimer"},
    {"MenuEdition", kSeparateurMenu},
    {"MenuEdition", "MenuModifier", {}, true},
    {"MenuEdition", "MenuNouvelExercice", {}, true},
    {"MenuEdition", "MenuNouveauProbleme", {}, true},
    {"MenuVerification", "MenuVerifierTout"},
    {"MenuVerification", "MenuVisualiserTout"},
    {"MenuVerification", "MenuVisualiser", {}, true, true},
    {"MenuAide", "SousMenuAideHTML"},
    {"MenuAide", "SousMenuAidePDF", "F1"},
};

QString Nom(std::string_view nom) { return QString::fromLatin1(nom.data(), static_cast<qsizetype>(nom.size())); }

}  // namespace

void ConstruireMenusListePb(QMainWindow* fenetre) {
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
        action->setShortcut(QKeySequence(Nom(c.raccourci)));
        action->setVisible(!c.cachee);
        action->setEnabled(false);
    }
}

void LegenderMenusListePb(QMainWindow* fenetre) {
    TraduireMenus(fenetre);
    for (const CommandeMenu& c : kCommandes)
        if (c.ouvreFenetre) {
            QAction* action = CommandeListePb(fenetre, c.nom);
            action->setText(action->text() + QStringLiteral("..."));
        }
    CommandeListePb(fenetre, kCommandeLangue)->setText(QString::fromLatin1(kLegendeLangue));
}

QAction* CommandeListePb(const QMainWindow* fenetre, std::string_view nom) {
    return fenetre->findChild<QAction*>(Nom(nom));
}

}  // namespace quorvin
