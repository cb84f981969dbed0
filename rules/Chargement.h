// Loading knowledge files (".zud") into the base.
//
// A file is a sequence of values: objects (classes, instances, property
// descriptors, rules, methods) and instructions (Macro name value). A set
// of files loads as one: every file is read (formulas kept as text) and
// checked value by value, its macros are put in place, then the passes of
// Passes.h run over all the objects, then the formulas are read
// (CompilationExpressions.h). What happens to problems is said in
// ContexteChargement.h; a load that is not the start-up's is undone when it
// counted any (Transaction.h). Loaded knowledge is permanent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/ContexteChargement.h"

namespace quorvin {

class Alo;

// Loads the files named relative to `repertoire`, then those its patterns
// ("*" and a text) derive from them. `suffixe`: null, or the text appended
// to the loaded names (Passes.h).
BilanChargement ChargerFichiers(std::string_view repertoire, const std::vector<std::string>& fichiers, Alo* suffixe,
                                const std::vector<std::string>& motifs, Origine origine = Origine::utilisateur);

// Loads one file (a preference file): the preference objects (`Prefs`, its
// instances and theirs) are made permanent before and after.
BilanChargement ChargerFichierDansBase(std::string_view chemin, Alo* suffixe,
                                       Origine origine = Origine::utilisateur);

// The steps of ChargerFichiers, within a load its caller concludes.
void ChargerEnsemble(ContexteChargement& chargement, std::string_view repertoire,
                     const std::vector<std::string>& fichiers, Alo* suffixe, const std::vector<std::string>& motifs);

}  // namespace quorvin
