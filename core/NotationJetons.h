// The tokens of the text notation: where a token stops, and how it reads as
// a whole number, a decimal or a symbol. Shared by the reader, which reads
// tokens, and by the writer, which checks that what it writes reads back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvin {

// Deepest nesting of lists and objects that the notation reads and writes.
inline constexpr int kProfondeurMaximale = 2000;
// The message of a value nested deeper than that.
std::string_view TexteImbricationTropProfonde();

// The end-of-file character: a line made of it stands for the end of a file.
inline constexpr char kFinDeFichier = 25;

// A blank for the reader: any character of code 32 or below, except the
// end-of-file character.
constexpr bool EstBlancNotation(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code <= 32 && c != kFinDeFichier;
}

// Whether the token running through `ligne` stops at index i: a character of
// code 32 or below, a bracket, a quote, an apostrophe, or the pair "<<" or ">>".
bool ArreteJeton(std::string_view ligne, std::size_t i);

enum class SorteJeton { entier, decimal, symbole };

// Digits with at most one point and an optional sign in first place make a
// number (not a lone "+", "-" or "."); anything else is a symbol. The empty
// token counts as a whole number with no digit.
SorteJeton ClasserJeton(std::string_view jeton);

// A whole-number token within 32 bits; false for any other (the empty token
// included).
bool LireEntierJeton(std::string_view jeton, int64_t& valeur);

// A decimal token whose digits before the point do not exceed 1000000000;
// false otherwise. The value is the nearest extended real to the digits read
// (the first 19 significant ones).
bool LireDecimalJeton(std::string_view jeton, long double& valeur);

}  // namespace quorvin
