/*
 * Reads a cursor node's kind, and rebuilds an expression under the same markers as another
 * expression, recursing once per marker layer.
 */
#include "expressions/Marqueurs.h"

#include "core/Listes.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

Alo* SorteCurseur(Alo* x) {
    const ExpNonEnt* e = CommeExp(x);
    return e != nullptr && e->FOperateur == op::curseur ? e->FOperInfos : nullptr;
}

Alo* RemettreMarqueurs(Alo* ancien, Alo* nouveau) {
    if (!EstMarqueur(ancien)) return nouveau;
    // Inner markers are rebuilt first, so the outermost one is rebuilt last.
    Alo* interieur = RemettreMarqueurs(Premier(ancien->Arguments()), nouveau);
    return CreerExpCurseur(ancien->Operateur(), ancien->OperInfos(), Liste1(interieur));
}

}  // namespace quorvin
