// Measuring a text: it is rendered into the scratch bitmap the first time it
// is met in a font, its ink is found by scanning the pixels, and the box's
// ascent, descent and margins follow from the kind of text.
//
// The provisional rendering by the first character c of the text, h and w
// being the text height and width in the font:
//
//   c a digit or "?"        the font 2 points smaller; the area is w + 4 wide,
//                           h − h/2 + 2 up, h/2 + 2 down; "???" is a dotted
//                           rectangle from (1, 4) to (width − 1, height − 4)
//   c a lowercase letter    a one-letter text in italics; w + 10 wide,
//                           h − h/2 + 2 up, h/2 + 8 down
//   anything else           w + 10 wide, h − h/2 + 2 up, h/2 + 6 down
//
// the text drawn at (1, 1). The area has room on both sides as well, so
// that an italic letter reaching left of its drawing point (j, y) keeps all
// its ink. Then, with "a" and "i" the metrics of those letters in the
// formula font at the same size (so that the axis of a text of any size
// passes through the middle of its own "a"), and top … bottom the ink rows:
//
//   formula font:  "*", "+", "-", "=" centred on their ink; a text holding
//                  g, p, q or y hangs from the top of "a"; "," sits below
//                  the axis (negative ascent); "a…" is centred on its ink;
//                  "f…", "j…" hang from the top of "i"; any other text
//                  stands on the bottom of "a"
//   text font:     the full height of the line, below = below("a") + 2, "a"
//                  at the formula size
//
// margins 1 and 1 (operator characters and the comma their own), 3 more
// each for a text of two characters or more. An empty text is 0 wide and is
// not scanned; a text without ink (blanks) is 0 wide between its margins.
#pragma once

#include <cstdint>
#include <string_view>

#include "display/CacheCaracteres.h"
#include "display/PolicesAffichage.h"

namespace quorvin {

struct FonteTexte {
    RolePolice role;
    uint8_t style;
    int taille;
};

// The cache entry of the text in the font, measured when absent.
const EntreeCaractere& EntreeDe(FonteTexte fonte, std::string_view texte);

// Where the gap before character i (0 to the length) falls in the box of
// the text, from its left edge.
int AbscisseEcart(FonteTexte fonte, std::string_view texte, int i);

}  // namespace quorvin
