// Whether a file or a directory exists, for paths in the system's
// encoding. Contents are read and written with core/FichiersOctets.h.
#pragma once

#include <string_view>

namespace quorvin {

bool FichierExiste(std::string_view chemin);
bool RepertoireExiste(std::string_view chemin);
// The two paths name one file (through links too).
bool MemeFichier(std::string_view a, std::string_view b);

}  // namespace quorvin
