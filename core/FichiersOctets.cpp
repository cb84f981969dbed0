#include "core/FichiersOctets.h"

#include <fstream>
#include <random>

#include "core/Cp1252.h"

namespace quorvin {

namespace fs = std::filesystem;

namespace {

// A name beside the target that no file holds yet.
fs::path CheminTemporaire(const fs::path& cible) {
    static std::mt19937_64 hasard{std::random_device{}()};
    std::error_code erreur;
    for (;;) {
        fs::path essai = cible;
        essai += ".ecriture-" + std::to_string(hasard());
        if (!fs::exists(essai, erreur)) return essai;
    }
}

bool Ecrire(std::ofstream& flux, std::string_view octets) {
    flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return flux.good();
}

}  // namespace

fs::path CheminFichier(std::string_view nom) {
    const std::string utf8 = Cp1252VersUtf8(nom);
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

LectureOctets LireOctetsFichier(std::string_view nom, std::string& contenu) {
    const fs::path chemin = CheminFichier(nom);
    std::error_code erreur;
    if (!fs::exists(chemin, erreur)) return LectureOctets::absent;
    if (fs::is_directory(chemin, erreur)) return LectureOctets::illisible;
    std::ifstream flux(chemin, std::ios::binary | std::ios::ate);
    const std::streamoff taille = flux ? static_cast<std::streamoff>(flux.tellg()) : -1;
    if (taille < 0) return LectureOctets::illisible;
    contenu.resize(static_cast<std::size_t>(taille));
    flux.seekg(0);
    flux.read(contenu.data(), taille);
    return flux.gcount() == taille ? LectureOctets::lue : LectureOctets::illisible;
}

bool RemplacerFichier(std::string_view nom, std::string_view octets) {
    const fs::path cible = CheminFichier(nom);
    const fs::path temporaire = CheminTemporaire(cible);
    bool ecrit = false;
    {
        std::ofstream flux(temporaire, std::ios::binary | std::ios::trunc);
        ecrit = flux.is_open() && Ecrire(flux, octets);
        flux.close();
        ecrit = ecrit && !flux.fail();
    }
    std::error_code erreur;
    if (ecrit) fs::rename(temporaire, cible, erreur);
    if (!ecrit || erreur) {
        fs::remove(temporaire, erreur);
        return false;
    }
    return true;
}

bool AjouterLigneAuFichier(std::string_view nom, std::string_view ligne) {
    const fs::path chemin = CheminFichier(nom);
    std::error_code erreur;
    if (!fs::is_regular_file(chemin, erreur)) return false;
    bool finDeLigne = true;
    {
        std::ifstream fin(chemin, std::ios::binary | std::ios::ate);
        if (!fin) return false;
        if (fin.tellg() > 0) {
            fin.seekg(-1, std::ios::end);
            finDeLigne = fin.get() == '\n';
        }
    }
    std::ofstream flux(chemin, std::ios::binary | std::ios::app);
    const bool ecrit = flux.is_open() && (finDeLigne || Ecrire(flux, kFinDeLigne)) && Ecrire(flux, ligne) &&
                       Ecrire(flux, kFinDeLigne);
    flux.close();
    return ecrit && !flux.fail();
}

}  // namespace quorvin
