// Reading and writing values in the text notation: the entry points.
//
// Every data file of the program (operator definitions, knowledge bases,
// preferences, exercise lists) is a Windows-1252 text in this notation. The
// reader is described in LecteurNotation.h, the writer's layouts in
// EcritureNotation.h. File names are Windows-1252 texts.
#pragma once

#include <string>
#include <string_view>

namespace quorvin {

class Alo;
class liste;

// Reading.

// One value from the string (no line treatment: ";" and control characters
// are ordinary characters); null for an empty or blank text; what follows the
// value is ignored. A failure raises erreur_gene with the full message.
Alo* LireTexte(std::string_view texte);
// The first value of the file, or null when it holds none.
Alo* LirePremiereValeur(std::string_view fichier, bool montrer);
// Every value of the file, in order (a value read as null is a null element).
liste* LireFichier(std::string_view fichier, bool montrer);
// Every value of bytes read as the content of the file named `nom`.
liste* LireContenu(std::string_view contenu, std::string_view nom, bool montrer);

// The text between "<<" and ">>". With the reading switch off (at start),
// it is read as the list (DefExpression "text"); with the switch on, as the
// formula the expression layer reads in it (ServicesExpressions.h). Those
// who read formulas set the switch for a while with `Temporaire`.
inline bool lectureExpressions = false;
// Reads an expression text as the current switch says.
Alo* ValeurExpressionLue(const std::string& texte);

// The interchange flag of the expression reader: on while a file is read
// and while the text of an expression is read.
inline bool modeEchange = false;

// Writing: the file is replaced only once everything was written (a
// temporary file beside it is renamed over it). Answers false on an
// input/output error, the previous file left intact. A value whose text
// would not read back as the same value is refused before anything is
// written: erreur_gene with a clear message.

// The header line (a comment; empty for null), then the value: an object in
// the object layout, anything else in the value layout.
bool EcrireFichier(const Alo* entete, const Alo* valeur, std::string_view fichier);
// Appends one line holding the value's text; a file that does not exist is
// created with an empty first line and the value layout.
bool AjouterAuFichier(const Alo* valeur, std::string_view fichier);

}  // namespace quorvin
