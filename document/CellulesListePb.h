// What the problem list grid shows of a record, and the grid as a CSV file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvin {

class Alo;
class LignesListePb;

// Columns 1 and 2 of a row:
//   exercise  its instruction (else the text named like its problem type,
//             else " ")                      | its expression's linear text
//   problem   its title                      | " "
//   section   title " : " statement (either alone when the other is empty)
//                                            | "  " + its starting
//             expression's linear text, else its expected answer's
// Column 1 is one line: characters below 32 show as blanks.
struct CellulesLigne {
    std::string titre;
    std::string expression;
};
CellulesLigne CellulesDe(Alo* enregistrement);

// More characters than a row of the widest screen shows.
inline constexpr std::size_t kLongueurVisible = 1000;

// A cell's text as the grid gets it: cut after kLongueurVisible characters,
// so that a huge text costs no more to draw than a row can show.
std::string TexteVisible(std::string_view texte);

// One line per row: column 1, ";", column 2, ";", CR LF. A cell holding ";",
// a double quote or a line break is quoted, its quotes doubled, so that each
// row keeps its two columns in a spreadsheet.
std::string TexteCSV(const LignesListePb& lignes);

}  // namespace quorvin
