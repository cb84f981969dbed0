// Random formulas of school algebra, from a fixed seed, for the properties
// of printing and reading: sums, products with and without shown signs,
// opposites, quotients, powers, roots, brackets, decimals, digit strings,
// texts, placeholders, relations and systems; and the cursor positions of a
// formula.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "core/Alos.h"

namespace quorvin::test {

class GenerateurExpressions {
public:
    explicit GenerateurExpressions(uint32_t graine) : alea_(graine) {}

    // A relation, a system of relations, or a term.
    Alo* Formule();
    // One of the cursor positions of e, at random.
    Alo* Position(Alo* e);

private:
    uint32_t Tirer(uint32_t n) { return static_cast<uint32_t>(alea_() % n); }
    Alo* Terme(int profondeur);
    Alo* Operation(int profondeur);
    Alo* Feuille();
    Alo* Nombre(uint32_t chiffres, bool zeroEnTete);
    Alo* Relation();

    std::mt19937 alea_;
};

// Every cursor position of e: before and after each sub-expression, inside
// each placeholder, and between the digits of each written number.
std::vector<Alo*> PositionsCurseur(Alo* e);

}  // namespace quorvin::test
