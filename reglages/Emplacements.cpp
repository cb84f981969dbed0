/*
 * Builds the fixed bilingual messages for a missing file or directory, sets the global directories
 * from the installation and user locations, and chooses which texts files to read.
 * PoserRepertoires must run first, because CheminTextesActifs and ChargerTextesDeSecours build
 * their paths from RepUtilisateur and RepRessources, which it sets.
 */
#include "reglages/Emplacements.h"

#include "core/Cp1252.h"
#include "core/FichiersOctets.h"
#include "reglages/Chemins.h"
#include "reglages/FichierTextes.h"
#include "reglages/FichiersDisque.h"
#include "reglages/Reglages.h"

namespace quorvin {

namespace {

// The French block comes first, then an empty line, then the English block. Each block is the
// heading, CR, the path through TexteDeChemin, CR, and the installation notice.
std::string MessageAbsent(std::string_view absent, std::string_view missing, std::string_view chemin) {
    std::string m(absent);
    m += '\r';
    m += TexteDeChemin(chemin);
    m += "\rL'application n'est pas bien installée\r\r"_cp;
    m += missing;
    m += '\r';
    m += TexteDeChemin(chemin);
    m += "\rThe application is not correctly installed";
    return m;
}

}  // namespace

std::string MessageRepertoireAbsent(std::string_view repertoire) {
    return MessageAbsent("Le répertoire n'existe pas :"_cp, "The directory does not exist:", repertoire);
}

std::string MessageFichierAbsent(std::string_view fichier) {
    return MessageAbsent("Le fichier n'existe pas :"_cp, "The file does not exist:", fichier);
}

void PoserRepertoires(const Emplacements& emplacements) {
    RepApplication = AvecSeparateurs(emplacements.installation);
    RepUtilisateur = AvecSeparateurs(emplacements.utilisateur);
    // These two are derived from RepApplication after it has been set, so they follow the
    // installation path in the form AvecSeparateurs gave it.
    RepRessources = Chemin(RepApplication, "Ressources");
    RepAlgebre = Chemin(RepApplication, "algebre");
}

std::string CheminTextesActifs() {
    // With no user directory, the user's copy is not looked for, and the installation's file is
    // used.
    if (!RepUtilisateur.empty()) {
        std::string copie = Chemin(RepUtilisateur, kTextesActifs);
        if (FichierExiste(copie)) return copie;
    }
    return Chemin(RepRessources, kTextesActifs);
}

void ChargerTextesDeSecours() {
    const std::string anglais = Chemin(RepRessources, "Textes-en.txt");
    // French is used only when the English file is missing. The French path is not checked here;
    // ChargerTextes warns when it cannot be read.
    ChargerTextes(FichierExiste(anglais) ? anglais : Chemin(RepRessources, "Textes-fr.txt"));
}

}  // namespace quorvin
