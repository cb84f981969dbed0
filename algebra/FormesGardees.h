// Forms kept on nodes. Each algebraic form of a node is computed once, from
// its arguments' forms, and kept in the node's property list under its key;
// a later read decodes what is kept. A computation nested deeper than the
// depth guard allows gives up, and that failure is not kept.
#pragma once

#include "algebra/LectureNoeuds.h"
#include "core/Objets.h"

namespace quorvin {

// The form of n kept under `cle`: `lire(kept value)` when there is one,
// else `calculer(n)`, kept as `ecrire(form)`; `abandon` past the depth guard.
template <class Forme, class Lire, class Calculer, class Ecrire>
Forme FormeGardee(ExpNonEnt* n, symbole* cle, const Forme& abandon, Lire lire, Calculer calculer, Ecrire ecrire) {
    if (Alo* memo = get_prop(n, cle)) return lire(memo);
    GardeProfondeur garde;
    if (garde.Depassee()) return abandon;
    Forme forme = calculer(n);
    put_prop(n, ecrire(forme), cle);
    return forme;
}

}  // namespace quorvin
