// Files as bytes, named by Windows-1252 texts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvin {

// The line end of the files the program writes.
inline constexpr std::string_view kFinDeLigne = "\r\n";

// The file system path of a Windows-1252 file name.
std::filesystem::path CheminFichier(std::string_view nom);

enum class LectureOctets { lue, absent, illisible };
// The whole content of the file.
LectureOctets LireOctetsFichier(std::string_view nom, std::string& contenu);

// Writes the bytes into a temporary file beside `nom`, then renames it over
// `nom`. On any failure the temporary file is removed, `nom` is left as it
// was, and the answer is false.
bool RemplacerFichier(std::string_view nom, std::string_view octets);

// Appends the line and a CR LF to an existing file, after a CR LF when the
// file does not end with a line end; false on failure.
bool AjouterLigneAuFichier(std::string_view nom, std::string_view ligne);

}  // namespace quorvin
