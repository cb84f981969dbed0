// What the window-free commands share: the start-up sequence without its
// windows, its messages written to the command's error output
// (app/RepondeurConsole.h), then the command, whose error, from whatever
// step, ends it with its message and the answer 1.
#pragma once

#include <cstdio>
#include <string>

#include "core/Base.h"

namespace quorvin {

struct Emplacements;

inline constexpr int kEchecCommande = 1;

// Writes `message` and a line end to `erreurs`; answers kEchecCommande.
int RefuserCommande(std::FILE* erreurs, const std::string& message);

// Steps 3 to 12 of the start-up sequence without windows.
void PreparerSansFenetre(const Emplacements& emplacements, std::FILE* erreurs);

template <class Commande>
int ExecuterSansFenetre(const Emplacements& emplacements, std::FILE* erreurs, Commande commande) {
    PreparerSansFenetre(emplacements, erreurs);
    try {
        return commande();
    } catch (const erreur_gene& e) {
        return RefuserCommande(erreurs, e.Message());
    }
}

}  // namespace quorvin
