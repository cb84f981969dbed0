// The start-up sequence: each part of the program set up by its own routine,
// in a fixed order that the program and the installation check share.
//
//   1. the window toolkit: the caller's QApplication
//   2. the windows (FenetresProgramme.h)
//   3. the eight shared fonts
//   4. the build's identity: IdentiteProduit, a constant (app/Reglages.h)
//   5. the object core
//   6. paths, language texts and fonts (app/Installation.h)
//   7. the dialog boxes, for the object core's messages
//   8. the expression classes and their built-in operators
//   9. the rule system's window, then the rule system's set-up
//  10. the operator definitions file "operateurs.zud"
//  11. the remaining windows
//  12. the tables: the names of files; values are counted from then on
//  13. the main window, on a new untitled list
//  14. the event loop: the caller's
//
// A step that cannot be carried out shows its message and stops the
// program (app/ArretFatal.h): nothing after it runs.
#pragma once

#include <memory>
#include <string>

namespace quorvin {

class FenetresProgramme;

// Where the program finds its installation, and where it keeps the user's
// own files.
struct Emplacements {
    std::string installation;
    std::string utilisateur;
};

// Steps 3 to 8.
void PreparerNoyauEtFichiers(const Emplacements& emplacements);
// Step 10: a file that cannot be read or holds a wrong definition is fatal.
void ChargerDefinitionsOperateurs();
// Step 12.
void PreparerTables();

// Steps 2 to 13: the program ready and its main window shown. The caller
// keeps the windows until the event loop ends.
std::unique_ptr<FenetresProgramme> DemarrerProgramme(const Emplacements& emplacements);

}  // namespace quorvin
