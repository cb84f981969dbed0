// The written form of a text atom inside a formula: between double quotes,
// an inner double quote doubled, as the notation writes its strings.
//
// In interchange mode (a formula between "<<" and ">>" in a notation file)
// the text must not hold ">>", which would end the formula early: a ">" that
// follows a ">" is written "\>", and a run of "\" standing just before a ">"
// is written twice as long. Reading in interchange mode undoes both, so
// every text reads back as itself; texts without ">" are written unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvin {

std::string TexteChaineExp(std::string_view texte, bool echange);

// Reads the string form whose opening quote is texte[debut]: answers false
// when the line holds no closing quote, else the text read and the index just
// past the closing quote.
bool LireChaineExp(std::string_view texte, std::size_t debut, bool echange, std::string& lu, std::size_t& fin);

}  // namespace quorvin
