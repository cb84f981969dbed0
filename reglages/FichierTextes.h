// The texts file format, shared by the language files ("Textes.txt",
// "Textes-fr.txt" …) and the paths file "LesChemins.txt".
//
// Windows-1252 lines ending with CR LF or LF; leading blanks are ignored.
//
//     #textes_quorvin=            the header: the first non-empty line
//     #cle=valeur                 opens an entry (key and value trimmed)
//     <continue>suite             continues it (one space joins the parts,
//                                 none after a line break)
//     (any other line)            closes it; lines up to the next entry
//                                 line are ignored
//
// "<break>" (any case) in a value is a line break (CR). An empty value is
// stored as kValeurVide. The header line is an entry of its own.
#pragma once

#include <string_view>

namespace quorvin {

inline constexpr std::string_view kValeurVide = "???";

class TableTextes;

// Reads the texts of a file's content into the table; answers false, reading
// nothing, when the first non-empty line is not the header.
bool LireTextes(std::string_view contenu, TableTextes& table);

// Loads a texts file into the table, then reads the language state again.
// A file that cannot be read, or that lacks the header, is reported in the
// warning box (the engine's warning, core/Base.h) and answers false.
bool ChargerTextes(std::string_view chemin, TableTextes& table);
bool ChargerTextes(std::string_view chemin);  // into the program's table

}  // namespace quorvin
