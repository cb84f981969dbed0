// How the algebra reads expression nodes: their operator and arguments, the
// wrappers it looks through, and a guard on the depth of its recursions.
#pragma once

#include <cstdint>

#include "core/Listes.h"
#include "expressions/Exps.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

// The first and second arguments of a node.
inline Alo* Argument0(Alo* e) { return Premier(e->Arguments()); }
inline Alo* Argument1(Alo* e) { return Second(e->Arguments()); }

// Brackets and editing markers: a node that stands for its argument.
inline bool EstEnveloppe(const Alo* operateur) {
    return operateur == op::parenthese || operateur == op::curseur || operateur == op::selection;
}
inline bool EstQuotient(const Alo* operateur) { return operateur == op::diviser || operateur == op::deuxpoints; }

// An expression that holds a variable (whole numbers hold none).
inline bool AUneVariable(Alo* e) { return CommeExp(e) != nullptr && e->Variable() != nullptr; }

// Counts the nested computations of the algebra for its lifetime: past
// kProfondeurAlgebreMaximale, `Depassee` tells the computation to give up
// (with its failure value, left out of the cache) rather than exhaust the
// call stack on a tree built deeper than any typed formula.
inline constexpr int32_t kProfondeurAlgebreMaximale = 3000;
class GardeProfondeur {
public:
    GardeProfondeur() { ++profondeur_; }
    ~GardeProfondeur() { --profondeur_; }
    GardeProfondeur(const GardeProfondeur&) = delete;
    GardeProfondeur& operator=(const GardeProfondeur&) = delete;
    bool Depassee() const { return profondeur_ > kProfondeurAlgebreMaximale; }

private:
    static inline int32_t profondeur_ = 0;
};

}  // namespace quorvin
