// The foot of a small window: a validating button (the default one) and
// "BtnAnnuler", captioned from the texts (TexteBouton), side by side at the
// right end of a row.
#pragma once

class QDialog;

namespace quorvin {

// Adds the two buttons to the window at height `y`, against the right edge
// of a window `largeur` wide; answers the height of the row with its lower
// margin.
int AjouterBoutonsValiderAnnuler(QDialog* fiche, const char* nomValider, int largeur, int y);

}  // namespace quorvin
