// The small path operations of the program; the installation's
// directories are settings (Reglages.h).
//
// Paths keep the system's encoding (core/FichiersOctets.h) and are built
// with the platform separator ("/");
// a "\" written in a stored path is read as a separator too. A path is
// absolute when it starts with a separator or a drive letter and ":"; "~"
// stands for the user's home directory. Directories never end with a
// separator.
#pragma once

#include <string>
#include <string_view>

#include "reglages/Reglages.h"

namespace quorvin {

inline constexpr char kSeparateur = '/';

bool EstSeparateur(char c);
// Every "\" becomes the platform separator.
std::string AvecSeparateurs(std::string_view chemin);
// `repertoire` + separator + `nom`.
std::string Chemin(std::string_view repertoire, std::string_view nom);
// The user's home directory.
std::string RepertoireMaison();

// A relative path is taken in the program's directory; an absolute one is
// kept; "~" at the start is the user's home directory.
std::string CheminAbsolu(std::string_view chemin);
// `chemin` with each "../" applied to `base` when both start alike:
// "/opt/q" and "/opt/q/../ex" give "/opt/ex". Otherwise `chemin` unchanged.
std::string ResoudreRemontees(std::string_view base, std::string_view chemin);
// The part before the last separator; empty when there is none.
std::string RepertoireDe(std::string_view chemin);
// The part after the last separator, or the whole path.
std::string SansRepertoires(std::string_view chemin);
// The same, at most 1000 characters.
std::string NomDeFichier(std::string_view chemin);
// "..." and the path from its next-to-last separator on; the whole path when
// it has fewer than two separators.
std::string CheminCourt(std::string_view chemin);

}  // namespace quorvin
