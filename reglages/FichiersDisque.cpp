/*
 * Answers existence questions through std::filesystem with error codes, so a failing query gives
 * false instead of throwing. Every path goes through CheminFichier first.
 */
#include "reglages/FichiersDisque.h"

#include <filesystem>

#include "core/FichiersOctets.h"

namespace quorvin {

bool FichierExiste(std::string_view chemin) {
    std::error_code erreur;
    const auto etat = std::filesystem::status(CheminFichier(chemin), erreur);
    return std::filesystem::exists(etat) && !std::filesystem::is_directory(etat);
}

bool RepertoireExiste(std::string_view chemin) {
    std::error_code erreur;
    // An empty path is refused before any filesystem call.
    return !chemin.empty() && std::filesystem::is_directory(CheminFichier(chemin), erreur);
}

bool MemeFichier(std::string_view a, std::string_view b) {
    std::error_code erreur;
    return std::filesystem::equivalent(CheminFichier(a), CheminFichier(b), erreur);
}

}  // namespace quorvin
