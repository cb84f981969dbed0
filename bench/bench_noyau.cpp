// The value core under load: interning, list cells, the purge.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/MoteurBench.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"

namespace quorvin {
namespace {

constexpr int kSymboles = 100'000;
constexpr int kCellules = 1'000'000;

// Interning 100,000 new symbols (each iteration interns new names).
void InternerSymbolesNouveaux(benchmark::State& etat) {
    MoteurPret();
    static int serie = 0;
    for (auto _ : etat) {
        const std::string prefixe = "nouveau" + std::to_string(serie++) + "_";
        for (int i = 0; i < kSymboles; ++i) benchmark::DoNotOptimize(Symbole(prefixe + std::to_string(i)));
    }
    etat.SetItemsProcessed(etat.iterations() * kSymboles);
}
BENCHMARK(InternerSymbolesNouveaux)->Iterations(1)->Unit(benchmark::kMillisecond);

// Looking up 100,000 symbols that exist.
void RetrouverSymboles(benchmark::State& etat) {
    MoteurPret();
    std::vector<std::string> noms;
    for (int i = 0; i < kSymboles; ++i) noms.push_back("existant_" + std::to_string(i));
    for (const std::string& nom : noms) Symbole(nom);
    for (auto _ : etat)
        for (const std::string& nom : noms) benchmark::DoNotOptimize(Symbole(nom));
    etat.SetItemsProcessed(etat.iterations() * kSymboles);
}
BENCHMARK(RetrouverSymboles)->Unit(benchmark::kMillisecond);

// Building a counted list of 1,000,000 cells and releasing it.
void ConstruireEtLibererListe(benchmark::State& etat) {
    MoteurPret();
    for (auto _ : etat) {
        liste* l = nullptr;
        for (int i = 0; i < kCellules; ++i) l = Cons(sym::vrai, l);
        AjouterRef(l);
        Liberer(l);
    }
    etat.SetItemsProcessed(etat.iterations() * kCellules);
}
BENCHMARK(ConstruireEtLibererListe)->Unit(benchmark::kMillisecond);

// A full purge of 1,000,000 durable values: strings, decimals, cells, objects.
void PurgeComplete(benchmark::State& etat) {
    MoteurPret();
    for (auto _ : etat) {
        etat.PauseTiming();
        for (int i = 0; i < kCellules / 4; ++i) {
            Chaine("texte");
            Decimal(i + 0.5L);
            NouvelObjet();
            RendreDurable(Cons(sym::vrai, nullptr));
        }
        etat.ResumeTiming();
        LibererTout(kZrefDurable);
    }
    etat.SetItemsProcessed(etat.iterations() * kCellules);
}
BENCHMARK(PurgeComplete)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvin
