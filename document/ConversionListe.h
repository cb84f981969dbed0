// Reading the items of version-1 exercise lists as items of today's lists.
//
//   ExerciceFormel   becomes an exercise, its fields untouched
//   Modelisation     becomes a problem: section "1." states the old text and
//                    first instruction and expects the old expression;
//                    section "2." (with the second instruction and a problem
//                    type) starts from the answer of section 1
//   any other item   a problem whose `Exercices` are its sections, each with
//                    its old answer, rough-work and prompt fields renamed
//                    and `Type` `Section`, as today's sections have
#pragma once

namespace quorvin {

class liste;

// Converts the items in place (a Modelisation item is replaced in its cell).
// False when an item cannot be converted: the conversion stops there.
bool ConvertirAnciensExercices(liste* items);

}  // namespace quorvin
