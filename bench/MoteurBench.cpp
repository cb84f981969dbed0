#include "bench/MoteurBench.h"

#include <fstream>
#include <stdexcept>

#include "core/Cp1252.h"
#include "engine/PreparationMoteur.h"

namespace quorvin {

void MoteurPret() { PreparerMoteurSansFenetre(QV_DONNEES_SOURCE "/algebre"); }

std::map<std::string, std::vector<std::string>> LireCorpus(const std::string& chemin) {
    std::map<std::string, std::vector<std::string>> categories;
    std::ifstream fichier(chemin);
    for (std::string ligne; std::getline(fichier, ligne);) {
        const std::size_t tab1 = ligne.find('\t');
        const std::size_t tab2 = ligne.find('\t', tab1 + 1);
        categories[ligne.substr(0, tab1)].push_back(Utf8VersCp1252(ligne.substr(tab1 + 1, tab2 - tab1 - 1)));
    }
    if (categories.empty()) throw std::runtime_error("empty corpus: " + chemin);
    return categories;
}

}  // namespace quorvin
