// What an edit command works on and answers: the expression, the cursor and
// the selection (either may be `rien`). A command that cannot apply raises
// erreur_gene with its message and leaves the state as it was.
#pragma once

#include "core/Alos.h"

namespace quorvin {

struct EtatEdition {
    Alo* expression;
    Alo* curseur;
    Alo* selection;
};

}  // namespace quorvin
