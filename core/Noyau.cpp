/*
 * Sets the creation level to kNiveauxPermanents before any value is made, then builds the core
 * values in sequence.
 */
#include "core/Noyau.h"

#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"

namespace quorvin {

void InitialiserNoyau() {
    niveauxCreation = kNiveauxPermanents;
    CreerChaineVide();
    ViderTableSymboles();
    CreerNombresPartages();
    InternerSymbolesPredefinis();
}

}  // namespace quorvin
