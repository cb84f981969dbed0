#include "outils/quorvin-calcul/InstallationCalcul.h"

#include <filesystem>
#include <system_error>

#include <fstream>
#include <iterator>

#include "core/Base.h"
#include "engine/PreparationMoteur.h"
#include "reglages/FichierTextes.h"
#include "reglages/Textes.h"

namespace quorvin {

namespace {

// Reads a texts file into the program's table; false when it cannot be
// read (`absent`) or is not a texts file.
bool LireFichierTextes(const std::filesystem::path& fichier, bool& absent) {
    std::ifstream flux(fichier, std::ios::binary);
    absent = !flux;
    if (absent) return false;
    const std::string contenu((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
    return LireTextes(contenu, TextesLangue());
}

// The texts of the language over those of the English file, as the editor
// shows them (a key missing from the chosen file keeps the English text),
// then lets the engine read them.
bool ChargerTextesCalcul(const std::filesystem::path& racine, const std::string& langue, std::string& erreur) {
    const std::filesystem::path ressources = racine / "Ressources";
    bool absent = false;
    const bool secours = LireFichierTextes(ressources / "Textes-en.txt", absent);
    const std::filesystem::path fichier = ressources / (langue.empty() ? "Textes.txt" : "Textes-" + langue + ".txt");
    if (!LireFichierTextes(fichier, absent)) {
        if (absent && langue.empty()) {
            if (secours) InstallerTextesDansLeNoyau();
            return true;
        }
        erreur = absent ? "no texts for the language " + langue + " at " + fichier.string()
                        : fichier.string() + " is not a texts file";
        return false;
    }
    TextesLangue().ActualiserLangue();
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
