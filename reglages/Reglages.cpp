/*
 * Copies the file naming settings from the language texts, so it must run after they are loaded.
 */
#include "reglages/Reglages.h"

#include "reglages/Textes.h"

namespace quorvin {

void LireNomsDeFichiers() {
    NomSansTitre = TexteDeCle("SansNom");
    // Extensions use TexteDeCleOuVide, so a missing key gives an empty extension, not "_key_".
    ExtensionExo = TexteDeCleOuVide("@ExtensionExo");
    FeuilleExo = TexteDeCle("FeuilleExo");
    ExtensionSce = TexteDeCleOuVide("@ExtensionSce");
    FeuilleSce = TexteDeCle("FeuilleSce");
    ExtensionZud = TexteDeCleOuVide("@ExtensionZud");
    FeuilleZud = TexteDeCle("FeuilleZud");
}

}  // namespace quorvin
