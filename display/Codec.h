// The one conversion between the program's text and the window toolkit's.
//
// Inside the program every text is Windows-1252 bytes, exactly as the files
// hold it. A text becomes a QString only where it meets Qt (captions,
// messages, file names, the clipboard), through these functions.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorvin {

// Each byte becomes its Windows-1252 character; the five bytes that
// Windows-1252 leaves unassigned keep their value as code point.
QString VersQString(std::string_view texte);

// Each character becomes its Windows-1252 byte; a character that
// Windows-1252 lacks becomes '?'. VersQString then DepuisQString gives back
// every byte string unchanged.
std::string DepuisQString(const QString& texte);

// File names keep the system's encoding (core/FichiersOctets.h): these two
// carry them to and from Qt unchanged.
QString QStringDeChemin(std::string_view chemin);
std::string CheminDeQString(const QString& chemin);

}  // namespace quorvin
