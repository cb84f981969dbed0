// The one runner of the window-free commands: the start-up without windows
// (PreparationSansFenetre.h), its messages written to the command's error
// output, then the command, whose error, from whatever step, ends it with
// its message and the answer 1. Neither the runner nor the list commands
// use the window toolkit.
#pragma once

#include <cstdio>
#include <string>

#include "core/Base.h"
#include "programme/PreparationSansFenetre.h"

namespace quorvin {

inline constexpr int kEchecCommande = 1;

// Writes `message` (Windows-1252) in UTF-8 and a line end to `erreurs`;
// answers kEchecCommande.
int RefuserCommande(std::FILE* erreurs, const std::string& message);

// `avant` adds a command's own set-up before an engine step (the display's
// tables for the commands that draw).
template <class Commande>
int ExecuterSansFenetre(const Emplacements& emplacements, std::FILE* erreurs, Commande commande,
                        const AvantEtapeSansFenetre& avant = {}) {
    if (!PreparerSansFenetre(emplacements, erreurs, avant)) return kEchecCommande;
    try {
        return commande();
    } catch (const erreur_gene& e) {
        return RefuserCommande(erreurs, e.Message());
    }
}

}  // namespace quorvin
