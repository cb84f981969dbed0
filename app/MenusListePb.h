// The menu bar of the problem list window: one table of its commands, in
// menu order, with their shortcuts; the captions come from the texts named
// like the items (Traduction.h).
#pragma once

#include <string_view>

class QAction;
class QMainWindow;
class QMenu;

namespace quorvin {

// Builds the menus and their items, named like the commands, every item
// disabled: the window enables those it carries out. Hidden items
// ("MenuImprimerListe", "MenuVisualiser", and "MenuZUD", which the
// developers' commands show) are built hidden. The grid's
// popup menu mirrors the edit commands ("MenuCouper" by "MenuppCouper" …):
// its items follow their state and trigger them.
void ConstruireMenusListePb(QMainWindow* fenetre);

// Captions every menu and item from the texts, with their accelerators;
// then "..." after the commands that open a window and "Language - Langue"
// on the language command, whatever the language.
void LegenderMenusListePb(QMainWindow* fenetre);

// The item named `nom`; null when there is none.
QAction* CommandeListePb(const QMainWindow* fenetre, std::string_view nom);

// The grid's popup menu.
QMenu* PopupListePb(const QMainWindow* fenetre);

}  // namespace quorvin
