// Captioning a window from the language texts, by the object names of its
// components: a label "lTitre" shows the text of "lTitre" or else "Titre", a
// button "BtnAppliquer" that of "BtnAppliquer", "Appliquer" or
// "boutonAppliquer"'s rest, a menu item "MenuFichier" that of "MenuFichier"
// or "Fichier" (TexteComposant and TexteBouton, Textes.h).
#pragma once

class QWidget;

namespace quorvin {

// Labels ("l"), buttons, check boxes ("cb"), group boxes ("gb"), radio
// groups ("rg"), tab pages ("ts") and radio buttons ("rb"); components
// without a name keep their caption.
void TraduireComposants(QWidget* fenetre);

// Every menu item of the window, popup items included: an item named
// "…Menupp…X" shares the text of "MenuX". Then, unless the text of
// "@AvecCarCommande" is "n", the accelerators of every main menu
// (Accelerateurs.h).
void TraduireMenus(QWidget* fenetre);

}  // namespace quorvin
