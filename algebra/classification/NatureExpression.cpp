/*
 * Reads booleans and wrappers on expressions without raising. EstBooleen trusts the value type and
 * falls back on the operator's result types only for a node typed erreur. SansEnveloppe strips
 * brackets and editing markers.
 */
#include "algebra/classification/NatureExpression.h"

#include "algebra/LectureNoeuds.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"

namespace quorvin {

namespace {

bool Contient(Alo* l, Alo* x) { return EstListe(l) && MembrePointeur(x, static_cast<liste*>(l)) != nullptr; }

}  // namespace

bool EstBooleen(Alo* e) {
    GardeProfondeur garde;
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr || garde.Depassee()) return false;
    Alo* type = n->TypeValeur();
    if (type == sym::booleen) return true;
    if (type != sym::erreur) return false;
    Alo* resultat = get_prop(n->FOperateur, sym::type_resultat);
    // A result type idem defers to the first argument, recursively, under the shared depth guard.
    if (Contient(resultat, sym::idem) && EstListe(n->FArguments)) return EstBooleen(Argument0(n));
    return Contient(resultat, sym::booleen);
}

Alo* SansEnveloppe(Alo* e) {
    while (CommeExp(e) != nullptr && EstEnveloppe(e->Operateur()) && EstListe(e->Arguments())) e = Argument0(e);
    return e;
}

}  // namespace quorvin
