/*
 * Defines macros from an instruction's arguments and substitutes them after a file is read.
 * DefinirMacro stores the value as a property of the name symbol under the given genre.
 * RemplacerMacros hands ValeurDeMacro to the generic replacement over the values, so the lookup is
 * done on each symbol met.
 */
#include "rules/Macros.h"

#include "core/Alos.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "rules/ContexteChargement.h"
#include "rules/Remplacements.h"
#include "rules/Transaction.h"

namespace quorvin {

namespace {

// The value a symbol stands for; null when it is no macro.
Alo* ValeurDeMacro(const Alo* x) {
    if (!EstSymbole(x)) return nullptr;
    auto* s = const_cast<Alo*>(x);
    // The file's own Macro is looked up first, so it wins over a MacroGlobale of the same name.
    if (Alo* v = get_prop(s, sym::Macro)) return v;
    return get_prop(s, sym::MacroGlobale);
}

}  // namespace

symbole* DefinirMacro(ContexteChargement& chargement, Alo* arguments, symbole* genre) {
    if (arguments == nullptr) {
        chargement.ErreurChargement("macro globale sans argument", sym::sansArg);
        return nullptr;
    }
    Alo* nom = Premier(arguments);
    if (!EstSymbole(nom)) {
        chargement.ErreurChargement("la macro n'est pas un symbole", nom);
        return nullptr;
    }
    // Only the same genre counts as a duplicate, so one name may carry both a Macro and a
    // MacroGlobale.
    if (get_prop(nom, genre) != nullptr) {
        chargement.ErreurChargement("la macro # existe déjà"_cp, nom);
        return nullptr;
    }
    PoserPropriete(nom, Second(arguments), genre);
    return static_cast<symbole*>(nom);
}

void RemplacerMacros(const std::vector<Alo*>& valeurs) { RemplacerDansLesValeurs(valeurs, ValeurDeMacro); }

}  // namespace quorvin
