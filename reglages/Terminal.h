// Texts written to a terminal by the commands without windows.
#pragma once

#include <string>
#include <string_view>

namespace quorvin {

// A Windows-1252 text for a terminal: UTF-8, each CR (alone or before LF) a
// line end.
std::string TexteTerminal(std::string_view texte);

}  // namespace quorvin
