// `quorvin-editeur --convert IN OUT`: an exercise-list file of any version
// written again as a version-3 file, without any window.
#pragma once

#include <cstdio>
#include <string>

namespace quorvin {

struct Emplacements;

// Runs steps 3 to 8, 10 and 12 of the start-up sequence with every message
// written to `erreurs` (app/RepondeurConsole.h), opens `entree` as the list
// window does (converting a version-1 list) and saves it to `sortie`. Writes
// to `rapport`, in UTF-8, the version read and each item as converted, and
// answers 0. When `entree` cannot be opened or `sortie` written, writes the
// message to `erreurs` and answers 1; `sortie` is then left as it was.
int ConvertirFichierListe(const Emplacements& emplacements, const std::string& entree, const std::string& sortie,
                          std::FILE* rapport, std::FILE* erreurs);

}  // namespace quorvin
