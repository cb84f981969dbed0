// Expressions converted to boxes, laid out and drawn as a keystroke does it,
// with the glyph metrics cache full (warm): a typical school formula, and a
// formula of about 200 nodes (a sum of 20 terms k/(x+k) * x^k * rac(k)).
// Also the boxes of the 200-node formula made again after an edit of one
// term (RemplacerBoiteArgument remakes the container whole).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/MoteurBench.h"
#include "core/Alos.h"
#include "display/Affichage.h"
#include "display/Canevas.h"
#include "display/Couleurs.h"
#include "display/UBoites.h"
#include "display/UInterfaceExpBoite.h"
#include "expressions/LecteurExp.h"
#include "expressions/Exps.h"

namespace quorvin {
namespace {

constexpr int kTermes = 20;

void Preparer() {
    static const bool pret = [] {
        ApplicationSansFenetre();
        MoteurPret();
        PreparerAffichage();
        return true;
    }();
    (void)pret;
}

std::string Terme(int k) {
    const std::string n = std::to_string(k);
    return "{[" + n + "]/[x+" + n + "]}*x^" + n + "*{rac[" + n + "]}";
}

Alo* Formule(bool grande) {
    Preparer();
    if (!grande) return LireExp("{[2x+1]/[x-3]}<=3x^2-{rac[5]}", false);
    static Alo* e = [] {
        std::string texte;
        for (int k = 1; k <= kTermes; ++k) texte += (k > 1 ? "+" : "") + Terme(k);
        return LireExp(texte, false);
    }();
    return e;
}

// Boxes made for one pass, released at its end.
template <class F>
void Passe(F faire) {
    TBoite* b = faire();
    AjouterRef(b);
    Liberer(b);
}

void Conversion(benchmark::State& etat, bool grande) {
    Alo* e = Formule(grande);
    for (auto _ : etat) Passe([&] { return Convertir(e, 18, Couleurs().encre); });
}

void ConversionEtDisposition(benchmark::State& etat, bool grande) {
    Alo* e = Formule(grande);
    for (auto _ : etat) Passe([&] { return Convertir(e); });
}

void ConversionDispositionEtDessin(benchmark::State& etat, bool grande) {
    Alo* e = Formule(grande);
    TBoite* modele = Convertir(e);
    Canevas cible(modele->Largeur() + 20, modele->Hauteur() + 20);
    for (auto _ : etat)
        Passe([&] {
            TBoite* b = Convertir(e);
            b->Dessiner(cible, 10, 10);
            return b;
        });
}

// The first term edited (k = 1 becomes k = 21) and back, each answered with
// the boxes of the whole formula made again in place.
void RemplacementDUnTerme(benchmark::State& etat) {
    Alo* e = Formule(true);
    std::string texte = Terme(kTermes + 1);
    for (int k = 2; k <= kTermes; ++k) texte += "+" + Terme(k);
    Alo* apres = LireExp(texte, false);
    auto* boites = static_cast<TBoites*>(Convertir(e));
    AjouterRef(boites);
    for (auto _ : etat) {
        RemplacerBoiteArgument(boites, apres, nullptr);
        RemplacerBoiteArgument(boites, e, nullptr);
    }
    Liberer(boites);
}

BENCHMARK_CAPTURE(Conversion, typique, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Conversion, deux_cents_noeuds, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ConversionEtDisposition, typique, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ConversionEtDisposition, deux_cents_noeuds, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ConversionDispositionEtDessin, typique, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ConversionDispositionEtDessin, deux_cents_noeuds, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(RemplacementDUnTerme)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvin
