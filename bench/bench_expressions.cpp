// Shared expression nodes under load: creating distinct nodes, finding
// existing ones, purging them. The rows "couche" leave out the algebra's
// checks at creation: what remains is the expression layer's own cost.
#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>

#include "bench/MoteurBench.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {
namespace {

constexpr int kNoeuds = 1'000'000;

// x + n for n = 1 … 1,000,000: every node is new.
void CreerNoeudsDistincts(benchmark::State& etat, bool sansAlgebre) {
    MoteurPret();
    std::optional<SansVerificationsAlgebre> sans;
    if (sansAlgebre) sans.emplace();
    Alo* x = CreerVariable("x");
    RendrePermanent(x);
    for (auto _ : etat) {
        for (int n = 1; n <= kNoeuds; ++n) benchmark::DoNotOptimize(CreerExp(op::plus, nullptr, Liste2(x, Entier(n))));
        etat.PauseTiming();
        LibererTout(kZrefDurable);
        etat.ResumeTiming();
    }
    etat.SetItemsProcessed(etat.iterations() * kNoeuds);
}
BENCHMARK_CAPTURE(CreerNoeudsDistincts, moteur, false)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(CreerNoeudsDistincts, couche, true)->Unit(benchmark::kMillisecond)->Iterations(2);

// Values of the pooled kinds in service: what a purge has to walk.
int64_t ValeursEnService() {
    const Magasin& m = LeMagasin();
    return m.chaines.EnService() + m.decimaux.EnService() + m.listes.EnService() + m.objets.EnService() +
           m.proprietes.EnService();
}

// The purge of 1,000,000 durable nodes (x + n), with what they hold. The
// counter is the pooled values (cells, objects, property records, decimals,
// strings) the purge reclaims besides the nodes, per node.
void PurgerNoeuds(benchmark::State& etat, bool sansAlgebre) {
    MoteurPret();
    std::optional<SansVerificationsAlgebre> sans;
    if (sansAlgebre) sans.emplace();
    Alo* x = CreerVariable("x");
    RendrePermanent(x);
    int64_t reclamees = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        for (int n = 1; n <= kNoeuds; ++n) CreerExp(op::plus, nullptr, Liste2(x, Entier(n)));
        const int64_t avant = ValeursEnService();
        etat.ResumeTiming();
        LibererTout(kZrefDurable);
        reclamees += avant - ValeursEnService();
    }
    etat.counters["valeurs/noeud"] = static_cast<double>(reclamees) / static_cast<double>(etat.iterations() * kNoeuds);
    etat.SetItemsProcessed(etat.iterations() * kNoeuds);
}
BENCHMARK_CAPTURE(PurgerNoeuds, moteur, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(PurgerNoeuds, couche, true)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same node a million times: every creation finds the existing node.
void RetrouverNoeudsExistants(benchmark::State& etat) {
    MoteurPret();
    Alo* x = CreerVariable("x");
    liste* arguments = Liste2(x, Entier(7));
    RendrePermanent(arguments);
    RendrePermanent(CreerExp(op::plus, nullptr, arguments));
    for (auto _ : etat)
        for (int n = 0; n < kNoeuds; ++n) benchmark::DoNotOptimize(CreerExp(op::plus, nullptr, arguments));
    etat.SetItemsProcessed(etat.iterations() * kNoeuds);
}
BENCHMARK(RetrouverNoeudsExistants)->Unit(benchmark::kMillisecond);

// The same node a million times from a new list each time, as the reader
// builds it: the lookup finds the node and gives the list back. The counter
// is the list cells left in service afterwards.
void RetrouverAvecUneListeNeuve(benchmark::State& etat) {
    MoteurPret();
    Alo* x = CreerVariable("x");
    RendrePermanent(x);
    RendrePermanent(CreerExp(op::plus, nullptr, Liste2(x, Entier(7))));
    const int64_t avant = LeMagasin().listes.EnService();
    for (auto _ : etat)
        for (int n = 0; n < kNoeuds; ++n) benchmark::DoNotOptimize(CreerExp(op::plus, nullptr, Liste2(x, Entier(7))));
    etat.counters["cellules"] = static_cast<double>(LeMagasin().listes.EnService() - avant);
    etat.SetItemsProcessed(etat.iterations() * kNoeuds);
}
BENCHMARK(RetrouverAvecUneListeNeuve)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvin
