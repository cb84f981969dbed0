// What the algebra asks of the rule system: filled by the rule system's
// set-up; until the interpreter of rules and methods exists, the engine's
// set-up installs methods that answer the failure value
// (engine/ReglesSansInterpreteur.h). The table and its conventions are
// described in core/Services.h.
#pragma once

#include <tuple>

#include "core/Services.h"

namespace quorvin {

class Alo;
class liste;

struct ServicesRegles {
    // Runs a method of the knowledge base (developper, reduire) on its
    // arguments: its answer, or the failure value when it fails.
    Service<Alo*(Alo* methode, liste* arguments)> lancerMethode{"ServicesRegles.lancerMethode"};

    auto Tous() const { return std::tie(lancerMethode); }
};

constinit inline ServicesRegles servicesRegles;

}  // namespace quorvin
