/*
 * Captions a window's named components and menu items from the language texts, looked up by each
 * object's name. TraduireComposants walks every descendant widget, skips the toolkit's internal
 * ones, and picks the text key's suffix from the widget's kind. TraduireMenus first captions the
 * items of the menu bars and menus this window owns, since Proprietaire climbs past menus to their
 * window. Unless "@AvecCarCommande" turns it off, it then flattens each bar's item tree into
 * ElementMenu entries. Each entry's indice points into a parallel vector of actions, so the
 * accelerator captions can be written back.
 */
#include "app/Traduction.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

#include "app/Accelerateurs.h"
#include "app/Codec.h"
#include "reglages/Textes.h"
#include "core/Cp1252.h"
#include "core/TexteUtil.h"

namespace quorvin {

namespace {

std::string Nom(const QObject* objet) { return DepuisQString(objet->objectName()); }

// The toolkit's own parts (scroll buttons of tab bars, "qt_" names) are not
// the window's components.
bool EstComposant(const QWidget* w) {
    // A widget counts only when it has a name, that name lacks the "qt_" prefix, and its parent is
    // not a QTabBar.
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) &&
           qobject_cast<const QTabBar*>(w->parentWidget()) == nullptr;
}

std::string TexteDuBouton(const QAbstractButton* bouton, const std::string& nom) {
    // Radio buttons and check boxes are also QAbstractButtons, so they are tested first; push and
    // tool buttons fall through to TexteBouton.
    if (qobject_cast<const QRadioButton*>(bouton) != nullptr) return TexteComposant(nom, "rb");
    if (qobject_cast<const QCheckBox*>(bouton) != nullptr) return TexteComposant(nom, "cb");
    return TexteBouton(nom);
}

void Traduire(QWidget* w) {
    const std::string nom = Nom(w);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(VersQString(TexteComposant(nom, "l")));
    } else if (auto* bouton = qobject_cast<QAbstractButton*>(w)) {
        bouton->setText(VersQString(TexteDuBouton(bouton, nom)));
    } else if (auto* groupe = qobject_cast<QGroupBox*>(w)) {
        // A group box whose name passes CommencePar for "rg" is a radio group and takes the "rg"
        // text; any other takes the "gb" text.
        groupe->setTitle(VersQString(TexteComposant(nom, CommencePar("rg", nom, 1) ? "rg" : "gb")));
    } else if (auto* onglets = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < onglets->count(); ++i) {
            const QWidget* page = onglets->widget(i);
            // Each tab's text comes from its page's name, not the tab widget's; a page without a
            // name keeps its tab text.
            if (!page->objectName().isEmpty()) onglets->setTabText(i, VersQString(TexteComposant(Nom(page), "ts")));
        }
    }
}

// The window a menu or a menu bar belongs to: that of the widget it hangs
// from. The windows a window owns (its children) keep their own menus.
const QWidget* Proprietaire(const QWidget* w) {
    // A menu hanging from a menu bar in window W resolves to W. A menu inside a child dialog
    // resolves to that dialog, so TraduireMenus on W leaves it alone.
    while (w != nullptr && (qobject_cast<const QMenu*>(w) != nullptr || qobject_cast<const QMenuBar*>(w) != nullptr))
        w = w->parentWidget();
    return w != nullptr ? w->window() : nullptr;
}

// The name an item takes its text from: a submenu's is its menu's.
std::string NomElement(const QAction* action) {
    const QMenu* sousMenu = action->menu();
    // The cast gives both branches of the conditional one type.
    std::string nom = Nom(sousMenu != nullptr ? static_cast<const QObject*>(sousMenu) : action);
    const std::size_t pp = nom.find("Menupp");
    // For example, "actMenuppCopier" becomes "MenuCopier"; the 6 skips the letters of "Menupp",
    // and only the first occurrence counts.
    if (pp != std::string::npos) nom = "Menu" + nom.substr(pp + 6);
    return nom;
}

void LegenderElements(const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        const std::string nom = NomElement(action);
        // An action without a name keeps its current text.
        if (!nom.empty()) action->setText(VersQString(TexteComposant(nom, "menu")));
    }
}

std::vector<ElementMenu> Elements(const QList<QAction*>& actions, std::vector<QAction*>& cibles) {
    std::vector<ElementMenu> elements;
    for (QAction* action : actions) {
        // Separators are passed as "-", and the "MenuFenetre" item is flagged toujours.
        ElementMenu e{.legende = action->isSeparator() ? "-" : DepuisQString(action->text()),
                      .visible = action->isVisible(),
                      .toujours = NomElement(action) == "MenuFenetre",
                      .indice = cibles.size()};
        cibles.push_back(action);
        if (const QMenu* sousMenu = action->menu()) e.sousMenu = Elements(sousMenu->actions(), cibles);
        elements.push_back(std::move(e));
    }
    return elements;
}

}  // namespace

void TraduireComposants(QWidget* fenetre) {
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (EstComposant(w)) Traduire(w);
}

void TraduireMenus(QWidget* fenetre) {
    QList<QMenuBar*> barres = fenetre->findChildren<QMenuBar*>();
    // Keeps only the bars whose window is this one, so a child window's bars keep their own
    // captions.
    barres.removeIf([fenetre](const QMenuBar* barre) { return Proprietaire(barre) != fenetre; });
    for (const QMenuBar* barre : barres) LegenderElements(barre->actions());
    for (const QMenu* menu : fenetre->findChildren<QMenu*>())
        if (Proprietaire(menu) == fenetre) LegenderElements(menu->actions());
    // The comparison is made on the lowercased text, so "N" also turns the accelerators off.
    if (EnMinuscules(TexteDeCleOuVide("@AvecCarCommande")) == "n") return;
    for (const QMenuBar* barre : barres) {
        std::vector<QAction*> cibles;
        const std::vector<ElementMenu> elements = Elements(barre->actions(), cibles);
        // This runs after the captioning above because Elements reads the texts just set.
        for (const LegendeAttribuee& l : AttribuerAccelerateurs(elements))
            cibles[l.indice]->setText(VersQString(l.legende));
    }
}

}  // namespace quorvin
