// Texts with formulas: the statements, instructions and prompts of sections.
//
// Such a text is a list of strings, formulas and the symbol `KTV:CR` (a line
// break). An edit field shows it as one text, each formula between "<<" and
// ">>" in its grouped linear form, each line break as CR LF.
#pragma once

#include <string>
#include <string_view>

namespace quorvin {

class Alo;

// The text of an edit field as a text with formulas, blanks trimmed at both
// ends. A formula that the linear reader refuses becomes the red error
// string (TexteFormuleIllisible) in its place. Null for an empty text or on
// any other failure.
Alo* TexteAvecFormules(std::string_view champ);

// The reverse, for an edit field: a string gives itself, a text with
// formulas its pieces. Anything else raises erreur_gene "TransformeTexte, cas
// non traité".
std::string TexteDeChamp(const Alo* valeur);

// "ktv:clRed #" + the text of key "Erreur" + "# ktv:clBlack".
std::string TexteFormuleIllisible();

}  // namespace quorvin
