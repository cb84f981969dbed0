// The shared fonts: mathematics for the worksheet steps and for messages,
// running text, the interface, and working copies of them that drawing code
// may change.
//
// Fonts named by the texts that this machine lacks ("Times New Roman",
// "MS Sans Serif", "Comic Sans MS", "Arial" …) are drawn with an installed
// metric-compatible free family instead (Liberation, then DejaVu): the
// substitutions are installed with the fonts.
#pragma once

#include <QFont>
#include <QStringList>
#include <string_view>

#include "display/PolicesAffichage.h"

class QWidget;

namespace quorvin {

struct PolicesPartagees {
    QFont mathEtapes;         // PoliceMathEtapes
    QFont mathMessages;       // PoliceMathMessages
    QFont mathMessagesCopie;  // for the mixed texts
    QFont mathEtapesCopie;    // for the 2-D editors
    QFont texte;              // PoliceTexte
    QFont texteCopie1;
    QFont texteCopie2;
    QFont interface;  // PoliceInterface
    int charset = 1;  // of the language, for the text and interface fonts
};

PolicesPartagees& Polices();

// Installs the substitutions, then sets the fonts from the language texts:
// the interface font from "@nom_police" ("ms sans serif" when blank) and
// "@taille_police" (8 when it is not a positive whole number), the text font
// in the same family at 10 points, the mathematics fonts from "@NomFonteAlg"
// ("Times New Roman" when blank) at 18 and 12 points; each copy equal to its
// font.
void InitialiserPolices();

// The installed families that stand for the families this machine may lack.
void InstallerSubstitutionsPolices();

// The monospaced font of input fields: "Courier New" at the text font's
// size, drawn with its installed substitute, whatever other fixed fonts the
// machine has.
QFont PoliceSaisie();

// The interface font becomes the application's, so that the windows made
// from then on (Qt's own dialogs too) start from it, whatever the windows
// before it used.
void AppliquerPoliceInterfacePartout();
// After a change of language: the interface font and the language's
// charset from the texts now loaded (the other fonts kept), then the
// application's font as above.
void ReprendrePoliceInterface();
// The window's own font and that of its labels, buttons, check boxes, group
// boxes, radio buttons, menus and item views with their headers take the
// family and size of the interface font.
void AppliquerPoliceInterface(QWidget* fenetre);

// The leading digits of a typed size (after spaces), 18 when there are none,
// kept within 7 … 36.
int TailleLimitee(std::string_view texte);

// The entry of `familles` that shows `famille`: the same name (any case),
// else its first installed substitute, else the first entry; -1 when the
// list is empty.
int FamilleEcran(const QString& famille, const QStringList& familles);

// What the display draws formulas with: the 2-D editors' mathematics font
// and the text font.
ReglagesPolices PolicesDesEditeurs();

// Shows the font window; on OK the shared fonts take the chosen ones and the
// display draws with them. True on OK.
bool ChoisirPolices();

}  // namespace quorvin
