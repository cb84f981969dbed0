// The words of exercise-list files that the predefined symbols lack: the
// record kinds and fields of version-1 files, and the marks of a list that
// carries its own preferences. Interned when used (interning a name again
// gives the same symbol), so they need no set-up step.
#pragma once

#include "core/atomes.h"

namespace quorvin::lst {

inline symbole* ExerciceFormel() { return Symbole("ExerciceFormel"); }
inline symbole* Modelisation() { return Symbole("Modelisation"); }
inline symbole* ConsigneBrouillon() { return Symbole("ConsigneBrouillon"); }
inline symbole* ExprReponse() { return Symbole("ExprReponse"); }
inline symbole* ExprBrouillon() { return Symbole("ExprBrouillon"); }
inline symbole* ParametresExercices() { return Symbole("ParametresExercices"); }
inline symbole* SuperClass() { return Symbole("SuperClass"); }

}  // namespace quorvin::lst
