// The bitmap, its pixels, copies and text; the figures are in
// CanevasFigures.cpp.
#include "display/Canevas.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "core/Base.h"
#include "display/Codec.h"

namespace quorvin {

namespace {

// Beyond this a bitmap is refused: no formula is that large.
constexpr int64_t kPixelsMaximum = int64_t{1} << 25;
constexpr int kCoteMaximal = 32767;

// Gives a white RGB32 image. Sizes below 1 become 1, so Canevas(0, 0) is 1 × 1, and a request that
// is too large raises an error before anything is allocated.
QImage ImageBlanche(int largeur, int hauteur) {
    largeur = std::max(largeur, 1);
    hauteur = std::max(hauteur, 1);
    // Either side above kCoteMaximal, or more than 2^25 = 33,554,432 pixels, is refused. For
    // example, 6000 × 6000 = 36,000,000 is refused even though each side fits.
    if (largeur > kCoteMaximal || hauteur > kCoteMaximal || int64_t{largeur} * hauteur > kPixelsMaximum)
        LeverErreur("image trop grande : " + std::to_string(largeur) + " x " + std::to_string(hauteur));
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(VersQRgb(kBlanc));
    return image;
}

}  // namespace

Canevas::Canevas(int largeur, int hauteur) : image_(ImageBlanche(largeur, hauteur)) {}

void Canevas::AgrandirA(int largeur, int hauteur) {
    // The bitmap never shrinks: each side becomes the larger of the old and the requested size.
    // For example, AgrandirA(10, 500) on a 200 × 100 bitmap gives 200 × 500.
    if (largeur <= Largeur() && hauteur <= Hauteur()) return;
    QImage plus = ImageBlanche(std::max(largeur, Largeur()), std::max(hauteur, Hauteur()));
    // Only the old rows and columns are copied, so everything beyond them stays white from
    // ImageBlanche.
    for (int j = 0; j < Hauteur(); ++j)
        std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(j)), Largeur(),
                    reinterpret_cast<QRgb*>(plus.scanLine(j)));
    image_ = std::move(plus);
}

// Clips to the bitmap. Taking the larger of x1 and x2 as the end makes a reversed span empty, and
// the y loop likewise runs no rows. Corners are half-open: (2, 2, 5, 3) sets three pixels.
void Canevas::RemplirEn(int x1, int y1, int x2, int y2, QRgb c) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, Largeur());
    y2 = std::min(y2, Hauteur());
    for (int j = y1; j < y2; ++j) {
        auto* ligne = reinterpret_cast<QRgb*>(image_.scanLine(j));
        std::fill(ligne + x1, ligne + std::max(x1, x2), c);
    }
}

void Canevas::Remplir(int x1, int y1, int x2, int y2) { RemplirEn(x1, y1, x2, y2, VersQRgb(pinceau)); }

// A point outside the bitmap reads as white, the background, so ink searches treat the
// surroundings as empty.
Couleur Canevas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Largeur() || y >= Hauteur()) return kBlanc;
    return DepuisQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Canevas::Allumer(int x, int y, Couleur c) {
    // Pixels outside the bitmap are dropped; the figures rely on this for their clipping.
    if (x < 0 || y < 0 || x >= Largeur() || y >= Hauteur()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = VersQRgb(c);
}

void Canevas::PeindreMasque(const uint8_t* masque, int largeur, int hauteur, int x, int y, Couleur c) {
    const QRgb q = VersQRgb(c);
    // Columns debut … fin − 1 of the mask are the ones that land inside the bitmap. For example, x
    // = −2 with a mask 5 wide skips mask columns 0 and 1. Rows are clipped the same way through j.
    const int debut = std::max(0, -x);
    const int fin = std::min(largeur, Largeur() - x);
    for (int j = std::max(0, -y); j < hauteur && y + j < Hauteur(); ++j) {
        QRgb* ligne = reinterpret_cast<QRgb*>(image_.scanLine(y + j)) + x;
        const uint8_t* rang = masque + static_cast<std::ptrdiff_t>(j) * largeur;
        for (int i = debut; i < fin; ++i)
            if (rang[i] != 0) ligne[i] = q;
    }
}

void Canevas::Copier(const Canevas& source, int sx, int sy, int largeur, int hauteur, int x, int y,
                     ModeCopie mode) {
    // Clipped to both bitmaps.
    if (const int avant = std::max(-sx, -x); avant > 0) {
        // Left and top clipping move both rectangles together. For example, sx = −3 and x = 5 give
        // avant = 3, so the copy starts at source column 0 and target column 8, three pixels
        // narrower.
        sx += avant;
        x += avant;
        largeur -= avant;
    }
    if (const int dessus = std::max(-sy, -y); dessus > 0) {
        sy += dessus;
        y += dessus;
        hauteur -= dessus;
    }
    // Right and bottom clipping take the narrowest of the request, what is left of the source and
    // what is left of the target.
    largeur = std::min({largeur, source.Largeur() - sx, Largeur() - x});
    hauteur = std::min({hauteur, source.Hauteur() - sy, Hauteur() - y});
    if (largeur <= 0 || hauteur <= 0) return;
    // The whole rectangle is read into a buffer before anything is written, so a copy within one
    // bitmap whose rectangles overlap still reads the original pixels.
    std::vector<QRgb> tampon(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur));
    for (int j = 0; j < hauteur; ++j)
        std::copy_n(reinterpret_cast<const QRgb*>(source.image_.constScanLine(sy + j)) + sx, largeur,
                    tampon.begin() + static_cast<std::ptrdiff_t>(j) * largeur);
    for (int j = 0; j < hauteur; ++j) {
        QRgb* cible = reinterpret_cast<QRgb*>(image_.scanLine(y + j)) + x;
        const QRgb* de = tampon.data() + static_cast<std::ptrdiff_t>(j) * largeur;
        // In `et` mode each target pixel keeps only the bits it shares with the source pixel.
        if (mode == ModeCopie::copie) std::copy_n(de, largeur, cible);
        else
            for (int i = 0; i < largeur; ++i) cible[i] &= de[i];
    }
}

void Canevas::EcrireTexte(int x, int y, std::string_view texte) {
    const PoliceQt& p = Police(police.role, police.taille, police.style);
    QPainter peintre(&image_);
    // With antialiasing off, every inked pixel is exactly the font colour. Since y is the top, the
    // baseline is placed at y plus the ascent.
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setRenderHint(QPainter::TextAntialiasing, false);
    peintre.setFont(p.police);
    peintre.setPen(QColor::fromRgb(VersQRgb(police.couleur)));
    peintre.drawText(x, y + p.metriques.ascent(), VersQString(texte));
}

int Canevas::LargeurTexte(std::string_view texte) const {
    return Police(police.role, police.taille, police.style).metriques.horizontalAdvance(VersQString(texte));
}

// The text is ignored: every string measures the font's line height.
int Canevas::HauteurTexte(std::string_view) const {
    return Police(police.role, police.taille, police.style).metriques.height();
}

// At the boundaries, 40 and 25 both give 2, 41 gives 3 and 24 gives 1.
int EpaisseurTraitPour(int taillePolice) {
    if (taillePolice > 40) return 3;
    if (taillePolice < 25) return 1;
    return 2;
}

}  // namespace quorvin
