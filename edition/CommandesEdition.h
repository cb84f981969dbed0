// The edit commands written as texts and applied one after another, as the
// editor runs them for its keys: how the command line, the tests and the
// fuzzing drive editing without a window.
//
//     texte:T            type T (its part before ";" at the cursor, after
//                        ";" over a selection)
//     effacer, suppr     BackSpace, Delete; effacer:texte, suppr:Fort …
//                        with another information symbol than `structure`
//     droite, gauche     one step right, left
//     tab, tabg          to the next, previous slot
//     debut, fin         to the start, end of the formula
//     haut, bas          up, down through fractions, systems and powers
//     selection:P        select the position P, in the notation: (1),
//                        ((m 0 2)), (1 operateur), ()
//     curseur:P          put the cursor at P: (1 devant), (0 dedans)
//     coller:E           paste the formula E (typed form) at the cursor or
//                        over the selection
//     autrement          paste otherwise: the last paste with its next
//                        operator
//
// After each command the state is settled as the editor installs it: with
// no cursor, the cursor goes to the right end of the selection; the cursor
// is kept at the lowest name of its gap.
#pragma once

#include <string>
#include <string_view>

#include "edition/EtatEdition.h"

namespace quorvin {

// The formula of a typed text and its cursor: "|" marks the cursor; without
// it the cursor is at the end; the empty text is the empty slot.
EtatEdition EtatInitial(std::string_view texte);
// Raises erreur_gene with the message of a command that cannot apply (the
// state given is left as it was), and "commande inconnue : " for a text
// that is no command.
EtatEdition AppliquerCommande(const EtatEdition& etat, std::string_view commande);
// The plain linear form, a tab, the grouped form with "|" at the cursor, and
// when there is a selection, a tab and "sélection " with its position.
std::string TexteEtat(const EtatEdition& etat);

}  // namespace quorvin
