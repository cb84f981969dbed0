#include "outils/quorvin-calcul/InstallationCalcul.h"

#include <filesystem>
#include <system_error>

#include "algebra/Algebre.h"
#include "core/Alos.h"
#include "core/Base.h"
#include "core/Noyau.h"
#include "expressions/Exps.h"
#include "expressions/Operateurs.h"

namespace quorvin {

std::string RepertoireDuProgramme() {
    std::error_code erreur;
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", erreur);
    return erreur ? std::string() : programme.parent_path().string();
}

bool PreparerMoteurCalcul(const std::string& racine, std::string& erreur) {
    const std::filesystem::path operateurs = std::filesystem::path(racine) / "algebre" / "operateurs.zud";
    std::error_code absent;
    if (!std::filesystem::is_regular_file(operateurs, absent)) {
        erreur = "no operator definitions at " + operateurs.string() + " (see --root)";
        return false;
    }
    try {
        NiveauxCreationTemporaires permanents(kNiveauxPermanents);
        InitialiserNoyau();
        InitialiserExpressions();
        ChargerOperateurs(operateurs.string());
        InitialiserAlgebre();
    } catch (const erreur_gene& e) {
        erreur = operateurs.string() + " : " + e.Message();
        return false;
    }
    // What the commands make from now on is counted and reclaimed after each.
    niveauxCreation = kNiveauxComptes;
    return true;
}

}  // namespace quorvin
