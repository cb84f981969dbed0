// The commands that work on an exercise-list file without any window:
//
//   quorvin-editeur --convert IN OUT      the list written again as a version-3 file
//   quorvin-editeur --export-csv IN OUT   the list's grid as the window's CSV export
//
// Both first prepare the engine and the settings without any window
// (PreparationSansFenetre.h), every message written to `erreurs`, then open
// `entree` as the list document of the window does (converting a version-1
// list). They use the list document alone, never the window toolkit. When
// `entree`
// cannot be opened or `sortie` written, they write the message to `erreurs`
// and answer 1, `sortie` left as it was; otherwise they answer 0.
#pragma once

#include <cstdio>
#include <string>

namespace quorvin {

struct Emplacements;

// Writes to `rapport`, in UTF-8, the version read and each item as
// converted.
int ConvertirFichierListe(const Emplacements& emplacements, const std::string& entree, const std::string& sortie,
                          std::FILE* rapport, std::FILE* erreurs);

int ExporterFichierCSV(const Emplacements& emplacements, const std::string& entree, const std::string& sortie,
                       std::FILE* erreurs);

}  // namespace quorvin
