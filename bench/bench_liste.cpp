// Opening and saving an exercise list of 1,000 items: exercises, and
// problems of three sections with statements, prompts and typical formulas;
// then opening and saving it through the list document as the window does
// (both readings and the purge between them), and opening it in the list
// window (the document, then the grid's model), without a screen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <string>

#include "app/FicheListePb.h"
#include "document/DocumentListe.h"
#include "document/ListeExercices.h"
#include "document/OuvertureListe.h"
#include "document/TexteFormules.h"
#include "bench/MoteurBench.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "expressions/LecteurExp.h"

namespace {

using namespace quorvin;

// Builds a list of 1,000 items once, then times saving it to a temporary file and opening it back
// in three ways: with the plain save and open functions, through one DocumentListe kept across
// iterations, and in a FicheListePb window under Qt's offscreen platform. The items must survive
// the LibererTout calls made between timed openings, which is why they are created while the
// creation levels are set to the permanent ones. Every benchmark but the first writes the file
// before its loop, and those four remove it when done.
constexpr int kItems = 1000;
constexpr int kSections = 3;

// Exercise i, whose formula uses n = i % 9 + 1, cycling through 1 to 9: for i = 10, n = 2 and the
// formula is (2x+1)(x-2)-(x+2)^2.
objet* Exercice(int i) {
    const std::string n = std::to_string(i % 9 + 1);
    objet* e = NouvelExercice();
    put_prop(e, Chaine(std::string("Développer puis réduire l'expression numéro "_cp) + std::to_string(i)),
             sym::consigne);
    put_prop(e, Symbole("TpbDevelopper"), sym::TypeProbleme);
    put_prop(e, LireExp("(" + n + "x+1)(x-" + n + ")-(x+" + n + ")^2", false), sym::expression);
    put_prop(e, Chaine("développement, identités"_cp), sym::MotsCles);
    return e;
}

// Section s of problem i, with texts that embed formulas between << and >>. ExprProf is the
// expansion of ExprEleve: for i = 3, n = 5, so the student's (x+5)(2x-1) gives 2x^2+9x-5, the
// middle coefficient being 2*5-1.
objet* Section(int i, int s) {
    const std::string n = std::to_string(i % 7 + 2);
    objet* section = NouvelleSection();
    put_prop(section, Chaine(std::to_string(s + 1) + "."), sym::TitreSection);
    put_prop(section,
             TexteAvecFormules(std::string("Un rectangle mesure <<x+"_cp) + n +
                               ">> cm sur <<2x-1>> cm.\r\nExprimer son aire, puis la développer et la réduire."),
             sym::texte);
    put_prop(section, TexteAvecFormules("Calculer <<(x+" + n + ")(2x-1)>>"), sym::consigne);
    put_prop(section, Symbole("TpbDevelopper"), sym::TypeProbleme);
    put_prop(section, LireExp("(x+" + n + ")(2x-1)", false), sym::ExprEleve);
    put_prop(section, LireExp("2x^2+" + std::to_string(2 * (i % 7 + 2) - 1) + "x-" + n, false), sym::ExprProf);
    put_prop(section, TexteAvecFormules("A = "), sym::PreInvite);
    put_prop(section, TexteAvecFormules(" cm²"_cp), sym::PostInvite);
    put_prop(section, sym::Equiv, sym::comparaison);
    return section;
}

// Each problem holds kSections sections, added in order through a ConstructeurListe.
objet* Probleme(int i) {
    objet* p = NouveauProbleme();
    put_prop(p, Chaine("Aire d'un rectangle " + std::to_string(i)), sym::titre);
    put_prop(p, Chaine("aire"), sym::MotsCles);
    ConstructeurListe sections;
    for (int s = 0; s < kSections; ++s) sections.Ajouter(Section(i, s));
    put_prop(p, sections.Resultat(), sym::Sections);
    return p;
}

// State shared by every benchmark here: the file path, the list object and the items written under
// it.
struct Donnees {
    std::string fichier;
    objet* objetListe = nullptr;
    liste* items = nullptr;
};

// The function-local static is built on the first call only, so creating the 1,000 items stays
// outside every timed loop, and later calls return the same data.
Donnees& LesDonnees() {
    static Donnees d = [] {
        MoteurPret();
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        Donnees donnees;
        // All benchmarks use this one path, each overwriting the file the previous one left.
        donnees.fichier = (std::filesystem::temp_directory_path() / "quorvin-bench-liste.exo").string();
        donnees.objetListe = NouvelleListe();
        ConstructeurListe items;
        // Even indices give exercises and odd ones problems: 500 of each.
        for (int i = 0; i < kItems; ++i) items.Ajouter(i % 2 == 0 ? Exercice(i) : Probleme(i));
        donnees.items = items.Resultat();
        return donnees;
    }();
    return d;
}

// The header fields passed to every save.
ChampsListe Champs() { return {std::string("Amélie Côté"_cp), "amelie@ecole.fr", sym::Entrainement, 0}; }

void Enregistrer1000Items(benchmark::State& etat) {
    Donnees& d = LesDonnees();
    for (auto _ : etat) {
        const ListeEnregistree ecrite = EnregistrerListe(d.objetListe, d.items, Champs(), nullptr, d.fichier);
        // A failed save marks the run as failed with the message the save returned.
        if (ecrite.issue != IssueEnregistrement::enregistree) etat.SkipWithError(ecrite.message.c_str());
    }
    // The byte count is the size of the file after the last save, taken once per iteration.
    etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(std::filesystem::file_size(d.fichier)));
}

void Ouvrir1000Items(benchmark::State& etat) {
    Donnees& d = LesDonnees();
    // The file is written once, untimed, so every timed iteration opens the same content.
    EnregistrerListe(d.objetListe, d.items, Champs(), nullptr, d.fichier);
    for (auto _ : etat) {
        const ListeOuverte lue = OuvrirListe(d.fichier);
        if (lue.issue != IssueOuverture::ouverte) etat.SkipWithError(lue.message.c_str());
        // Each opening creates durable values; the purge keeps them out of the timing and stops
        // them piling up from one iteration to the next.
        etat.PauseTiming();
        LibererTout(kZrefDurable);
        etat.ResumeTiming();
    }
    etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(std::filesystem::file_size(d.fichier)));
    std::filesystem::remove(d.fichier);
}

void OuvrirLeDocument1000Items(benchmark::State& etat) {
    Donnees& d = LesDonnees();
    EnregistrerListe(d.objetListe, d.items, Champs(), nullptr, d.fichier);
    {
        // One document is reused for every opening, with no explicit purge, so the timing includes
        // whatever the document does between its readings; the block ends it before the size is
        // read and the file removed.
        DocumentListe document;
        for (auto _ : etat) {
            const ListeOuverte lue = document.Ouvrir(d.fichier, "");
            if (lue.issue != IssueOuverture::ouverte) etat.SkipWithError(lue.message.c_str());
        }
    }
    etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(std::filesystem::file_size(d.fichier)));
    std::filesystem::remove(d.fichier);
}

void EnregistrerLeDocument1000Items(benchmark::State& etat) {
    Donnees& d = LesDonnees();
    EnregistrerListe(d.objetListe, d.items, Champs(), nullptr, d.fichier);
    {
        DocumentListe document;
        // Opened once outside the loop; only the saves are timed, each back to the file just read.
        if (document.Ouvrir(d.fichier, "").issue != IssueOuverture::ouverte) etat.SkipWithError("not opened");
        for (auto _ : etat) {
            const ListeEnregistree ecrite = document.Enregistrer(d.fichier, Champs());
            if (ecrite.issue != IssueEnregistrement::enregistree) etat.SkipWithError(ecrite.message.c_str());
        }
    }
    etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(std::filesystem::file_size(d.fichier)));
    std::filesystem::remove(d.fichier);
}

void OuvrirDansLaFenetre1000Items(benchmark::State& etat) {
    Donnees& d = LesDonnees();
    EnregistrerListe(d.objetListe, d.items, Champs(), nullptr, d.fichier);
    // Qt requires argc and argv to stay valid for the whole life of the QApplication, so they are
    // static.
    static int argc = 1;
    static char nom[] = "bench_liste";
    static char* argv[] = {nom, nullptr};
    // Set before the QApplication is built, so the window can be created with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application lives until this function returns, after the window's block has ended.
    QApplication application(argc, argv);
    {
        FicheListePb fiche;
        for (auto _ : etat)
            if (!fiche.Ouvrir(d.fichier)) etat.SkipWithError("the list did not open");
    }
    std::filesystem::remove(d.fichier);
}

// Each benchmark writes the file it needs, so none depends on what an earlier one left.
BENCHMARK(Enregistrer1000Items)->Unit(benchmark::kMillisecond);
BENCHMARK(Ouvrir1000Items)->Unit(benchmark::kMillisecond);
BENCHMARK(OuvrirLeDocument1000Items)->Unit(benchmark::kMillisecond);
BENCHMARK(EnregistrerLeDocument1000Items)->Unit(benchmark::kMillisecond);
BENCHMARK(OuvrirDansLaFenetre1000Items)->Unit(benchmark::kMillisecond);

}  // namespace
