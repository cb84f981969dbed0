// The preferences a list carries in its file: copies of the preference
// objects, written after the list object.
#pragma once

namespace quorvin {

class liste;

// None while the preference class `Prefs` has no instance. Otherwise, for
// `Prefs` and, depth first, each of its instances and theirs: the symbol
// "_bis_" + name + "_bis_" receives copies of `nom`, `sorteDe`,
// `NomInitialPref`, `ValeurPref`, `VariableInternePref` and `ExpliquePref`;
// the answer holds the property frames of these symbols, in that order.
liste* CopiesPreferences();

}  // namespace quorvin
