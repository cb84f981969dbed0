// A batch run of quorvin-calcul: one command per line of the input, its name
// and arguments separated by tabs; one result line per input line, the
// fields separated by tabs ("erreur: …" for a line that cannot run, and the
// run goes on); then, on the error stream, the number of lines, the total
// time (elapsed and processor) and the median processor time of each
// command.
#pragma once

#include <iosfwd>
#include <string>

#include "outils/quorvin-calcul/CommandesCalcul.h"

namespace quorvin {

// Runs the lines of `entree` (UTF-8), writing to the streams (UTF-8).
void ExecuterLot(const ContexteCommande& contexte, const std::string& entree, std::ostream& sortie,
                 std::ostream& erreurs);

// The result line of one command line (Windows-1252 in and out).
std::string ExecuterLigne(const ContexteCommande& contexte, const std::string& ligne);

}  // namespace quorvin
