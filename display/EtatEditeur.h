// What the boxes of the editor's layers and glyphs need to know of the
// editor, and what drawing the cursor records for it. The editor sets and
// reads these; there is one set for the process, as there is one active
// editor at a time.
#pragma once

#include <vector>

#include "display/Canevas.h"

namespace quorvin {

class TBoite;

struct EtatEditeur {
    // The work window or the virtual keyboard is the active window: the
    // cursor is drawn only then.
    bool fenetreActive = true;
    // The mouse button is held down for a selection: a click on a bracket
    // or a root sign selects the whole bracketed expression.
    bool selectionSouris = false;
    // Where the cursor was last drawn, and its box (not counted: valid until
    // the cursor layer is made again).
    Point pointCurseur{0, 0};
    TBoite* boiteCurseur = nullptr;
    // The work window's buttons are not drawn while it inhibits them.
    bool boutonsInhibes = false;
    // The width of the work window's banner panel; the banner where the
    // problem's mixed text was rendered (not owned), and the top of each
    // section's strip in it, by section number (-1 for a section without).
    int largeurBanniere = 480;
    const Canevas* banniere = nullptr;
    std::vector<int> hautsBandes;
};

EtatEditeur& LEditeur();

}  // namespace quorvin
