#include "outils/quorvin-calcul/InstallationCalcul.h"

#include <filesystem>
#include <system_error>

#include "core/Base.h"
#include "engine/PreparationMoteur.h"
#include "reglages/Chemins.h"
#include "reglages/Emplacements.h"
#include "reglages/FichierTextes.h"
#include "reglages/FichiersDisque.h"
#include "reglages/Reglages.h"
#include "reglages/Textes.h"

namespace quorvin {

namespace {

// The texts of the language over the stand-in texts, as the editor shows
// them (a key missing from the chosen file keeps the stand-in's text), then
// lets the engine read them. Without a language, the installation's
// default texts; none there leaves the stand-in's.
bool ChargerTextesCalcul(const std::string& racine, const std::string& langue, std::string& erreur) {
    PoserRepertoires({racine, std::string()});
    ChargerTextesDeSecours();
    const std::string fichier = langue.empty() ? CheminTextesActifs() : Chemin(RepRessources, "Textes-" + langue + ".txt");
    if (!FichierExiste(fichier)) {
        if (langue.empty()) {
            InstallerTextesDansLeNoyau();
            return true;
        }
        erreur = "no texts for the language " + langue + " at " + fichier;
        return false;
    }
    if (!ChargerTextes(fichier)) {
        erreur = fichier + " is not a texts file";
        return false;
    }
    InstallerTextesDansLeNoyau();
    return true;
}

}  // namespace

std::string RepertoireDuProgramme() {
    std::error_code erreur;
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", erreur);
    return erreur ? std::string() : programme.parent_path().string();
}

bool PreparerMoteurCalcul(const std::string& racine, const std::string& langue, std::string& erreur) {
    const std::filesystem::path algebre = std::filesystem::path(racine) / "algebre";
    const std::filesystem::path operateurs = algebre / "operateurs.zud";
    std::error_code absent;
    if (!std::filesystem::is_regular_file(operateurs, absent)) {
        erreur = "no operator definitions at " + operateurs.string() + " (see --root)";
        return false;
    }
    try {
        InstallerServicesSansFenetre();
        PreparerMoteur(algebre.string());
    } catch (const erreur_gene& e) {
        erreur = operateurs.string() + " : " + e.Message();
        return false;
    }
    return ChargerTextesCalcul(racine, langue, erreur);
}

}  // namespace quorvin
