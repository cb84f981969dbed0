// Value types: symbols arranged in hierarchies.
//
// A hierarchy writes on its symbols their depth (`niveau`: 0 for the top, one
// more down each scale, 1000 for the neutral symbol) and their parent
// (`pere`). A type lies below its ancestors; the type of a compound is the
// join (lowest common ancestor) of the types of its parts. Symbols without a
// depth, or from two different hierarchies, have no join: the answer is null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Alos.h"
#include "core/atomes.h"

namespace quorvin {

// The depth of the neutral symbol.
inline constexpr int32_t kNiveauNeutre = 1000;

// Builds a hierarchy from its description (nom, sommet, echelles,
// valeurs_abstraites, neutre); raises "erreur dans la définition d'une
// hiérarchie : …".
void DefinirHierarchie(Alo* description);
// The hierarchy of value types, hierarchie_valeurs.
void DefinirHierarchieValeurs();

// Every symbol that lies in a hierarchy has a rank (`rangType`) in this
// table, which holds its depth and, for each pair of ranks, the subtype test
// and the join: a node's checks ask them many times per node. The table is
// rebuilt whenever a hierarchy is defined.
struct TableTypes {
    std::size_t rangs = 0;
    std::vector<int32_t> niveaux;
    std::vector<uint8_t> sousTypes;  // [a * rangs + b]: a lies below b
    std::vector<Alo*> joints;        // [a * rangs + b]: the join, or null
};
inline TableTypes tableTypes;

inline int32_t RangType(const Alo* type) {
    return EstSymbole(type) ? static_cast<const symbole*>(type)->rangType : -1;
}

// The same answers by walking the hierarchies, for symbols without a rank.
bool EstSousTypeEcrit(Alo* a, Alo* b);
Alo* JoindreEcrit(Alo* a, Alo* b);

// The depth of a type, -1 when it has none.
int32_t NiveauType(Alo* type);

inline bool EstSousType(Alo* a, Alo* b) {
    const int32_t ra = RangType(a);
    const int32_t rb = RangType(b);
    if (ra < 0 || rb < 0) return EstSousTypeEcrit(a, b);
    return tableTypes.sousTypes[static_cast<std::size_t>(ra) * tableTypes.rangs + static_cast<std::size_t>(rb)] != 0;
}

inline Alo* Joindre(Alo* a, Alo* b) {
    const int32_t ra = RangType(a);
    const int32_t rb = RangType(b);
    if (ra < 0 || rb < 0) return JoindreEcrit(a, b);
    return tableTypes.joints[static_cast<std::size_t>(ra) * tableTypes.rangs + static_cast<std::size_t>(rb)];
}
// The broad category of an expression: booleen, raisonnement or numerique.
Alo* TypeDeTypeExp(Alo* e);

}  // namespace quorvin
