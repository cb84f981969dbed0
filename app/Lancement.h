// Starting other programs: the desktop's opener for documents, folders and
// addresses, and programs with their arguments. Nothing goes through a
// shell: a path or an argument is always one argument, whatever it holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

// Opens a file, a folder or an address ("http://…", "mailto:…") with the
// program the desktop associates with it. False when nothing could open it.
bool OuvrirDocument(std::string_view document);

// Starts `programme` with `arguments` in `repertoire` (the current directory
// when empty), without waiting. False when it could not be started.
bool Executer(std::string_view programme, const std::vector<std::string>& arguments, std::string_view repertoire);

}  // namespace quorvin
