#include "programme/CommandeBoites.h"

#include "display/Affichage.h"
#include "display/RenduBoites.h"
#include "display/RenduFormules.h"
#include "programme/CommandeSansFenetre.h"
#include "reglages/PolicesNommees.h"

namespace quorvin {

namespace {

// Runs `dessiner` with the editors' fonts, after the start-up without
// windows; 0, or 1 with the message on `erreurs`.
template <class Dessin>
int DessinerSansFenetre(const Emplacements& emplacements, std::FILE* erreurs, Dessin dessiner) {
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
            dessiner(polices);
            return 0;
        },
        affichage);
}

}  // namespace

int DessinerBoitesEnImage(const Emplacements& emplacements, const std::string& texte, const std::string& sortie,
                          std::FILE* erreurs) {
    return DessinerSansFenetre(emplacements, erreurs, [&](const ReglagesPolices& polices) {
        EcrireImageBoites(texte, polices.tailleFormule, sortie);
    });
}

int DessinerFormuleEnImage(const Emplacements& emplacements, const std::string& texte, int taille, bool echange,
                           const std::string& sortie, std::FILE* erreurs) {
    return DessinerSansFenetre(emplacements, erreurs, [&](const ReglagesPolices& polices) {
        EcrireImageFormule(texte, taille > 0 ? taille : polices.tailleFormule, echange, sortie);
    });
}

}  // namespace quorvin
