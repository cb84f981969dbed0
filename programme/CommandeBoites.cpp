#include "programme/CommandeBoites.h"

#include "display/Affichage.h"
#include "display/RenduBoites.h"
#include "programme/CommandeSansFenetre.h"
#include "reglages/PolicesNommees.h"

namespace quorvin {

int DessinerBoitesEnImage(const Emplacements& emplacements, const std::string& texte, const std::string& sortie,
                          std::FILE* erreurs) {
    ReglagesPolices polices;
    // The display's tables, with the editors' fonts that the texts name,
    // before the knowledge project is read, as at the program's start-up.
    const auto affichage = [&polices](EtapeMoteur etape) {
        if (etape != EtapeMoteur::connaissances) return;
        const PolicesNommees nommees = PolicesDesTextes();
        polices = {nommees.math, nommees.tailleMathEtapes, nommees.interface, nommees.tailleTexte};
        PreparerAffichage(polices);
    };
    return ExecuterSansFenetre(
        emplacements, erreurs,
        [&] {
            EcrireImageBoites(texte, polices.tailleFormule, sortie);
            return 0;
        },
        affichage);
}

}  // namespace quorvin
