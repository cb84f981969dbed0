// What the windows add to the path operations (reglages/Chemins.h): making
// a directory, with its message when it cannot be made, and the save dialog.
#pragma once

#include <string>
#include <string_view>

#include "reglages/Chemins.h"

namespace quorvin {

// True when the directory exists or could be created; otherwise the text of
// "pas_creation_rep" + " : " + path in an information box, and false.
bool CreerRepertoire(std::string_view repertoire);

// The save dialog: on OK, `nom` is the chosen path, `repertoire` its
// directory, and the answer true; on Annuler `nom` becomes empty.
bool DialogueEnregistrer(std::string_view titre, std::string& repertoire, std::string_view filtre, std::string& nom,
                         std::string_view extension);

}  // namespace quorvin
