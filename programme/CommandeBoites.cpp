#include "programme/CommandeBoites.h"

#include "app/Police.h"
#include "app/RepondeurConsole.h"
#include "core/Base.h"
#include "display/RenduBoites.h"
#include "programme/SequenceDemarrage.h"

namespace quorvin {

int DessinerBoitesEnImage(const Emplacements& emplacements, const std::string& texte, const std::string& sortie,
                          std::FILE* erreurs) {
    RepondeurConsole console(erreurs);
    Repondeur* precedent = InstallerRepondeur(&console);
    PreparerNoyauEtFichiers(emplacements);
    PreparerTables();
    InstallerRepondeur(precedent);
    try {
        EcrireImageBoites(texte, PolicesDesEditeurs().tailleFormule, sortie);
    } catch (const erreur_gene& e) {
        std::fprintf(erreurs, "%s\n", TexteTerminal(e.Message()).c_str());
        return 1;
    }
    return 0;
}

}  // namespace quorvin
