/*
 * Sets up, once, the display's shared tables: a scratch bitmap, the fonts and their metrics cache,
 * the eight preset blank boxes, and the display's hooks in the expression layer's table of
 * services. The tables live in one heap object reached through `Tables()`. A later
 * `PreparerAffichage` call only installs fonts, and only when they differ from the installed ones.
 * Before set-up, `BitmapTravail` and `BlancVide` raise an error, and `Blanc` finds nothing and
 * raises one too.
 */
#include "display/Affichage.h"

#include <QGuiApplication>
#include <array>
#include <memory>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Objets.h"
#include "core/ServicesExpressions.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "display/CacheCaracteres.h"
#include "display/Canevas.h"
#include "display/MagasinBoites.h"
#include "display/UBoiteChaine.h"
#include "display/UBoiteDessin.h"

namespace quorvin {

namespace {

// `bitmap` stays null until `PreparerAffichage` runs; the other functions use it to tell whether
// set-up has happened. `blancs[i]` is built from `kBlancs[i]`, so the two share their indexes.
struct TablesAffichage {
    std::unique_ptr<Canevas> bitmap;
    std::vector<TBoite*> blancs;
};

// Made on first use and never deleted here.
TablesAffichage& Tables() {
    static auto* tables = new TablesAffichage;
    return *tables;
}

struct TailleBlanc {
    int largeur;
    int haut;
    int bas;
};

// In their order; the fifth is the standard empty content.
constexpr std::array<TailleBlanc, 8> kBlancs = {
    {{10, 100, 50}, {10, 30, 20}, {50, 15, 10}, {10, 15, 10}, {4, 3, 3}, {10, 5, 5}, {4, 3, 3}, {10, 3, 2}}};
// Index 4 of `kBlancs` is {4, 3, 3}.
constexpr std::size_t kRangBlancVide = 4;

// The scratch bitmap starts at this size and grows.
constexpr int kLargeurBitmapTravail = 400;
constexpr int kHauteurBitmapTravail = 200;

// Boxes are expression nodes: the display takes over, in the expression
// layer's table of services, the purge (the expression layer's, then the
// boxes') and the count of boxes of the memory report.
Service<void(int16_t)> purgeExpressions{"ServicesExpressions.purger"};

// The expression layer's own purge runs first, then the boxes'. `purgeExpressions` holds the
// service that was installed before `InstallerServicesAffichage` replaced it.
void PurgerExpressionsEtBoites(int16_t seuil) {
    purgeExpressions(seuil);
    LesBoites().Purger(seuil);
}

int64_t CompterBoites() { return LesBoites().Nombre(); }

// The current purge must be saved before it is replaced, or the chained call would be lost. Only
// the first `PreparerAffichage` calls this.
void InstallerServicesAffichage() {
    purgeExpressions = servicesExpressions.purger;
    servicesExpressions.purger = PurgerExpressionsEtBoites;
    servicesExpressions.compteurBoites = CompterBoites;
}

}  // namespace

QGuiApplication* ApplicationSansFenetre() {
    // `argc` and `argv` are static because the application object keeps referring to them for its
    // whole life. The platform variable is set before construction, so the offscreen plugin is the
    // one loaded.
    static QGuiApplication* application = [] {
        static int argc = 1;
        static char nom[] = "quorvin";
        static char* argv[] = {nom, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return application;
}

void PreparerAffichage(const ReglagesPolices& polices) {
    TablesAffichage& t = Tables();
    // Already set up: nothing is rebuilt.
    if (t.bitmap != nullptr) {
        if (!(polices == ReglagesPolicesAffichage())) InstallerPolicesAffichage(polices);
        return;
    }
    // For this scope the creation level is `kNiveauxPermanents`, so the property, bitmap and
    // blanks made below are made at the permanent level.
    Temporaire permanents(niveauxCreation, kNiveauxPermanents);
    put_prop(sym::boite, sym::vrai, sym::nonUnique);
    // The bitmap must exist before `InstallerPolicesAffichage`, which skips measuring the
    // reference texts while it is null.
    t.bitmap = std::make_unique<Canevas>(kLargeurBitmapTravail, kHauteurBitmapTravail);
    InstallerPolicesAffichage(polices);
    for (const TailleBlanc& b : kBlancs)
        t.blancs.push_back(
            NouvelleBoite<TBoiteDessinBlanc>(polices.tailleFormule, Couleurs().fond, b.largeur, b.haut, b.bas));
    InstallerServicesAffichage();
}

void InstallerPolicesAffichage(const ReglagesPolices& polices) {
    ResoudrePolices(polices);
    LeCacheCaracteres().Vider();
    if (Tables().bitmap == nullptr) return;
    for (const char* texte : {"a", "i", "b", "aa", "ll"}) MetriquesReference(texte, polices.tailleFormule);
}

Canevas& BitmapTravail() {
    Canevas* b = Tables().bitmap.get();
    if (b == nullptr) LeverErreur(std::string("affichage non préparé : pas de bitmap de travail"_cp));
    return *b;
}

// The first match in `kBlancs` order wins; for example, (4, 3, 3) returns index 4. Before set-up
// `blancs` is empty, so the loop does not run and the error is raised.
TBoite* Blanc(int largeur, int haut, int bas) {
    const std::vector<TBoite*>& blancs = Tables().blancs;
    for (std::size_t i = 0; i < blancs.size(); ++i)
        if (kBlancs[i].largeur == largeur && kBlancs[i].haut == haut && kBlancs[i].bas == bas) return blancs[i];
    LeverErreur("pas de blanc predefini " + std::to_string(largeur) + " x " + std::to_string(haut) + " + " +
                std::to_string(bas));
}

TBoite* BlancVide() {
    if (Tables().blancs.empty()) LeverErreur(std::string("affichage non préparé : pas de blancs"_cp));
    return Tables().blancs[kRangBlancVide];
}

}  // namespace quorvin
