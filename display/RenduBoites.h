// Box trees drawn to images, without a window: the formula on white with a
// margin, its layers drawn on white and combined with a bitwise AND, as the
// editor shows them, with the editor's pen width for the font size.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

#include "display/NotationBoites.h"

namespace quorvin {

inline constexpr int kMargeRendu = 8;

QImage DessinerBoites(const BoitesLues& boites, int marge = kMargeRendu);

// The boxes of the notation text (NotationBoites.h) at `taillePolice`
// points, drawn to a PNG file, which is replaced only once the image is
// whole. Raises erreur_gene with the reason when the text is not the
// notation or the file cannot be written.
// The image as a PNG file, replaced only once the image is whole; raises
// erreur_gene when the file cannot be written.
void EcrirePng(const QImage& image, const std::string& chemin);

void EcrireImageBoites(std::string_view texte, int taillePolice, const std::string& chemin);

}  // namespace quorvin
