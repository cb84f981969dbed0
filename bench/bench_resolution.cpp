// Node creation with the complete status live, per new node, and solving,
// per relation, reading included. Each pass reads every text of a category
// afresh (the nodes of the previous pass purged), as a keystroke re-reads
// the whole formula and the verification of a list reads every item.
//
// Corpora: the school expressions and the school equations and inequations
// of the side-by-side runs against SymPy (expressions_scolaires.txt,
// relations_scolaires.txt), and linear systems of 2 and 3 equations.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "algebra/resolution/SolutionIntervalles.h"
#include "algebra/resolution/SystemesLineaires.h"
#include "bench/MoteurBench.h"
#include "core/Alos.h"
#include "core/Memoire.h"
#include "expressions/Exps.h"
#include "expressions/LecteurExp.h"

namespace quorvin {
namespace {

const std::vector<std::string>& Textes(const std::string& categorie) { return TextesScolaires(categorie); }

int64_t Noeuds() {
    return NombreNoeuds(ClasseExp::zeroaire) + NombreNoeuds(ClasseExp::unaire) + NombreNoeuds(ClasseExp::binaire) +
           NombreNoeuds(ClasseExp::naire);
}

// Reading with the status of every new node: the time per new node. With
// `sansAlgebre`, the algebra's checks are left out, to tell their share.
void Creation(benchmark::State& etat, const std::string& categorie, bool sansAlgebre) {
    std::optional<SansVerificationsAlgebre> sans;
    if (sansAlgebre) sans.emplace();
    const std::vector<std::string>& textes = Textes(categorie);
    int64_t noeuds = 0;
    for (auto _ : etat) {
        const int64_t avant = Noeuds();
        for (const std::string& texte : textes) benchmark::DoNotOptimize(LireExp(texte, false));
        etat.PauseTiming();
        noeuds += Noeuds() - avant;
        LibererTout(kZrefDurable);
        etat.ResumeTiming();
    }
    etat.SetItemsProcessed(noeuds);
    etat.counters["noeuds_par_texte"] =
        static_cast<double>(noeuds) / static_cast<double>(etat.iterations() * static_cast<int64_t>(textes.size()));
}

// Reading and the solution set (the reduced form for a system), per relation.
void Resolution(benchmark::State& etat, const std::string& categorie) {
    const std::vector<std::string>& textes = Textes(categorie);
    for (auto _ : etat) {
        for (const std::string& texte : textes) {
            Alo* e = LireExp(texte, false);
            if (categorie == "systeme") benchmark::DoNotOptimize(FormeCanoSystEqLineaire(e));
            else benchmark::DoNotOptimize(SolutionsDe(e));
        }
        etat.PauseTiming();
        LibererTout(kZrefDurable);
        etat.ResumeTiming();
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(textes.size()));
}

#define QV_CREATION(nom)                                                                   \
    BENCHMARK_CAPTURE(Creation, nom, #nom, false)->Unit(benchmark::kMicrosecond);          \
    BENCHMARK_CAPTURE(Creation, nom##_sans_algebre, #nom, true)->Unit(benchmark::kMicrosecond);
#define QV_RESOLUTION(nom) \
    QV_CREATION(nom)       \
    BENCHMARK_CAPTURE(Resolution, nom, #nom)->Unit(benchmark::kMicrosecond);

QV_CREATION(developpe)
QV_CREATION(developpe_deux_variables)
QV_CREATION(factorise)
QV_CREATION(fraction)
QV_CREATION(radicaux)
QV_RESOLUTION(equation_lineaire)
QV_RESOLUTION(equation_polynomiale)
QV_RESOLUTION(inequation_lineaire)
QV_RESOLUTION(inequation_polynomiale)
QV_RESOLUTION(rationnelle)
QV_RESOLUTION(systeme)

#undef QV_CREATION
#undef QV_RESOLUTION

}  // namespace
}  // namespace quorvin
