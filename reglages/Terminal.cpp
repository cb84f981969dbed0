/*
 * Converts a Windows-1252 text to UTF-8 for a terminal, turning CR line ends into LF.
 */
#include "reglages/Terminal.h"

#include "core/Cp1252.h"

namespace quorvin {

std::string TexteTerminal(std::string_view texte) {
    std::string lignes;
    lignes.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '\r') {
            lignes += texte[i];
        } else if (i + 1 >= texte.size() || texte[i + 1] != '\n') {
            lignes += '\n';
        }
    }
    return Cp1252VersUtf8(lignes);
}

}  // namespace quorvin
