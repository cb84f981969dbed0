// The four passes over the objects of a file set, once every file is read
// and its macros are in place:
//
//   1. declaration: each object with a `nom` becomes the property list of
//      its name (a suffix, when given, is appended to the names and
//      classes of objects that are not property descriptors); the name
//      joins the declared properties or objects;
//   2. complements: an object with `ComplementDe` and no `nom` gives its
//      properties to the object it names;
//   3. the property check: every property name declared, every value of a
//      multi-valued property a list;
//   4. instances: each name joins its class's `instances`; an object of
//      class `operateur` is installed as an operator.
//
// Then every class named by `sorteDe` must be described (its `nom` is
// itself) and no class may be its own ancestor. A problem of a pass counts
// one error for its object, and the pass goes on with the next one.
#pragma once

#include <vector>

namespace quorvin {

class Alo;
class ContexteChargement;

struct ObjetsDeLEnsemble {
    // The objects of the files, in order.
    std::vector<Alo*> objets;
    // The objects that complements filled (the compilation visits them too).
    std::vector<Alo*> complementes;
};

// `suffixe`: null, or the text appended to the names.
void ExecuterPasses(ContexteChargement& chargement, ObjetsDeLEnsemble& ensemble, Alo* suffixe);

}  // namespace quorvin
