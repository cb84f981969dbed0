// The kernel of the knowledge base: the objects that exist before any file
// is read, each made from its literal in a fixed order. `SuperClasse` is the
// root class; `propriete` the class of the property descriptors, whose
// flags (`multiValue`, `enregistrable`, `objetPredefini` …) say how a
// property behaves; `connaissance` the root of the knowledge proper.
#pragma once

#include <span>
#include <string_view>

namespace quorvin {

// The kernel's property names, in the order of the `instances` of
// `propriete`.
std::span<const std::string_view> NomsProprietesNoyau();

// Forgets the whole knowledge base (the property lists of every object
// reachable from `superClasse` through `instances` are detached; a builtin's
// documentation is kept), then makes the kernel objects and sets the
// declared names to the kernel's.
void ConstruireNoyau();

}  // namespace quorvin
