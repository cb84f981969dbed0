#include "outils/quorvin-calcul/InstallationCalcul.h"

#include <filesystem>
#include <system_error>

#include "core/Base.h"
#include "engine/PreparationMoteur.h"

namespace quorvin {

std::string RepertoireDuProgramme() {
    std::error_code erreur;
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", erreur);
    return erreur ? std::string() : programme.parent_path().string();
}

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
    } catch (const erreur_gene& e) {
        erreur = operateurs.string() + " : " + e.Message();
        return false;
    }
    return true;
}

}  // namespace quorvin
