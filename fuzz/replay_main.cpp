// Feeds saved inputs to a fuzz target, so that the ordinary test run replays its corpus.
// Usage: <target>_replay PATH...  (each PATH is an input file or a folder of inputs)

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The input files named by the arguments, folders expanded to their files, in a stable order.
std::vector<fs::path> entrees(int argc, char** argv)
{
    std::vector<fs::path> fichiers;
    for (int i = 1; i < argc; ++i) {
        const fs::path chemin = argv[i];
        if (!fs::is_directory(chemin)) {
            fichiers.push_back(chemin);
            continue;
        }
        std::vector<fs::path> dossier;
        for (const auto& element : fs::directory_iterator(chemin)) {
            if (element.is_regular_file()) {
                dossier.push_back(element.path());
            }
        }
        std::sort(dossier.begin(), dossier.end());
        fichiers.insert(fichiers.end(), dossier.begin(), dossier.end());
    }
    return fichiers;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " PATH...\n";
        return 2;
    }
    const std::vector<fs::path> fichiers = entrees(argc, argv);
    for (const fs::path& fichier : fichiers) {
        std::ifstream flux(fichier, std::ios::binary);
        if (!flux) {
            std::cerr << "cannot read " << fichier.string() << '\n';
            return 1;
        }
        // Announced first, so that a crash report names its input.
        std::cout << "replaying " << fichier.string() << std::endl;
        const std::string contenu{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(contenu.data()), contenu.size());
    }
    std::cout << fichiers.size() << " inputs replayed\n";
    return 0;
}
