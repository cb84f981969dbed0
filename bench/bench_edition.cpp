// One keystroke of the formula editor without its drawing: the formula is
// printed with its cursor, edited as text or as a tree, and read back with
// its cursor. On a school formula and on a formula of about 200 nodes; the
// aim is under 0.5 ms for one typed character on the large one.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/MoteurBench.h"
#include "core/Alos.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "edition/CommandesEdition.h"
#include "edition/Deplacements.h"
#include "edition/Effacement.h"
#include "edition/Frappe.h"
#include "edition/Insertion.h"
#include "expressions/Exps.h"
#include "expressions/LecteurExp.h"

namespace {

using namespace quorvin;

int64_t Noeuds(Alo* e) {
    int64_t n = 1;
    if (EstExpression(e) && !EstEntier(e) && EstListe(e->Arguments()))
        for (Alo* a = e->Arguments(); EstListe(a); a = Reste(a)) n += Noeuds(Premier(a));
    return n;
}

// A polynomial equation of about 200 nodes: terms k x^n and fractions, the
// cursor in its middle.
std::string GrandeFormule() {
    std::string gauche;
    std::string droite;
    for (int k = 1; k <= 28; ++k) {
        if (k > 1) gauche += '+';
        gauche += std::to_string(k) + "x{@^[" + std::to_string(k % 7 + 2) + "]}";
        if (k == 14) gauche += '|';
        if (k % 4 == 0) droite += "+{[" + std::to_string(k) + "x-1]/[x+" + std::to_string(k) + "]}";
    }
    return gauche + "=" + droite.substr(1);
}

EtatEdition Etat(bool grande) { return EtatInitial(grande ? GrandeFormule() : "3x{@^[2]}-5|x+2=0"); }

void Compter(benchmark::State& etat, const EtatEdition& depart) {
    etat.counters["noeuds"] = static_cast<double>(Noeuds(depart.expression));
}

// One digit typed at the cursor.
void Frappe(benchmark::State& etat, bool grande) {
    MoteurPret();
    const EtatEdition depart = Etat(grande);
    for (auto _ : etat) benchmark::DoNotOptimize(InsererTexte(depart, "7"));
    Compter(etat, depart);
}

void Droite(benchmark::State& etat, bool grande) {
    MoteurPret();
    const EtatEdition depart = Etat(grande);
    for (auto _ : etat) benchmark::DoNotOptimize(curseurAdroite(depart));
    Compter(etat, depart);
}

void RetourArriere(benchmark::State& etat, bool grande) {
    MoteurPret();
    const EtatEdition depart = Etat(grande);
    for (auto _ : etat) benchmark::DoNotOptimize(Effacer(depart, sym::structure, "BackSpace"));
    Compter(etat, depart);
}

// A pasted sum inserted at the cursor (a tree edit).
void Collage(benchmark::State& etat, bool grande) {
    MoteurPret();
    const EtatEdition depart = Etat(grande);
    Alo* colle = LireExp("a+b", false);
    for (auto _ : etat) benchmark::DoNotOptimize(InsererAuCurseur(depart.expression, depart.curseur, colle));
    Compter(etat, depart);
}

BENCHMARK_CAPTURE(Frappe, scolaire, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frappe, deux_cents_noeuds, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Droite, scolaire, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Droite, deux_cents_noeuds, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RetourArriere, scolaire, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RetourArriere, deux_cents_noeuds, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Collage, scolaire, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Collage, deux_cents_noeuds, true)->Unit(benchmark::kMicrosecond);

}  // namespace
