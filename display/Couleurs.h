// Colours of the display: 32-bit values with red in the low byte
// (0x00BBGGRR), as every colour of the program is written, and the table of
// the colours boxes are drawn with.
//
// `VersQRgb` and `DepuisQRgb` are the one place where such a colour meets
// the toolkit's 0xAARRGGBB.
#pragma once

#include <QRgb>
#include <cstdint>

namespace quorvin {

using Couleur = uint32_t;

constexpr QRgb VersQRgb(Couleur c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

constexpr Couleur DepuisQRgb(QRgb q) { return ((q >> 16) & 0xFFu) | (q & 0xFF00u) | ((q & 0xFFu) << 16); }

inline constexpr Couleur kNoir = 0x000000;
inline constexpr Couleur kBlanc = 0xFFFFFF;
inline constexpr Couleur kBleu = 0xFF0000;
inline constexpr Couleur kRouge = 0x0000FF;

// The colours of boxes by role.
struct CouleursBoites {
    Couleur fond = kBlanc;             // background, blank boxes, brush of containers
    Couleur surlignage = 0x00FFFF;     // size colour of the cursor, selection and outline layers
    Couleur encre = kNoir;             // normal ink
    Couleur erreur = kBleu;            // a node that is not well formed
    Couleur indefini = kRouge;         // an undefined node
    Couleur marqueArgErreur = 0x008000;    // passed to a child showing an argument in error
    Couleur marqueArgIndefini = 0x800080;  // passed to a child showing an undefined argument
    Couleur gris = 0x808080;           // grey text
    Couleur incitation = 0xFFFFFC;     // comment prompt
    Couleur fondSelection = 0xFFFF00;  // selection fill
    Couleur contourEtape = 0xFFFF00;   // step outline, inner frame
    Couleur curseurDedans = 0xC0C0C0;  // cursor fill for the kind `dedans`
    Couleur faceBouton = 0xF0F0F0;     // a button's face and its edges
    Couleur lumiereBouton = kBlanc;
    Couleur ombreBouton = 0xA0A0A0;
    Couleur ombreForteBouton = 0x696969;
};

// The process-wide table, with its defaults until changed.
CouleursBoites& Couleurs();

// The error and undefined colours both black, or both back to their
// defaults (the work window's "Expressions tout en noir").
void AfficherToutEnNoir(bool noir);

// Sets the normal ink, the error and the undefined colours to one colour for
// the lifetime of the object, then restores them (a mixed text draws its
// formulas in its text colour).
class EncreUnique {
public:
    explicit EncreUnique(Couleur c);
    ~EncreUnique();
    EncreUnique(const EncreUnique&) = delete;
    EncreUnique& operator=(const EncreUnique&) = delete;

private:
    CouleursBoites avant_;
};

}  // namespace quorvin
