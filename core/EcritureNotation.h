// The writer of the text notation: its layouts, and the check that what it
// writes reads back as the same value.
//
// Every layout writes the values' texts with the quote flag set (strings
// quoted, dates and times of day marked, null properties left out) and ends
// its lines with CR LF:
//
//   value layout        the text, a line ending just after the first blank
//                       outside a string at column 81 or beyond
//   object layout       "{[nom valeur]", " [nom valeur]" … "}", one property
//                       a line ("{}" for an object with no property to write)
//   knowledge layout    an empty line, the `CommentaireAvant` lines and an
//                       empty line, then the `enregistrable` properties, the
//                       rules (`si`, `alors`) indented by their connectors
//
// A value is refused (erreur_gene, nothing written) when its text would read
// back as another value: a string holding a character below 32 or starting
// with "¤", a decimal whose fixed form the reader refuses (beyond 1000000000,
// infinite, scientific), a symbol whose name does not read as that symbol, a
// date with a negative part, a nesting deeper than the reader accepts. A time
// of day is written "^h:m:s" and reads back as that string: that is the form
// of the files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Alos.h"

namespace quorvin {

class liste;


// Raises erreur_gene when the text of x, read at that depth, would not give
// back the same value.
void VerifierRelisible(const Alo* x, int profondeur = 1);
// Raises erreur_gene unless the line is blank or a comment, without a line
// end (a header, a comment line of the knowledge layout).
void VerifierCommentaire(std::string_view ligne);

// The layouts append to `sortie`, after checking the value.
void AjouterDispositionValeur(std::string& sortie, const Alo* valeur);
// For an object, or a symbol with properties.
void AjouterDispositionObjet(std::string& sortie, const Alo* valeur);
// An object with the property names of `exclus` left out; any other value in
// the value layout.
void AjouterDispositionConnaissances(std::string& sortie, const Alo* valeur, const liste* exclus);

// What EcrireFichier writes: the header line, then the value in the object
// layout for an object, the value layout for anything else.
std::string TexteFichierNotation(const Alo* entete, const Alo* valeur);

}  // namespace quorvin
