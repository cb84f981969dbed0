// The start-up sequence: the engine's steps (engine/PreparationMoteur.h) in
// their order, with the program's own steps between them, in one order that
// the program, the window-free commands and the installation check share.
//
//   1. the window toolkit: the caller's QApplication
//   2. the windows (FenetresProgramme.h)
//   3. the eight shared fonts
//   4. the build's identity: IdentiteProduit, a constant (app/Reglages.h)
//   5. engine: the object core; then the program's fatal stop
//   6. the dialog boxes, for the messages of the engine and of the texts
//      files
//   7. paths, language texts and fonts (app/Installation.h)
//   8. engine: the expression classes and their built-in operators, the
//      algebra's services
//   9. the rule system's window, then engine: the rule system; the display
//      texts of its levels join the language texts
//  10. engine: the operator definitions file "operateurs.zud"
//  11. the remaining windows
//  12. the display's tables (its scratch bitmap, glyph metrics and preset
//      blanks, with the editors' fonts), the names of files; engine: the
//      installation's knowledge project "calculs_user.psi" (missing or with
//      any problem: fatal); values are counted from then on; the check that
//      every service of the engine is installed
//  13. the program's icon (app/IconeProgramme.h), then the main window, on a
//      new untitled list
//  14. the event loop: the caller's
//
// A step that cannot be carried out shows its message and stops the
// program (app/ArretFatal.h): nothing after it runs.
#pragma once

#include <memory>
#include <string>

#include "reglages/Emplacements.h"

namespace quorvin {

class FenetresProgramme;

// Steps 3 to 12; `fenetres` makes the windows of steps 9 and 11, none
// without windows (null).
void PreparerProgramme(const Emplacements& emplacements, FenetresProgramme* fenetres);

// Steps 2 to 13: the program ready and its main window shown. The caller
// keeps the windows until the event loop ends.
std::unique_ptr<FenetresProgramme> DemarrerProgramme(const Emplacements& emplacements);

}  // namespace quorvin
