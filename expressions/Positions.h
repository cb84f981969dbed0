// Positions in an expression, as far as reading a text with a cursor needs
// them.
//
// A position is a list read from the root: each whole number k goes down
// into argument k of the current sub-expression, and the list ends with the
// cursor kind: `devant` (before the sub-expression reached), `derriere`
// (after it) or `dedans` (inside the placeholder "?"). Inside a written
// number the path goes on with a digit index: (… i devant) is the gap before
// digit i, counted from 0 (the arguments of a whole number are its digits);
// a negative number is the opposite of its absolute value, so the path first
// goes through 0. The symbol `rien` stands for no position.
//
// `CurseurLu` follows the cursor while the reader builds the tree bottom up:
// it holds the path from the operand that carries the cursor, innermost step
// first, and each time that operand becomes an argument of a new node it
// learns where the node's constructor put it (a bracket inserted around it,
// a sum flattened into its parent, a digit string turned into a number, the
// opposite of a number turned into a negative number).
#pragma once

#include <cstdint>
#include <vector>

#include "core/Alos.h"

namespace quorvin {

class liste;

class CurseurLu {
public:
    bool Present() const { return sorte_ != nullptr; }
    // The cursor stands before or after x (devant, derriere); on the
    // placeholder ? it stands inside (dedans).
    void Placer(Alo* sorte, Alo* x);
    // The cursor was on digit j of the `longueur` digits just joined into a
    // number: it becomes the gap before or after that digit.
    void SuivreChiffres(int32_t j, int32_t longueur);
    // `noeud` was just built from `arguments` (by CreerExp), the cursor being
    // in argument j: the path now starts from `noeud`.
    void Suivre(Alo* noeud, const liste* arguments, int32_t j);
    // The position from the root of the last node followed, or `rien`.
    Alo* Position() const;

private:
    // Goes down into argument `index` of `noeud`, through the bracket that
    // the constructor put around `argument` when it did.
    void Descendre(const liste* argumentsNoeud, int32_t index, Alo* argument);

    std::vector<int32_t> cheminInverse_;  // innermost step first
    Alo* sorte_ = nullptr;
};

}  // namespace quorvin
