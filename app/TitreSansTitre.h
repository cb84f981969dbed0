// The name of a new, never saved list: NomSansTitre + a number +
// ExtensionExo, the number one more than the highest one already used.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

// One more than the highest number written just after `prefixe` in any of
// the captions ("SansNom2.exo" holds 2; a prefix without digits after it
// counts 0); 1 when no caption holds the prefix or the prefix is empty.
// At most nine digits are read.
int NumeroSansTitre(const std::vector<std::string>& legendes, std::string_view prefixe);

// NomSansTitre + NumeroSansTitre over the captions of the program's windows
// + ExtensionExo.
std::string TitreSansTitre();

}  // namespace quorvin
