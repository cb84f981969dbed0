// The problem check and the syntactic forms, per expression, on the school
// corpora of the side-by-side runs (expressions_scolaires.txt,
// relations_scolaires.txt) and linear systems of 2 and 3 equations.
//
// `Type`: reading and `VerifierTypeProbleme`, in the general and the strict
// profile, as the problem editor checks an item and the verification of a
// list checks every item; `TypeSeul`: the check of expressions already read.
// `NormeAC01`: reading and the form, computed afresh each pass (the nodes of
// the previous pass purged); `NormeAC01Gardee`: the form read back from the
// node, as a comparison mode asks for it again.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "algebra/classification/VerificationProbleme.h"
#include "algebra/syntaxe/NormesAc.h"
#include "bench/MoteurBench.h"
#include "core/Alos.h"
#include "core/Memoire.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/LecteurExp.h"

namespace quorvin {
namespace {

const std::vector<std::string>& Textes(const std::string& categorie) { return TextesScolaires(categorie); }

Alo* Profil(bool strict) { return strict ? static_cast<Alo*>(sym::resolution) : sym::general; }

void Type(benchmark::State& etat, const std::string& categorie, Alo* type, bool strict) {
    const std::vector<std::string>& textes = Textes(categorie);
    int64_t acceptes = 0;
    for (auto _ : etat) {
        for (const std::string& texte : textes)
            acceptes += VerifierTypeProbleme(Profil(strict), LireExp(texte, false), type).Accepte() ? 1 : 0;
        etat.PauseTiming();
        LibererTout(kZrefDurable);
        etat.ResumeTiming();
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(textes.size()));
    etat.counters["acceptes"] = static_cast<double>(acceptes) / static_cast<double>(etat.iterations() * textes.size());
}

std::vector<Alo*> Lues(const std::vector<std::string>& textes) {
    std::vector<Alo*> lues;
    for (const std::string& texte : textes) lues.push_back(LireExp(texte, false));
    return lues;
}

void TypeSeul(benchmark::State& etat, const std::string& categorie, Alo* type) {
    const std::vector<Alo*> lues = Lues(Textes(categorie));
    for (auto _ : etat)
        for (Alo* e : lues) benchmark::DoNotOptimize(VerifierTypeProbleme(sym::general, e, type));
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(lues.size()));
    LibererTout(kZrefDurable);
}

void NormeAC01Calculee(benchmark::State& etat, const std::string& categorie) {
    const std::vector<std::string>& textes = Textes(categorie);
    for (auto _ : etat) {
        for (const std::string& texte : textes) benchmark::DoNotOptimize(NormeAC01(LireExp(texte, false)));
        etat.PauseTiming();
        LibererTout(kZrefDurable);
        etat.ResumeTiming();
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(textes.size()));
}

void NormeAC01Gardee(benchmark::State& etat, const std::string& categorie) {
    const std::vector<Alo*> lues = Lues(Textes(categorie));
    for (Alo* e : lues) NormeAC01(e);
    for (auto _ : etat)
        for (Alo* e : lues) benchmark::DoNotOptimize(NormeAC01(e));
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(lues.size()));
    LibererTout(kZrefDurable);
}

#define QV_TYPE(nom, categorie, type)                                                                         \
    BENCHMARK_CAPTURE(Type, nom, #categorie, sym::type, false)->Unit(benchmark::kMicrosecond);                \
    BENCHMARK_CAPTURE(Type, nom##_strict, #categorie, sym::type, true)->Unit(benchmark::kMicrosecond);        \
    BENCHMARK_CAPTURE(TypeSeul, nom, #categorie, sym::type)->Unit(benchmark::kMicrosecond);

QV_TYPE(developper, developpe, TpbDevelopper)
QV_TYPE(factoriser, factorise, TpbFactoriser)
QV_TYPE(factoriser_deux_variables, developpe_deux_variables, TpbFactoriser)
QV_TYPE(calculer_radicaux, radicaux, TpbCalculer)
QV_TYPE(calculer_fraction, fraction, TpbCalculer)
QV_TYPE(resoudre_equation, equation_polynomiale, TpbResoudre)
QV_TYPE(resoudre_inequation, inequation_polynomiale, TpbResoudre)
QV_TYPE(resoudre_rationnelle, rationnelle, TpbResoudre)
QV_TYPE(resoudre_systeme, systeme, TpbResoudre)
QV_TYPE(prouver_equation, equation_lineaire, TpbProuver)

#define QV_NORME(categorie)                                                                          \
    BENCHMARK_CAPTURE(NormeAC01Calculee, categorie, #categorie)->Unit(benchmark::kMicrosecond);      \
    BENCHMARK_CAPTURE(NormeAC01Gardee, categorie, #categorie)->Unit(benchmark::kMicrosecond);

QV_NORME(developpe)
QV_NORME(developpe_deux_variables)
QV_NORME(factorise)
QV_NORME(fraction)
QV_NORME(radicaux)
QV_NORME(equation_polynomiale)

#undef QV_TYPE
#undef QV_NORME

}  // namespace
}  // namespace quorvin
