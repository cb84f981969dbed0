// Loading knowledge: the installation's project, and a generated project of
// 2,000 objects (20 classes, 40 property descriptors) of which 1,000 carry a
// formula; saving the generated base.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench/MoteurBench.h"
#include "core/SymbolesPredefinis.h"
#include "rules/XSIM.h"

namespace {

using namespace quorvin;

// This total includes the 20 classes and 40 descriptors, so 1,940 instances are written.
constexpr int kObjets = 2000;
constexpr int kClasses = 20;
constexpr int kProprietes = 40;

const std::string& Dossier() {
    // mkdtemp rewrites the XXXXXX in place, hence data(). The folder is made once, and failure
    // throws.
    static const std::string dossier = [] {
        std::string modele = (std::filesystem::temp_directory_path() / "bench_connaissances.XXXXXX").string();
        if (mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp");
        return modele;
    }();
    return dossier;
}

// The generated project: the descriptors and classes in one file, the
// instances spread over four, every other one with a formula.
std::string ProjetGenere() {
    const std::string& d = Dossier();
    // The temporary stream is closed at the end of the statement. Every file uses CRLF line ends.
    std::ofstream(d + "/genere.psi", std::ios::binary)
        << "ProjetZud\r\n(Fichiers classes.zud i0.zud i1.zud i2.zud i3.zud)\r\n";
    std::ofstream classes(d + "/classes.zud", std::ios::binary);
    for (int p = 0; p < kProprietes; ++p)
        classes << "{[nom prop" << p << "] [sorteDe propriete] [enregistrable vrai]}\r\n";
    for (int c = 0; c < kClasses; ++c)
        classes << "{[nom classe" << c << "] [sorteDe connaissance] [com \"classe " << c << "\"]}\r\n";
    int formules = 0;
    for (int f = 0; f < 4; ++f) {
        std::ofstream instances(d + "/i" + std::to_string(f) + ".zud", std::ios::binary);
        // Instances go round-robin: file f holds the i with i mod 4 = f, so i0.zud gets 0, 4, 8
        // and so on.
        for (int i = f; i < kObjets - kClasses - kProprietes; i += 4) {
            instances << "{[nom objet" << i << "] [sorteDe classe" << i % kClasses << "]\r\n [prop" << i % kProprietes
                      << " (a " << i << " \"texte\")] [prop" << (i + 1) % kProprietes << " valeur" << i << "]";
            // Because && short-circuits, the counter only advances for even i. For i = 10 the
            // formula is "prop12 <<10x^2-5x+0=0>>".
            if (i % 2 == 0 && formules++ < 1000)
                instances << "\r\n [prop" << (i + 2) % kProprietes << " <<" << i << "x^2-" << i % 7 + 2 << "x+" << i % 5
                          << "=0>>]";
            instances << "}\r\n";
        }
    }
    return d + "/genere.psi";
}

void Charger(benchmark::State& etat, const std::string& projet) {
    for (auto _ : etat)
        if (!ChargerProjet(projet).Reussi()) etat.SkipWithError("the project did not load");
}

void ProjetInstallation(benchmark::State& etat) {
    MoteurPret();
    // The engine must be ready before any project loads.
    Charger(etat, QV_DONNEES_SOURCE "/algebre/calculs_user.psi");
}
BENCHMARK(ProjetInstallation)->Unit(benchmark::kMillisecond);

void Projet2000Objets1000Formules(benchmark::State& etat) {
    MoteurPret();
    Charger(etat, ProjetGenere());
}
BENCHMARK(Projet2000Objets1000Formules)->Unit(benchmark::kMillisecond);

void EnregistrerLaBaseGeneree(benchmark::State& etat) {
    MoteurPret();
    // Loading happens outside the timed loop, so each iteration only writes the hierarchy rooted
    // at sym::superClasse, overwriting sortie.zud.
    if (!ChargerProjet(ProjetGenere()).Reussi()) etat.SkipWithError("the project did not load");
    for (auto _ : etat)
        if (!EnregistrerHierarchie(sym::superClasse, Dossier() + "/sortie.zud")) etat.SkipWithError("not written");
}
BENCHMARK(EnregistrerLaBaseGeneree)->Unit(benchmark::kMillisecond);

}  // namespace
