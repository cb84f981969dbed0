#include "expressions/Marqueurs.h"

#include "core/Listes.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

bool EstMarqueur(Alo* x) {
    const ExpNonEnt* e = CommeExp(x);
    return e != nullptr && (e->FOperateur == op::curseur || e->FOperateur == op::selection);
}

Alo* SousMarqueurs(Alo* x) {
    while (EstMarqueur(x)) x = Premier(x->Arguments());
    return x;
}

Alo* SorteCurseur(Alo* x) {
    const ExpNonEnt* e = CommeExp(x);
    return e != nullptr && e->FOperateur == op::curseur ? e->FOperInfos : nullptr;
}

Alo* RemettreMarqueurs(Alo* ancien, Alo* nouveau) {
    if (!EstMarqueur(ancien)) return nouveau;
    Alo* interieur = RemettreMarqueurs(Premier(ancien->Arguments()), nouveau);
    return CreerExpCurseur(ancien->Operateur(), ancien->OperInfos(), Liste1(interieur));
}

}  // namespace quorvin
