// Normal forms of school expressions, per expression, reading included:
// each pass reads every expression of a category afresh (the nodes of the
// previous pass purged) and asks its normal forms, as the verification of a
// list does for each item. The corpus is the one the side-by-side run
// against SymPy uses (comparaison_sympy.py).
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "algebra/polynomes/FractionCanonique.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "algebra/polynomes/NombreCanonique.h"
#include "bench/MoteurBench.h"
#include "core/Alos.h"
#include "core/Memoire.h"
#include "expressions/LecteurExp.h"

namespace quorvin {
namespace {

// The typed expressions of the corpus, by category.
const std::map<std::string, std::vector<std::string>>& Corpus() {
    static const auto corpus = [] {
        MoteurPret();
        return LireCorpus(QV_BENCH_DONNEES "/expressions_scolaires.txt");
    }();
    return corpus;
}

template <class Travail>
void ParExpression(benchmark::State& etat, const std::string& categorie, Travail travail) {
    const std::vector<std::string>& expressions = Corpus().at(categorie);
    for (auto _ : etat) {
        for (const std::string& texte : expressions) travail(LireExp(texte, false));
        etat.PauseTiming();
        LibererTout(kZrefDurable);
        etat.ResumeTiming();
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(expressions.size()));
}

// Reading alone, to tell the algebra's share.
void Lecture(benchmark::State& etat, const std::string& categorie) {
    ParExpression(etat, categorie, [](Alo* e) { benchmark::DoNotOptimize(e); });
}

// The exact and approximate normal fractions and the canonical fraction;
// the canonical number as well for a constant.
void FormesNormales(benchmark::State& etat, const std::string& categorie) {
    ParExpression(etat, categorie, [](Alo* e) {
        benchmark::DoNotOptimize(FractionNormale(e));
        benchmark::DoNotOptimize(FractionNormaleApprox(e));
        benchmark::DoNotOptimize(FractionCanonique(e));
        benchmark::DoNotOptimize(NombreCanonique(e));
    });
}

#define QV_CATEGORIE(nom)                                                            \
    BENCHMARK_CAPTURE(Lecture, nom, #nom)->Unit(benchmark::kMicrosecond);            \
    BENCHMARK_CAPTURE(FormesNormales, nom, #nom)->Unit(benchmark::kMicrosecond);

QV_CATEGORIE(developpe)
QV_CATEGORIE(developpe_deux_variables)
QV_CATEGORIE(factorise)
QV_CATEGORIE(fraction)
QV_CATEGORIE(radicaux)

#undef QV_CATEGORIE

}  // namespace
}  // namespace quorvin
