// The glyph metrics cache: what measuring a text in a font by scanning its
// pixels found, kept for the whole run so that each text is scanned once per
// font.
//
// The key names the font completely: its role, its family, its style, its
// size in points, then ":" and the text ("12:x" alone would let two fonts of
// one size share their metrics). Beside the metrics (`TCaractere`), an entry
// keeps which pixels of the finished box are ink, so that a text box
// re-renders from the cache without asking the toolkit to lay out and draw
// the text again: the pixels are those the toolkit gave, aliased, in any
// colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "display/PolicesAffichage.h"

namespace quorvin {

// The ink metrics of one text in one font.
struct TCaractere {
    int dessus = 0;        // ascent to give the box
    int dessous = 0;       // descent
    int largeurEncre = 0;  // ink width
    int margeGauche = 0;
    int margeDroite = 0;
    // The ink rectangle found in the scratch bitmap, inclusive.
    int encreGauche = 0;
    int encreHaut = 0;
    int encreDroite = 0;
    int encreBas = 0;
};

struct EntreeCaractere {
    TCaractere metriques;
    // The finished box: its width and height, and its ink pixels by rows.
    int largeur = 0;
    int hauteur = 0;
    std::vector<uint8_t> encre;
};

class CacheCaracteres {
public:
    static std::string Cle(RolePolice role, uint8_t style, int taille, std::string_view texte);

    // Null when absent.
    const EntreeCaractere* Chercher(const std::string& cle) const;
    // Stores an entry. One found by scanning pixels counts one more scan, and
    // every tenth scan writes the trace line "calculs sur pixels :" with the
    // count.
    const EntreeCaractere& Ajouter(const std::string& cle, EntreeCaractere entree, bool balayee);
    // Entries freed, count kept; the generation changes.
    void Vider();
    // Changes each time the cache is emptied: an entry found in a generation
    // stays valid as long as it lasts.
    uint64_t Generation() const { return generation_; }

    // Pixel scans since start.
    int64_t Balayages() const { return balayages_; }
    std::size_t Taille() const { return entrees_.size(); }

private:
    std::unordered_map<std::string, std::unique_ptr<EntreeCaractere>> entrees_;
    int64_t balayages_ = 0;
    uint64_t generation_ = 0;
};

CacheCaracteres& LeCacheCaracteres();

}  // namespace quorvin
