// Reading formulas written on one line: the linear reader, and the reader of
// the prefix list form.
//
// Design note
// -----------
// The linear reader is an operator-precedence parser driven by the operator
// table: it knows the operators' texts only through the lexical tables, and
// their binding only through `priorite`, `arite` and `positionnement`.
//
// Two stacks (PilesLecteur.h). The operator stack starts with `marqueDebut`;
// an operator has one entry per operand it will take (an infix operator is
// pushed twice, and once more for each further operand of an n-ary one), an
// opening bracket one entry. The operand stack starts with an empty mark, and
// each opening bracket pushes another one under its content.
//
// Three states. `debut`: at the start, after an opening bracket and after an
// operator that opens a new expression (relations, connectives, `opAvec`);
// `argument`: just after an operand; `operateur`: just after any other
// operator. An operand arriving in state `argument` first gets the implicit
// product; an operator arriving in any other state first gets the
// placeholder `?` as its missing left operand, and so does the end of the
// text. Consecutive digits (blanks and the cursor mark between them
// included) each push a `nat` entry and their digit.
//
// Reduction (`DepilerACeNiveau` r): while the top operator binds more
// tightly than r (or as tightly, for a postfix operator, for another
// operator, or for a two-argument one), it is popped with its operands and
// replaced by the node `CreerExp` builds; all the consecutive product entries
// make one product, whose typed signs ("*", not the implicit product) are
// passed as its operator information. A closing bracket reduces down to its
// opening one: ")" leaves a `parenthese` node, "]" and "}" only group.
//
// The printer's absorption marks: "x{@^[2]}" makes the operand before "{@",
// as the operator after it would take it, the first operand of a brace
// group, as if "{x^[2]}" were written;
// "{[a]op@}b" ends the brace group there, leaving op waiting for b.
//
// The printer's mark of an n-ary block of one argument: the block's text
// where an operand is expected ("{_donne_[x]}") is one entry of the block,
// whose first argument follows; each further text of the block adds one, so
// "{_donne_[x]_donne_[y]}" reads as "{[x]_donne_[y]}" does. Any other
// operator met there gets `?` as its missing left operand.
//
// The cursor "|" becomes the mark `devant` on the operator stack when an
// operand is expected (it goes to the next operand pushed), else it marks
// the last operand `derriere`; `CurseurLu` (Positions.h) then follows that
// operand into the nodes built above it. Only the first "|" counts.
//
// Errors raise erreur_gene with the reader's texts; missing operands never
// do: they read as `?`, and the node's status says the expression is
// unfinished. No tree deeper than kProfondeurLectureMaximale (Profondeur.h)
// is built.
#pragma once

#include <string_view>

#include "core/Alos.h"

namespace quorvin {

// The expression written in `texte`; `echange` selects the interchange
// lexical table (and the interchange string form) for the call.
Alo* LireExp(std::string_view texte, bool echange);

struct ExpAvecCurseur {
    Alo* expression;
    // The cursor's position (a list from the root, Positions.h), or `rien`
    // when the text has no "|".
    Alo* position;
};
ExpAvecCurseur LireExpAvecCurseur(std::string_view texte, bool echange = false);

// The prefix list form: "(" keyword operands ")", numbers, one-letter
// variables, true and false. Never raises: null for anything malformed.
Alo* LireFormeListe(std::string_view texte);

}  // namespace quorvin
