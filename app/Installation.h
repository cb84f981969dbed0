// The installation checks of start-up: the resource directory, the language
// texts, the fonts, the paths file, the algebra directory, then the working
// directories and the establishment file, in this order: nothing is written
// before every part of the installation has been found.
//
// A check that fails shows its message and answers false; the start-up then
// stops the program. The messages shown before the texts exist are
// bilingual and fixed.
#pragma once

#include <string>
#include <string_view>

#include "reglages/Emplacements.h"

namespace quorvin {

// When the directory is missing: its message in the toolkit's message box,
// and false.
bool VerifierRepertoire(std::string_view repertoire);
// When the file is missing: its message in the warning box, and false.
bool VerifierFichier(std::string_view fichier);

// Loads the texts: "Textes-en.txt" (or "Textes-fr.txt" without it) as the
// fallback layer, then "Textes.txt" on top; when "Textes.txt" is missing the
// language choice window opens first ("Quorvin"), and if it is still
// missing, false after its message. The default language is then the one
// loaded.
bool ChargerTextesDemarrage();

// The whole set-up of paths, texts and fonts for the program in
// `repApplication`, keeping the user's files in `repUtilisateur`.
bool InitialiserFichiers(std::string_view repApplication, std::string_view repUtilisateur);

}  // namespace quorvin
