// The knowledge base of the rule system, ZUD: its set-up, and the
// operations the rest of the program uses.
//
// Knowledge is kept as frame objects: a class, an instance, a property
// descriptor, a rule or a method is a symbol whose property list describes
// it. The kernel (ObjetsNoyau.h) exists before any file is read; projects
// (Projet.h) and knowledge files (Chargement.h) add to it; hierarchies are
// saved and copied by Hierarchies.h; learner levels are in Niveaux.h.
#pragma once

#include <string_view>

#include "rules/Chargement.h"
#include "rules/ContexteChargement.h"
#include "rules/Hierarchies.h"
#include "rules/Niveaux.h"
#include "rules/Projet.h"

namespace quorvin {

// The rule system's set-up, in order: its symbols, the instruction table,
// no project nor files, the builtin functions, the banner in the reasoning
// window, its display flags, the level scales, the kernel. Needs the object
// core and the expression layer.
void InitialiserZUD();

// Loads the installation's project "calculs_user.psi" of the algebra
// directory at start-up: any problem is fatal (ContexteChargement.h).
void ChargerProjetInstallation(std::string_view repAlgebre);

}  // namespace quorvin
