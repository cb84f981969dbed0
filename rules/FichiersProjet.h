// The files of a project: names relative to the project's directory, and
// the file sets its patterns add.
//
// A name is written with "/" or "\" between its parts and may never leave
// the directory: an absolute name, a drive letter, a ".." part, or a file
// whose links lead out of the directory are refused. On a file system that
// tells case apart, a name that matches no file exactly finds the one file
// whose name differs from it only by case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1252.h"

namespace quorvin {

class ContexteChargement;

// The name with "/" between its parts, when it stays inside a directory:
// relative, without ".." or empty parts; none otherwise.
std::optional<std::string> NomRelatif(std::string_view nom);

// The path of the file named by the relative name `nom` in the directory:
// the exact name, or else the one file whose name differs only by case, or
// else the exact name although no file has it.
std::string CheminDuFichier(std::string_view repertoire, std::string_view nom);
bool FichierExistant(std::string_view chemin);

// Whether the path, links followed, lies inside the directory.
bool DansLeRepertoire(std::string_view repertoire, std::string_view chemin);

// The check error of a name that leaves the project's directory.
inline constexpr std::string_view kHorsDuProjet = "le fichier # sort du répertoire du projet"_cp;

// The files a set loads, in order: the given names, then for each pattern
// "*X", in order, the name N + X without ".zud" + ".zud" of every given name
// N.zud, when that file exists. A pattern without ".zud", or with nothing
// before it, is a check error of the load.
std::vector<std::string> FichiersDeLEnsemble(ContexteChargement& chargement, std::string_view repertoire,
                                             const std::vector<std::string>& fichiers,
                                             const std::vector<std::string>& motifs);

// The name of a file: what follows the last "/" or "\".
std::string_view NomDeFichier(std::string_view chemin);
// Its directory: what precedes the last "/" or "\" ("." when nothing does).
std::string RepertoireDuFichier(std::string_view chemin);

}  // namespace quorvin
