// Reading and printing formulas in their linear form: a corpus of school
// formulas in grouped form (equations, fractions, roots, powers, decimals,
// systems of two equations) and a few large ones of several hundred nodes.
// The counters give the nodes read or printed per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/MoteurBench.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/Temporaire.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"

namespace {

using namespace quorvin;

const char* const kFormulesScolaires[] = {
    "3x{@^[2]}-5x+2=0",
    "{[x+1]/[x-1]}",
    "{rac[2]}x",
    "2x+3y=7et x-y=1",
    "(x+1)(x-1)=x{@^[2]}-1",
    "{rac[x{@^[2]}+1]}",
    "3,5x-2,25=0,5",
    "{[3]/[4]}x+{[1]/[2]}=0",
    "-(a+b)+2(a-b)",
    "(2x-3)(x+5)>=0",
    "x{@^[2]}-4=0et x>0",
    "{[2x+1]/[x{@^[2]}-1]}-{[3]/[x+1]}",
    "5(x-2)-3(2x+1)=4",
    "{rac[{[a]/[b]}]}={[{rac[a]}]/[{rac[b]}]}",
    "12:3*2+1,5",
    "y=2x-3et y=-x+6",
};

// Large formulas: a long polynomial, a long product, nested fractions and a
// system of twenty equations.
std::vector<std::string> GrandesFormules() {
    std::string polynome;
    std::string produit;
    std::string systeme;
    std::string fractions = "x";
    for (int k = 1; k <= 60; ++k) {
        const std::string n = std::to_string(k);
        if (k > 1) polynome += '+';
        polynome += n;
        polynome += "x{@^[";
        polynome += std::to_string(k % 7 + 2);
        polynome += "]}";
        produit += "(x-";
        produit += n;
        produit += ')';
    }
    for (int k = 1; k <= 20; ++k) {
        if (k > 1) systeme += "et";
        systeme += std::to_string(k);
        systeme += "x+";
        systeme += std::to_string(k + 1);
        systeme += "y-z=";
        systeme += std::to_string(k * 3);
    }
    for (int k = 1; k <= 40; ++k) {
        std::string englobante = "{[";
        englobante += fractions;
        englobante += '+';
        englobante += std::to_string(k);
        englobante += "]/[x-";
        englobante += std::to_string(k);
        englobante += "]}";
        fractions = std::move(englobante);
    }
    polynome += "=0";
    return {polynome, produit, systeme, fractions};
}

int64_t Noeuds(Alo* e) {
    int64_t n = 1;
    if (EstExpression(e) && !EstEntier(e) && EstListe(e->Arguments()))
        for (Alo* a = e->Arguments(); EstListe(a); a = Reste(a)) n += Noeuds(Premier(a));
    return n;
}

std::vector<std::string> Corpus(bool grandes) {
    if (grandes) return GrandesFormules();
    return {std::begin(kFormulesScolaires), std::end(kFormulesScolaires)};
}

int64_t NoeudsDuCorpus(const std::vector<std::string>& corpus) {
    int64_t n = 0;
    for (const std::string& f : corpus) n += Noeuds(LireExp(f, false));
    return n;
}

// Reading again formulas whose nodes exist (as each keystroke of the editor
// does), or reading them afresh after a purge of every node (`neuves`).
void Lecture(benchmark::State& etat, bool grandes, bool neuves) {
    MoteurPret();
    const std::vector<std::string> corpus = Corpus(grandes);
    const int64_t noeuds = NoeudsDuCorpus(corpus);
    for (auto _ : etat) {
        if (neuves) {
            etat.PauseTiming();
            LibererTout(kZrefDurable);
            etat.ResumeTiming();
        }
        for (const std::string& f : corpus) benchmark::DoNotOptimize(LireExp(f, false));
    }
    etat.counters["noeuds/s"] = benchmark::Counter(static_cast<double>(noeuds * etat.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void Impression(benchmark::State& etat, bool grandes, bool echange) {
    MoteurPret();
    std::vector<Alo*> formules;
    for (const std::string& f : Corpus(grandes)) formules.push_back(LireExp(f, false));
    int64_t noeuds = 0;
    for (Alo* e : formules) noeuds += Noeuds(e);
    Temporaire mode(impressionEchange, echange);
    for (auto _ : etat)
        for (Alo* e : formules) benchmark::DoNotOptimize(ExpToStrGroupe(e));
    etat.counters["noeuds/s"] = benchmark::Counter(static_cast<double>(noeuds * etat.iterations()),
                                                   benchmark::Counter::kIsRate);
}

// One formula read again a million times, as the keystrokes of the editor
// read it: its nodes exist. The counter is the list cells the readings left
// in service (the reader builds its lists, the lookups give them back).
void Relecture(benchmark::State& etat) {
    constexpr int kLectures = 1'000'000;
    MoteurPret();
    LireExp("3x^2-5x+2=0", false);
    const int64_t avant = LeMagasin().listes.EnService();
    for (auto _ : etat)
        for (int i = 0; i < kLectures; ++i) benchmark::DoNotOptimize(LireExp("3x^2-5x+2=0", false));
    etat.counters["cellules"] = static_cast<double>(LeMagasin().listes.EnService() - avant);
    etat.SetItemsProcessed(etat.iterations() * kLectures);
}
BENCHMARK(Relecture)->Unit(benchmark::kMillisecond)->Iterations(1);
// Writing the formulas in a notation file's text: each is printed with the
// interchange texts, read back and compared with the formula written.
void EcritureEnNotation(benchmark::State& etat, bool grandes) {
    MoteurPret();
    ConstructeurListe formules;
    int64_t noeuds = 0;
    for (const std::string& f : Corpus(grandes)) {
        Alo* e = LireExp(f, false);
        noeuds += Noeuds(e);
        formules.Ajouter(e);
    }
    for (auto _ : etat) benchmark::DoNotOptimize(TexteFichierNotation(nullptr, formules.Resultat()));
    etat.counters["noeuds/s"] = benchmark::Counter(static_cast<double>(noeuds * etat.iterations()),
                                                   benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(Lecture, scolaires, false, false);
BENCHMARK_CAPTURE(Lecture, scolaires_neuves, false, true);
BENCHMARK_CAPTURE(Lecture, grandes, true, false);
BENCHMARK_CAPTURE(Lecture, grandes_neuves, true, true);
BENCHMARK_CAPTURE(Impression, scolaires, false, false);
BENCHMARK_CAPTURE(Impression, scolaires_echange, false, true);
BENCHMARK_CAPTURE(Impression, grandes, true, false);
BENCHMARK_CAPTURE(EcritureEnNotation, scolaires, false);
BENCHMARK_CAPTURE(EcritureEnNotation, grandes, true);

}  // namespace
