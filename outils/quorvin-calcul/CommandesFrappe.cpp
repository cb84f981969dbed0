// taper EXPR COMMAND...: a formula edited by the editor's commands, as its
// keys run them, without a window.
#include "core/Base.h"
#include "edition/CommandesEdition.h"
#include "outils/quorvin-calcul/CommandesCalcul.h"

namespace quorvin {

// One field per command, named by it: the state after it, or "refus: " and
// the message of a command that cannot apply, the state then kept. The
// formula is always read in the typed form, the cursor mark being part of it.
ResultatCommande CommandeTaper(const ContexteCommande&, std::span<const std::string> arguments) {
    EtatEdition etat = EtatInitial(arguments[0]);
    ResultatCommande resultat;
    for (const std::string& commande : arguments.subspan(1)) {
        try {
            etat = AppliquerCommande(etat, commande);
            resultat.push_back({commande, TexteEtat(etat)});
        } catch (const erreur_gene& e) {
            resultat.push_back({commande, "refus: " + e.Message()});
        }
    }
    return resultat;
}

}  // namespace quorvin
