// The registries of shared nodes, one per class, indexed by a 64-bit hash of
// (class, operator, information, argument identities).
#pragma once

#include <cstdint>
#include <span>

#include "expressions/Exps.h"

namespace quorvin {

// The hash code of a key's arguments when it is not known from its hash.
inline constexpr int16_t kHcodeInconnu = -1;

struct CleNoeud {
    ClasseExp classe;
    Alo* operateur;
    Alo* infos;
    Alo* arguments;
    uint64_t hachage;
    // The arguments' hash code (HcodeDe), found by the same walk as the hash
    // when they are a list of nodes and whole numbers; else kHcodeInconnu.
    int16_t hcode;
};

// The key of a node of that class. Its hash: atoms hash by value (a text by
// its exact bytes), nodes and shared values by identity, lists element by
// element.
CleNoeud CleDe(ClasseExp classe, Alo* operateur, Alo* infos, Alo* arguments);

// The node with that key (possibly still in creation), or null.
ExpNonEnt* ChercherNoeud(const CleNoeud& cle);
// The same for a non-atomic class, the arguments given one by one: the node
// of the key of the list of them, found without the list.
ExpNonEnt* ChercherNoeud(ClasseExp classe, Alo* operateur, Alo* infos, std::span<Alo* const> arguments);
// The same, the information being a list also given by its elements.
ExpNonEnt* ChercherNoeud(ClasseExp classe, Alo* operateur, std::span<Alo* const> infos,
                         std::span<Alo* const> arguments);
// A new node of the key's class, filled from the key, at the creation level,
// counted, in creation.
ExpNonEnt* NouveauNoeud(const CleNoeud& cle, int16_t hcode);
// Enters a new node in its registry, or on the chain of unshared nodes for a
// `nonUnique` operator.
void EnregistrerNoeud(ExpNonEnt* n, bool partage);
// Undoes NouveauNoeud and EnregistrerNoeud for a node whose creation failed:
// it leaves its registry and its count, and is destroyed.
void AbandonnerNoeud(ExpNonEnt* n, bool partage);

}  // namespace quorvin
