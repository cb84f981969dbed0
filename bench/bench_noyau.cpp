// The value core under load: interning, list cells, the purge; sorting,
// comparing, copying and printing long and deep lists and objects (walked
// with explicit stacks).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/MoteurBench.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/Noyau.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"

namespace quorvin {
namespace {

constexpr int kSymboles = 100'000;
constexpr int kCellules = 1'000'000;
constexpr int kElements = 100'000;
constexpr int kProfondeur = 200'000;
constexpr int kPetitesListes = 10'000;

// Looking up the names the program itself uses, in their printed case: the
// predefined dictionary, the operators and the kernel's symbols, as the
// engine has them once set up (a table that stays in cache, as in the
// program). Runs first, before the benchmarks below fill the table.
void RetrouverSymbolesDuProgramme(benchmark::State& etat) {
    MoteurPret();
    std::vector<std::string> noms;
    for (const symbole* s : SymbolesDeLaTable()) noms.push_back(s->nomAffiche);
    for (auto _ : etat)
        for (const std::string& nom : noms) benchmark::DoNotOptimize(Symbole(nom));
    etat.counters["symboles"] = static_cast<double>(noms.size());
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(noms.size()));
}
BENCHMARK(RetrouverSymbolesDuProgramme)->Unit(benchmark::kMicrosecond);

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

// Looking up 100,000 symbols that exist: a table far larger than the
// program's, whose symbols do not stay in cache.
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

bool Croissant(void*, const Alo* a, const Alo* b) { return Inf(a, b); }

// 100,000 whole numbers in random order behind a permanent tail, sorted.
void TrierCentMilleElements(benchmark::State& etat) {
    MoteurPret();
    std::mt19937 alea(13);
    liste* queue = Liste2(Entier(0), Entier(1));
    RendrePermanent(queue);
    for (auto _ : etat) {
        etat.PauseTiming();
        liste* l = queue;
        for (int i = 0; i < kElements; ++i) l = Cons(Entier(static_cast<int64_t>(alea() % 1'000'000)), l);
        etat.ResumeTiming();
        benchmark::DoNotOptimize(Trier(l, Croissant, nullptr));
    }
    etat.SetItemsProcessed(etat.iterations() * kElements);
}
BENCHMARK(TrierCentMilleElements)->Unit(benchmark::kMillisecond);

liste* Imbriquee(Alo* feuille) {
    Alo* x = feuille;
    for (int i = 0; i < kProfondeur; ++i) x = Liste1(x);
    return static_cast<liste*>(x);
}

// Two lists nested 200,000 deep that differ at the bottom: equality and order.
void ComparerListesImbriquees(benchmark::State& etat) {
    MoteurPret();
    liste* a = Imbriquee(Symbole("a"));
    liste* b = Imbriquee(Symbole("b"));
    for (auto _ : etat) {
        benchmark::DoNotOptimize(EgalStrict(a, b));
        benchmark::DoNotOptimize(Inf(a, b));
    }
    etat.SetItemsProcessed(etat.iterations() * kProfondeur * 2);
}
BENCHMARK(ComparerListesImbriquees)->Unit(benchmark::kMillisecond);

void CopierListeImbriquee(benchmark::State& etat) {
    MoteurPret();
    liste* a = Imbriquee(Symbole("a"));
    for (auto _ : etat) {
        benchmark::DoNotOptimize(CopieProfonde(a));
        etat.PauseTiming();
        LibererTout(kZrefDurable);
        a = Imbriquee(Symbole("a"));
        etat.ResumeTiming();
    }
    etat.SetItemsProcessed(etat.iterations() * kProfondeur);
}
BENCHMARK(CopierListeImbriquee)->Unit(benchmark::kMillisecond);

// ({[valeur ({[valeur … (a) …]})]}), 200,000 lists and objects alternately.
void ImprimerListesEtObjetsAlternes(benchmark::State& etat) {
    MoteurPret();
    liste* l = Liste1(Symbole("a"));
    for (int i = 0; i < kProfondeur; ++i) {
        objet* o = NouvelObjet();
        put_prop(o, l, sym::valeur);
        l = Liste1(o);
    }
    for (auto _ : etat) benchmark::DoNotOptimize(Texte(l));
    etat.SetItemsProcessed(etat.iterations() * kProfondeur * 2);
}
BENCHMARK(ImprimerListesEtObjetsAlternes)->Unit(benchmark::kMillisecond);

// 10,000 small lists, each with a string, a number and a nested pair.
void ImprimerPetitesListes(benchmark::State& etat) {
    MoteurPret();
    std::vector<liste*> listes;
    for (int i = 0; i < kPetitesListes; ++i)
        listes.push_back(Liste4(Symbole("regle"), Chaine("texte " + std::to_string(i)), Entier(i),
                                Liste2(Symbole("x"), Entier(i % 10))));
    for (auto _ : etat)
        for (liste* l : listes) benchmark::DoNotOptimize(Texte(l));
    etat.SetItemsProcessed(etat.iterations() * kPetitesListes);
}
BENCHMARK(ImprimerPetitesListes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvin
