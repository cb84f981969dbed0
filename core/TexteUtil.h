// Small utilities over Windows-1252 byte strings. Positions count from 1,
// 0 meaning "not found".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvin {

// Removes leading and trailing blanks (the blank character only).
std::string_view Rogner(std::string_view t);
// 1234567 gives "1 234 567".
std::string GrouperChiffres(int64_t n);
std::string_view TexteBooleen(bool b);
inline int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
inline int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
// t, from position i on, begins with p, ignoring ASCII case.
bool CommencePar(std::string_view p, std::string_view t, std::size_t i);
// The first n characters of t end with s.
bool FinitPar(std::string_view s, std::string_view t, std::size_t n);
std::size_t Chercher(std::string_view p, std::string_view t, std::size_t i);
std::size_t ChercherArriere(std::string_view p, std::string_view t, std::size_t i);
std::string RemplacerPremier(std::string_view t, std::string_view a, std::string_view b);
// Skips blanks from position i, reads decimal digits and moves i past them.
int32_t LireEntier(std::string_view t, std::size_t& i, int32_t defaut);
int32_t LireEntierBorne(std::string_view t, std::size_t& i, int32_t defaut, int32_t min, int32_t max);

}  // namespace quorvin
