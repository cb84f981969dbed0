/*
 * Sets up the engine without a window from the source data's algebra folder and builds the
 * benchmark corpora. LireCorpus groups each line's second tab-separated field under its first,
 * converted to Windows-1252. TextesScolaires builds its combined map once, on its first call.
 */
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
        // With a single tab, tab2 is npos and the typed form runs to the end of the line.
        const std::size_t tab2 = ligne.find('\t', tab1 + 1);
        categories[ligne.substr(0, tab1)].push_back(Utf8VersCp1252(ligne.substr(tab1 + 1, tab2 - tab1 - 1)));
    }
    if (categories.empty()) throw std::runtime_error("empty corpus: " + chemin);
    return categories;
}

namespace {

std::vector<std::string> Systemes() {
    std::vector<std::string> systemes;
    for (int i = 1; i <= 50; ++i) {
        // For i = 1: a = 2, b = 3, c = 1, giving "2x+3y=1 et x-y=1"; 50 passes make 100 systems.
        const std::string a = std::to_string(i % 7 + 1), b = std::to_string(i % 5 + 2), c = std::to_string(i % 9);
        systemes.push_back(a + "x+" + b + "y=" + c + " et x-y=" + std::to_string(i));
        systemes.push_back("x+y+z=" + c + " et " + a + "x-y+" + b + "z=1 et x+2y-z=" + std::to_string(i));
    }
    return systemes;
}

}  // namespace

const std::vector<std::string>& TextesScolaires(const std::string& categorie) {
    static const auto corpus = [] {
        MoteurPret();
        auto c = LireCorpus(QV_BENCH_DONNEES "/expressions_scolaires.txt");
        // std::map::merge leaves a key already present untouched, so a category found in both
        // files keeps the expressions file's list.
        c.merge(LireCorpus(QV_BENCH_DONNEES "/relations_scolaires.txt"));
        c["systeme"] = Systemes();
        return c;
    }();
    // An unknown category throws std::out_of_range.
    return corpus.at(categorie);
}

}  // namespace quorvin
