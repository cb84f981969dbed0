// Knowledge projects (".psi"): a file whose first value is the symbol
// `ProjetZud`, followed by instructions:
//
//     (MacroGlobale name value)   a macro for every file of the project
//     (Fichiers f1 f2 …)          the knowledge files, symbols or strings
//                                 relative to the project's directory; a
//                                 name beginning with "*" is a pattern
//                                 (Chargement.h)
//
// Loading a project replaces the whole knowledge base.
#pragma once

#include <string>
#include <string_view>

#include "rules/ContexteChargement.h"

namespace quorvin {

// Remembers the project (its name shows on the window's reload entries),
// forgets the global macros and rebuilds the kernel, reads and checks the
// project, loads its files, then takes the ECR names and applies the level
// defaults to `connaissance`. A project that cannot be read loads nothing.
BilanChargement ChargerProjet(std::string_view chemin, Origine origine = Origine::utilisateur);

// The name of the user's project in the installation's algebra directory.
inline constexpr std::string_view kProjetInstallation = "calculs_user.psi";

}  // namespace quorvin
