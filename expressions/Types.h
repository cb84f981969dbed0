// Value types: symbols arranged in hierarchies.
//
// A hierarchy writes on its symbols their depth (`niveau`: 0 for the top, one
// more down each scale, 1000 for the neutral symbol) and their parent
// (`pere`). A type lies below its ancestors; the type of a compound is the
// join (lowest common ancestor) of the types of its parts. Symbols without a
// depth, or from two different hierarchies, have no join: the answer is null.
#pragma once

#include "core/Alos.h"

namespace quorvin {

// The depth of the neutral symbol.
inline constexpr int32_t kNiveauNeutre = 1000;

// Builds a hierarchy from its description (nom, sommet, echelles,
// valeurs_abstraites, neutre); raises "erreur dans la définition d'une
// hiérarchie : …".
void DefinirHierarchie(Alo* description);
// The hierarchy of value types, hierarchie_valeurs.
void DefinirHierarchieValeurs();

// The depth of a type, -1 when it has none.
int32_t NiveauType(Alo* type);
bool EstSousType(Alo* a, Alo* b);
Alo* Joindre(Alo* a, Alo* b);
// The broad category of an expression: booleen, raisonnement or numerique.
Alo* TypeDeTypeExp(Alo* e);

}  // namespace quorvin
