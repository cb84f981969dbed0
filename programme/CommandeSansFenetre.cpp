#include "programme/CommandeSansFenetre.h"

#include "app/RepondeurConsole.h"
#include "programme/SequenceDemarrage.h"

namespace quorvin {

int RefuserCommande(std::FILE* erreurs, const std::string& message) {
    std::fprintf(erreurs, "%s\n", TexteTerminal(message).c_str());
    return kEchecCommande;
}

void PreparerSansFenetre(const Emplacements& emplacements, std::FILE* erreurs) {
    RepondeurConsole console(erreurs);
    Repondeur* precedent = InstallerRepondeur(&console);
    PreparerProgramme(emplacements, nullptr);
    InstallerRepondeur(precedent);
}

}  // namespace quorvin
