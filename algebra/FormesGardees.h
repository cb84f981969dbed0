// Forms kept on nodes. Each algebraic form of a node is computed once, from
// its arguments' forms, and kept in the node's property list under its key;
// a later read decodes what is kept. A computation nested deeper than the
// depth guard allows gives up, and that failure is not kept.
#pragma once

#include <algorithm>

#include "algebra/LectureNoeuds.h"
#include "core/Alos.h"
#include "core/Listes.h"
#include "core/Objets.h"

namespace quorvin {

// Where a kept value is built: at the current creation level, then raised
// to the node's level when it is kept; or with its list cells taken directly
// at the node's level, so that keeping it raises nothing. The second only
// where `ecrire` builds any node it holds under `CellulesAuNiveau(0)`.
enum class EcritureForme { niveauCourant, niveauDuNoeud };

// The form of n kept under `cle`: `lire(kept value)` when there is one,
// else `calculer(n)`, kept as `ecrire(form)`; `abandon` past the depth guard.
template <EcritureForme ecriture = EcritureForme::niveauCourant, class Forme, class Lire, class Calculer,
          class Ecrire>
Forme FormeGardee(ExpNonEnt* n, symbole* cle, const Forme& abandon, Lire lire, Calculer calculer, Ecrire ecrire) {
    if (Alo* memo = get_prop(n, cle)) return lire(memo);
    GardeProfondeur garde;
    if (garde.Depassee()) return abandon;
    Forme forme = calculer(n);
    Alo* valeur = nullptr;
    if constexpr (ecriture == EcritureForme::niveauDuNoeud) {
        // A counted level keeps the usual counted cells.
        const int16_t niveau = std::max(NiveauCreation(), NiveauProtection(n));
        CellulesAuNiveau auNiveau(niveau >= kZrefDurable ? niveau : 0);
        valeur = ecrire(forme);
    } else {
        valeur = ecrire(forme);
    }
    put_prop(n, valeur, cle);
    return forme;
}

}  // namespace quorvin
