// The command that draws boxes without a window, so that their layout can
// be looked at before expressions are converted:
//
//   quorvin-editeur --render-boites TEXT OUT
//
// runs the start-up without windows (CommandeSansFenetre.h) with every message
// written to `erreurs`, then draws the box tree written in TEXT (the
// notation of display/NotationBoites.h) to the PNG image OUT, at the
// editors' formula size. A text that is not the notation, or an image that
// cannot be written, gives its message on `erreurs` and the answer 1, OUT
// left as it was; otherwise 0.
#pragma once

#include <cstdio>
#include <string>

namespace quorvin {

struct Emplacements;

// quorvin-editeur --render EXPR OUT [--taille POINTS] [--echange]: the same
// for a formula typed in the linear form (the interchange form with
// --echange), at POINTS or at the editors' formula size when 0, cropped to
// its ink (display/RenduFormules.h).
int DessinerFormuleEnImage(const Emplacements& emplacements, const std::string& texte, int taille, bool echange,
                           const std::string& sortie, std::FILE* erreurs);

int DessinerBoitesEnImage(const Emplacements& emplacements, const std::string& texte, const std::string& sortie,
                          std::FILE* erreurs);

}  // namespace quorvin
