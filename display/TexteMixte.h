// A mixed text laid out in lines of a given width and drawn to a bitmap:
// words in the text font, formulas in two dimensions in the mathematics
// font of messages, centred on the text line.
//
// A mixed text is a list of strings, expressions, line breaks (`KTV:CR` or
// the string "\r"), the space mark `KTV:SP`, colour and style marks (also
// written as words, "ktv:clRed", in any case) and the section mark
// `NouvelleSection`; another symbol stands for its language text. Strings
// are split into words at blanks and wrapped at the right margin. A heading
// mark `KTV:Head` sets bold; a picture (`KTV:IMG` then its name) keeps a
// 40 × 40 place, the pictures being the work window's.
#pragma once

#include <vector>

#include "display/Canevas.h"

namespace quorvin {

class Alo;

inline constexpr int kMargeTexteMixte = 12;
inline constexpr int kTailleMathMessages = 12;

struct TexteMixteRendu {
    Canevas image{1, 1};
    // The top of the first line of each section, in the order of the
    // section marks.
    std::vector<int> hautsSections;
};

// The text drawn `largeur` pixels wide, as high as its lines. An element of
// another kind is reported ("Type de donnée non prévu") and left out.
TexteMixteRendu RendreTexteMixte(Alo* texte, int largeur);

}  // namespace quorvin
