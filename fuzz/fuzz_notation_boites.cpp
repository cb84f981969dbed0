// Any bytes, read as the notation of boxes, give a laid out box tree or the
// notation's error, erreur_gene. A tree is drawn: its image is its size and
// the margin, and drawing it twice gives the same pixels; releasing it
// destroys every box it made.
#if defined(__SANITIZE_ADDRESS__)
#define QV_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_ASAN 1
#endif
#endif
#if defined(QV_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Alos.h"
#include "core/Base.h"
#include "core/Memoire.h"
#include "core/Temporaire.h"
#include "display/Affichage.h"
#include "display/CacheCaracteres.h"
#include "display/MagasinBoites.h"
#include "display/RenduBoites.h"
#include "display/UBoites.h"
#include "fuzz/MoteurFuzz.h"

namespace {

using namespace quorvin;

// The toolkit keeps what the font library gave it until its application
// ends, which a fuzz target never sees: that is not a leak of an input.
void PreparerAffichagePourFuzz() {
    static const bool pret = [] {
#if defined(QV_ASAN)
        __lsan_disable();
#endif
        ApplicationSansFenetre();
        MoteurPret();
        PreparerAffichage();
#if defined(QV_ASAN)
        __lsan_enable();
#endif
        return true;
    }();
    (void)pret;
}

void Dessiner(std::string_view octets) {
    BoitesLues lues;
    try {
        lues = LireBoites(octets, 18);
    } catch (const erreur_gene&) {
        return;
    }
    QImage image;
    try {
        image = DessinerBoites(lues);
    } catch (const erreur_gene&) {
        return;  // an image too large to draw is refused
    }
    if (image.width() != lues.racine->Largeur() + 2 * kMargeRendu ||
        image.height() != lues.racine->Hauteur() + 2 * kMargeRendu)
        Echouer("image de la mauvaise taille", std::string(octets));
    if (DessinerBoites(lues) != image) Echouer("deux dessins differents", std::string(octets));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PreparerAffichagePourFuzz();
    const int64_t boites = LesBoites().Nombre();
    {
        Temporaire comptes(niveauxCreation, kNiveauxComptes);
        Dessiner(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    LibererTout(kZrefDurable);
    if (LesBoites().Nombre() != boites) Echouer("des boites survivent a la purge", "");
    // Each input measures its texts afresh, and memory stays flat.
    LeCacheCaracteres().Vider();
    return 0;
}
