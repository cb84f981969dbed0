// The program's windows, created once by the start-up in its order and kept
// until the end, hidden until something shows them.
//
// The problem list window `TFicheListePb` is the main window and owns every
// other one (each a window of its own), so that they all end with it. The
// windows filled by other parts of the program exist here as named, empty
// windows: "FicheZevu", "FichePrincipale", "FicheFichiers",
// "FicheParametresQUORVIN", "FicheEditeur", "FicheMagneto",
// "FicheCalculette", "FicheDialMixteBMP", "FicheTrace". The reasoning window
// "FicheZUD" (app/FicheZUD.h) is reached from the problem list window's
// menu only when the developers' commands are on.
//
// The message, input, pick-list, language and font windows are not among
// them: each is built for the request that shows it (app/Dialogues.h).
#pragma once

#include <memory>

namespace quorvin {

class FicheListePb;
class FicheZUD;

class FenetresProgramme {
public:
    // The problem list window (its layout only), then the work window, the
    // frame window, the files window, the preferences window, the problem
    // editor and the replay recorder, in this order.
    FenetresProgramme();
    ~FenetresProgramme();
    FenetresProgramme(const FenetresProgramme&) = delete;
    FenetresProgramme& operator=(const FenetresProgramme&) = delete;

    // The rule system's window.
    void CreerFicheZUD();
    // The virtual keyboard, the mixed text window and the trace window.
    void CreerFenetresRestantes();
    // Shows the problem list window's entry that opens the reasoning window.
    void MontrerCommandesDeveloppeur();

    FicheListePb& ListePb() { return *listePb_; }
    FicheZUD& ZUD() { return *zud_; }

private:
    std::unique_ptr<FicheListePb> listePb_;
    FicheZUD* zud_ = nullptr;
};

}  // namespace quorvin
