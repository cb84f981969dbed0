// Where quorvin-calcul finds its installation, and the engine set up from
// it: the directory given with --root, else the directory of the tool's own
// file (links followed), as for the editor; the operator definitions are
// read from its "algebre" directory, the language texts from its
// "Ressources" directory.
#pragma once

#include <string>

namespace quorvin {

// The directory of the running program's file, links followed; empty when
// it cannot be known.
std::string RepertoireDuProgramme();

// Sets the engine up from the installation at `racine`, through the
// engine's one set-up (once per process), with the language texts of its
// "Ressources" directory: "Textes-<langue>.txt" when a language is given,
// else the installation's own "Textes.txt" (the keys stand for their texts
// when it has none). Answers false and the reason (Windows-1252) when it
// cannot.
bool PreparerMoteurCalcul(const std::string& racine, const std::string& langue, std::string& erreur);

}  // namespace quorvin
