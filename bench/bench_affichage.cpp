// Layout and drawing of a box tree of 200 text leaves (k/b + (k+1)x + …
// for k = 1 … 67, "+" between the terms), with the glyph metrics cache emptied
// before each pass (cold: every distinct text is scanned) and full (warm:
// a keystroke redraws the whole formula this way).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/MoteurBench.h"
#include "core/Alos.h"
#include "display/Affichage.h"
#include "display/CacheCaracteres.h"
#include "display/Canevas.h"
#include "display/NotationBoites.h"
#include "display/UBoite.h"

namespace quorvin {
namespace {

// Odd k give fraction boxes and even k give (F k x) boxes.
constexpr int kTermes = 67;

TBoite* Arbre() {
    // Built once, after the windowless application, the engine and the display are set up in that
    // order.
    static TBoite* racine = [] {
        ApplicationSansFenetre();
        MoteurPret();
        PreparerAffichage();
        std::string texte = "(F";
        for (int k = 1; k <= kTermes; ++k) {
            // A "+" leaf goes between terms, never before the first.
            if (k > 1) texte += " \"+\"";
            const std::string nombre = "\"" + std::to_string(k) + "\"";
            // For k = 1 this appends ` (fraction "1" "b")`, and for k = 2 ` (F "2" "x")`.
            texte += k % 2 == 1 ? " (fraction " + nombre + " \"b\")" : " (F " + nombre + " \"x\")";
        }
        texte += ")";
        TBoite* b = LireBoites(texte, 18).racine;
        RendrePermanent(b);
        return b;
    }();
    return racine;
}

Canevas& Cible() {
    // The canvas is 20 larger than the tree each way, so drawing at (10, 10) leaves a 10-pixel
    // margin on every side.
    static Canevas cible(Arbre()->Largeur() + 20, Arbre()->Hauteur() + 20);
    return cible;
}

void Disposition(benchmark::State& etat, bool froid) {
    TBoite* racine = Arbre();
    for (auto _ : etat) {
        // The emptying happens inside the timed loop, so cold timings include it.
        if (froid) LeCacheCaracteres().Vider();
        racine->Actualiser();
    }
}

void DispositionEtDessin(benchmark::State& etat, bool froid) {
    TBoite* racine = Arbre();
    Canevas& cible = Cible();
    for (auto _ : etat) {
        if (froid) LeCacheCaracteres().Vider();
        racine->Actualiser();
        racine->Dessiner(cible, 10, 10);
    }
}

void DispositionFroide(benchmark::State& etat) { Disposition(etat, true); }
void DispositionChaude(benchmark::State& etat) { Disposition(etat, false); }
void DessinChaud(benchmark::State& etat) {
    TBoite* racine = Arbre();
    // Layout happens once, before the loop, so only drawing is timed.
    racine->Actualiser();
    Canevas& cible = Cible();
    for (auto _ : etat) racine->Dessiner(cible, 10, 10);
}
void DispositionEtDessinFroids(benchmark::State& etat) { DispositionEtDessin(etat, true); }
void DispositionEtDessinChauds(benchmark::State& etat) { DispositionEtDessin(etat, false); }

BENCHMARK(DispositionFroide)->Unit(benchmark::kMicrosecond);
BENCHMARK(DispositionChaude)->Unit(benchmark::kMicrosecond);
BENCHMARK(DessinChaud)->Unit(benchmark::kMicrosecond);
BENCHMARK(DispositionEtDessinFroids)->Unit(benchmark::kMicrosecond);
BENCHMARK(DispositionEtDessinChauds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvin
