#include "programme/CommandeBoites.h"

#include "app/Police.h"
#include "display/RenduBoites.h"
#include "programme/CommandeSansFenetre.h"

namespace quorvin {

int DessinerBoitesEnImage(const Emplacements& emplacements, const std::string& texte, const std::string& sortie,
                          std::FILE* erreurs) {
    return ExecuterSansFenetre(emplacements, erreurs, [&] {
        EcrireImageBoites(texte, PolicesDesEditeurs().tailleFormule, sortie);
        return 0;
    });
}

}  // namespace quorvin
