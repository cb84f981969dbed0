// Files as bytes.
//
// A file name keeps the system's own encoding (UTF-8) from where it comes
// (a dialog, the command line, the environment) to the file system; it
// becomes Windows-1252 text only to be shown, and a path written in a data
// file becomes a file name through CheminDeTexte.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvin {

// The line end of the files the program writes.
inline constexpr std::string_view kFinDeLigne = "\r\n";

// The file system path of a file name.
std::filesystem::path CheminFichier(std::string_view nom);

// A file name as Windows-1252 text, to be shown: a character Windows-1252
// lacks shows as '?'.
std::string TexteDeChemin(std::string_view chemin);
// The file name a Windows-1252 text (a path in a data file) stands for.
std::string CheminDeTexte(std::string_view texte);

enum class LectureOctets { lue, absent, illisible };
// The whole content of the file. Only a regular file is read: a directory, a
// named pipe or a device is illisible, without waiting on it.
LectureOctets LireOctetsFichier(std::string_view nom, std::string& contenu);

// Writes the bytes into a temporary file beside the file, then renames it
// over the file. A symbolic link is written through: its target is
// replaced, the link stays. A file that exists keeps its permissions; one
// that the user may not write is not replaced. On any failure the temporary
// file is removed, the file is left as it was, the answer is false and
// `raison`, when given, receives the system's reason ("Permission denied").
bool RemplacerFichier(std::string_view nom, std::string_view octets, std::string* raison = nullptr);

// Appends the line and a CR LF to an existing file, after a CR LF when the
// file does not end with a line end; false on failure.
bool AjouterLigneAuFichier(std::string_view nom, std::string_view ligne);

}  // namespace quorvin
