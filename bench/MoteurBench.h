// What the benchmarks share: the engine set up once with the installation's
// operator file, as after start-up (values counted from then on), and the
// corpora of school expressions and relations.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Temporaire.h"
#include "expressions/ServicesAlgebre.h"

namespace quorvin {

void MoteurPret();

// The algebra's checks at node creation left out for the lifetime of the
// object, to measure the expression layer's own cost of a new node.
struct SansVerificationsAlgebre {
    Temporaire<decltype(servicesAlgebre.verifierArguments)> arguments{servicesAlgebre.verifierArguments,
                                                                      +[](ExpNonEnt*, VerdictNoeud&) {}};
    Temporaire<decltype(servicesAlgebre.valeurEtExposants)> valeurs{
        servicesAlgebre.valeurEtExposants, +[](ExpNonEnt*, VerdictNoeud&, Alo*) { return false; }};
    Temporaire<decltype(servicesAlgebre.verifierLimites)> limites{servicesAlgebre.verifierLimites,
                                                                  +[](ExpNonEnt*, VerdictNoeud&) {}};
};

// A corpus written as "category<TAB>typed form<TAB>SymPy form" lines: the
// typed forms (Windows-1252) by category. Raises when it is empty.
std::map<std::string, std::vector<std::string>> LireCorpus(const std::string& chemin);

// The typed forms of a category of the school corpora (expressions and
// relations), or of "systeme", linear systems of 2 and 3 equations; the
// engine set up on the first call.
const std::vector<std::string>& TextesScolaires(const std::string& categorie);

}  // namespace quorvin
