// Formulas typed in the linear form, drawn to images without a window as
// the editor draws them: converted to boxes at a font size, drawn on white
// with the editor's pen, and cropped to their ink with a small margin, so
// that a teacher can put them into a document.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace quorvin {

class Alo;
class TBoite;

inline constexpr int kMargeFormule = 4;

// The laid-out boxes drawn on white, cropped to the ink plus the margin
// (the box itself when it has no ink).
QImage DessinerFormule(TBoite* racine, int marge = kMargeFormule);

// The formula without the brackets typed only to group a numerator, a
// denominator, a radicand or an exponent, which the drawing groups by its
// own place; every other bracket stays.
Alo* SansParenthesesDeGroupement(Alo* e);

// The formula of the linear text (in the interchange form when `echange`),
// at `taillePolice` points without its grouping brackets, drawn to a PNG file, which is replaced only
// once the image is whole. Raises erreur_gene with the reason when the
// formula cannot be read or shown, or the file cannot be written.
void EcrireImageFormule(std::string_view texte, int taillePolice, bool echange, const std::string& chemin);

}  // namespace quorvin
