// The reasoning window's command line, without the window: a typed line is
// read in the notation (formulas between "<<" and ">>" read as
// expressions) and evaluated; what it gives is written in the window
// (FenetreZUD.h).
//
//   a symbol, a number, an expression   nothing
//   (f a1 …), f a builtin               the line, " = " and f applied to
//                                       the arguments as typed
//   (diagnostiquer …), (diag …)         nothing
//   (m a1 …), m a method                a message: running methods belongs
//                                       to the rule interpreter, which is
//                                       not part of this program yet
//   anything else                       why it cannot be evaluated
//
// Errors are not shown.
#pragma once

#include <string>
#include <string_view>

namespace quorvin {

// How the window prints values: strings quoted and formulas in the
// notation (so that a printed value can be typed back), and count marks.
struct AffichageZUD {
    bool guillemets = true;
    bool references = false;
};
AffichageZUD& Affichage();

// The command taken from a typed text: control characters become blanks,
// then the text is trimmed.
std::string TexteDeCommande(std::string_view texte);

// Evaluates a line of the command line; an empty one adds an empty line.
void EvaluerLigne(std::string_view texte);

}  // namespace quorvin
