// Reading and writing a knowledge file of about 10 MB: objects with names,
// classes, comments, numbers, dates, lists and rules.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/MoteurBench.h"
#include "core/Cp1252.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"

namespace {

using namespace quorvin;

// Generates knowledge objects until their text in the knowledge layout reaches about 10 MB,
// keeping both the object list and that text. Then it times reading the text back from a file,
// rebuilding the text and writing it, and writing the object list through EcrireFichier. The data
// are built once on first use and shared, and each benchmark removes the temporary file when done.
constexpr std::size_t kOctetsVises = 10'000'000;

// Object i: its class cycles over 97 names, so i = 100 gives classe3, and its coefficient is i/8,
// so i = 100 gives 12.5.
objet* Connaissance(int i) {
    const std::string n = std::to_string(i);
    objet* o = NouvelObjet();
    put_prop(o, Symbole("objet" + n), sym::nom);
    put_prop(o, Symbole("classe" + std::to_string(i % 97)), sym::sorteDe);
    put_prop(o, Chaine(std::string("Un commentaire accentué, numéro "_cp) + n + " avec des \"guillemets\""),
             Symbole("com"));
    put_prop(o, Entier(i), Symbole("valeur"));
    put_prop(o, Decimal(i / 8.0L), Symbole("coefficient"));
    put_prop(o, Date(static_cast<int16_t>(i % 28 + 1), static_cast<int16_t>(i % 12 + 1), 2005), Symbole("creation"));
    put_prop(o, LireTexte("(a b (c 1 2.5) \"texte\" (DefExpression \"(x+1)^2\"))"), Symbole("donnees"));
    put_prop(o, LireTexte("((et (a ?x) (non (b ?x))) (c ?x))"), sym::si);
    put_prop(o, LireTexte("((d ?x) (e ?x 3))"), sym::alors);
    return o;
}

struct Donnees {
    std::string fichier;
    liste* objets = nullptr;
    std::string connaissances;  // the objects in the knowledge layout
};

Donnees& LesDonnees() {
    static Donnees d = [] {
        MoteurPret();
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        // Sets enregistrable to true on the nine property names the objects use, before any object
        // is built.
        for (const char* nom : {"nom", "sorteDe", "com", "valeur", "coefficient", "creation", "donnees", "si", "alors"})
            put_prop(Symbole(nom), sym::vrai, sym::enregistrable);
        Donnees donnees;
        donnees.fichier = (std::filesystem::temp_directory_path() / "quorvin-bench-notation.zud").string();
        ConstructeurListe objets;
        // The loop stops only once the text has reached kOctetsVises, so the last object usually
        // takes the text a little past 10 MB.
        for (int i = 0; donnees.connaissances.size() < kOctetsVises; ++i) {
            objet* o = Connaissance(i);
            objets.Ajouter(o);
            AjouterDispositionConnaissances(donnees.connaissances, o, nullptr);
        }
        donnees.objets = objets.Resultat();
        return donnees;
    }();
    return d;
}

void LireConnaissances(benchmark::State& etat) {
    Donnees& d = LesDonnees();
    // Written once, untimed; each iteration reads the same file.
    RemplacerFichier(d.fichier, d.connaissances);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(LireFichier(d.fichier, false));
        // The values read are purged outside the timing, so each reading starts from the same
        // state.
        etat.PauseTiming();
        LibererTout(kZrefDurable);
        etat.ResumeTiming();
    }
    // Bytes are counted from the generated text, the content of the file read.
    etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(d.connaissances.size()));
    std::filesystem::remove(d.fichier);
}

void EcrireConnaissances(benchmark::State& etat) {
    Donnees& d = LesDonnees();
    for (auto _ : etat) {
        std::string texte;
        // Rebuilds the text object by object, walking the cells through reste and premier.
        for (const liste* c = d.objets; c != nullptr; c = c->reste)
            AjouterDispositionConnaissances(texte, c->premier, nullptr);
        benchmark::DoNotOptimize(RemplacerFichier(d.fichier, texte));
    }
    etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(d.connaissances.size()));
    std::filesystem::remove(d.fichier);
}

void EcrireListe(benchmark::State& etat) {
    Donnees& d = LesDonnees();
    int64_t octets = 0;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(EcrireFichier(Chaine(";Connaissances;1;"), d.objets, d.fichier));
        etat.PauseTiming();
        // EcrireFichier's output size is taken from the file itself, measured outside the timing.
        octets += static_cast<int64_t>(std::filesystem::file_size(d.fichier));
        etat.ResumeTiming();
    }
    etat.SetBytesProcessed(octets);
    std::filesystem::remove(d.fichier);
}

BENCHMARK(LireConnaissances)->Unit(benchmark::kMillisecond);
BENCHMARK(EcrireConnaissances)->Unit(benchmark::kMillisecond);
BENCHMARK(EcrireListe)->Unit(benchmark::kMillisecond);

}  // namespace
