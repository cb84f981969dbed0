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

std::string RepertoireDuProgramme() {
    std::error_code erreur;
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", erreur);
    return erreur ? std::string() : programme.parent_path().string();
}

namespace {

// The installation's language texts, as the editor reads them (the texts
// of the chosen language over the fallback ones), so that diagnostics and
// reasons read as in the editor; without them, keys stand for their texts.
void ChargerTextesInstallation(const std::string& racine) {
    PoserRepertoires({racine, racine});
    if (!RepertoireExiste(RepRessources)) return;
    InstallerTextesDansLeNoyau();
    ChargerTextesDeSecours();
    const std::string actifs = Chemin(RepRessources, kTextesActifs);
    if (FichierExiste(actifs)) ChargerTextes(actifs);
}

}  // namespace

bool PreparerMoteurCalcul(const std::string& racine, std::string& erreur) {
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
        ChargerTextesInstallation(racine);
    } catch (const erreur_gene& e) {
        erreur = operateurs.string() + " : " + e.Message();
        return false;
    }
    return true;
}

}  // namespace quorvin
