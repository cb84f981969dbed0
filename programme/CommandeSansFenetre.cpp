/*
 * Prints a refusal in the terminal's encoding with a line end and answers kEchecCommande.
 */
#include "programme/CommandeSansFenetre.h"

#include "reglages/Terminal.h"

namespace quorvin {

int RefuserCommande(std::FILE* erreurs, const std::string& message) {
    std::fprintf(erreurs, "%s\n", TexteTerminal(message).c_str());
    return kEchecCommande;
}

}  // namespace quorvin
