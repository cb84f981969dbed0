/*
 * Implements the notation tests' helpers: a uniquely named temporary folder that lives as long as
 * its object, byte-exact file writing and reading, the writer's quoted text of a value, and the
 * splitting of a message at carriage returns.
 */
#include "tests/core/NotationOutils.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

namespace quorvin::test {

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() {
    std::random_device hasard;
    // Two random draws make a clash between runs unlikely; create_directories throws if the folder
    // cannot be made.
    chemin_ = fs::temp_directory_path() / ("quorvin-notation-" + std::to_string(hasard()) + std::to_string(hasard()));
    fs::create_directories(chemin_);
}

DossierTemporaire::~DossierTemporaire() {
    std::error_code erreur;
    // The error_code form keeps the destructor from throwing; a folder that cannot be removed is
    // left behind.
    fs::remove_all(chemin_, erreur);
}

std::string DossierTemporaire::Fichier(std::string_view nom) const { return (chemin_ / nom).string(); }

std::vector<std::string> DossierTemporaire::Contenu() const {
    std::vector<std::string> noms;
    for (const auto& element : fs::directory_iterator(chemin_)) noms.push_back(element.path().filename().string());
    // Directory order is not specified, so the names are sorted before they are compared.
    std::sort(noms.begin(), noms.end());
    return noms;
}

void EcrireOctets(const std::string& fichier, std::string_view octets) {
    // Binary mode writes the bytes without newline translation, and trunc drops any earlier
    // content.
    std::ofstream flux(fichier, std::ios::binary | std::ios::trunc);
    flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

std::string LireOctets(const std::string& fichier) {
    std::ifstream flux(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

std::string TexteEcrit(const Alo* x) {
    std::string texte;
    AjouterTexte(x, 1, texte);
    return texte;
}

std::vector<std::string> Lignes(const std::string& message) {
    // Starting with one empty line means "" gives one empty line, and a final "\r" ends the result
    // with an empty line.
    std::vector<std::string> lignes(1);
    for (char c : message) {
        if (c == '\r') lignes.emplace_back();
        else lignes.back() += c;
    }
    return lignes;
}

}  // namespace quorvin::test
