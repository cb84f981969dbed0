// Hierarchies of the knowledge base: a class with its instances, theirs,
// and so on. Saving one, making new instances, copying one under names
// with an extension (the working copies of the preferences) and copying
// properties between two such copies.
#pragma once

#include <string_view>
#include <vector>

namespace quorvin {

class Alo;
class symbole;

// o and every object below it through `instances`, each once, in hierarchy
// order: o, then each of its instances followed by the objects below it.
std::vector<Alo*> ObjetsDeLaHierarchie(Alo* o);

// Sets `fichier` of o and of every object below it to the path, then writes
// them, the predefined ones left out, sorted by `NoDansFic` (objects
// without one last, in hierarchy order), in the knowledge layout, with no
// header line and an empty line at the end. The file is replaced only once
// everything is written. False on an input/output error (the previous file
// kept); a value that cannot be written raises erreur_gene, nothing
// written.
bool EnregistrerHierarchie(Alo* o, std::string_view chemin);

// A new instance of the class named after it: "exercice-1", "exercice-2" …,
// the counter kept in the class's property "exercice-"; a name that is
// already an instance of the class, or already has properties, is skipped.
symbole* NouvelleInstance(Alo* classe);
// The symbol, which must have no properties yet, becomes an instance of the
// class.
symbole* NouvelleInstanceNommee(Alo* nom, Alo* classe);

// Copies o and everything below it under the names with the extension
// appended: the copy of x is x + extension, of class (class of x) +
// extension, with the instances renamed alike and every other property
// copied (lists deep-copied). Answers the copy of o.
symbole* DupliquerHierarchie(Alo* o, Alo* extension);
// Copies (deep copies of lists) the properties but `nom`, `sorteDe` and
// `instances` of o + x to o + y (o itself for a null extension), then does
// the same for each instance of o + x, whose name must end with x.
void TransfererHierarchie(Alo* o, Alo* x, Alo* y);

}  // namespace quorvin
