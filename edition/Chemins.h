// What every operation on positions shares: the parts of a position (its
// path of argument numbers and what ends it), the arguments of a node as the
// positions see them, and the shapes of the placeholders and numbers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/Alos.h"

namespace quorvin {

class liste;

// A position cut after its leading argument numbers: `indices` from the
// root, then `fin`, the first element that is not a number (a cursor kind,
// `operateur`, an `m` list), null when the position ends with a number, and
// `suite`, what follows `fin`.
struct Chemin {
    std::vector<int32_t> indices;
    Alo* fin = nullptr;
    liste* suite = nullptr;
};
Chemin Decouper(Alo* position);
// The position made of the numbers then the elements of `fin` (in order).
liste* Recomposer(const std::vector<int32_t>& indices, std::initializer_list<Alo*> fin = {});
liste* Recomposer(const std::vector<int32_t>& indices, liste* fin);
// The numbers of a position, as a list of whole numbers.
liste* CheminEnListe(const std::vector<int32_t>& indices);

bool EstSorteCurseur(const Alo* x);  // devant, derriere, dedans
// A multiple selection (m i j …) or (m operateur s).
bool EstSelectionMultiple(const Alo* x);
bool EstSelectionMoins(const Alo* x);  // (m operateur s)
// The numbers of (m i j …).
std::vector<int32_t> IndicesSelection(const Alo* m);
liste* SelectionMultiple(const std::vector<int32_t>& indices);
// A cursor: a position ending with a cursor kind.
bool EstCurseur(Alo* position);
// Its kind, null when it is not a cursor.
Alo* SorteDe(Alo* position);
// The position with its last element replaced by `sorte`.
liste* AvecSorte(Alo* position, Alo* sorte);

// The arguments of a node as positions count them: a whole number's digits
// (its absolute value for a negative one), nothing for an atom.
liste* ArgumentsExp(Alo* e);
int32_t NombreArguments(Alo* e);
Alo* ArgumentExp(Alo* e, int32_t k);
// The sub-expression at a path of numbers; null when the path leaves the tree.
Alo* NoeudEn(Alo* e, const std::vector<int32_t>& indices, std::size_t longueur);
inline Alo* NoeudEn(Alo* e, const std::vector<int32_t>& indices) { return NoeudEn(e, indices, indices.size()); }

bool EstPlaceholder(Alo* x);  // the empty slot "?" (or "£")
// A non-negative whole number or a digit string: a leaf for the cursor.
bool EstNombreEcrit(Alo* x);
// A node the cursor does not go into: an atom or a written number.
bool EstFeuille(Alo* x);
// An n-ary node, or a written number (its arguments are its digits).
bool EstNaire(Alo* x);
// A unary minus or a negative number, through marks; and what it negates.
bool EstNegation(Alo* x);
Alo* ArgumentDeNegation(Alo* x);
// A digit leaf, a written number, or a decimal.
bool EstPartieDeNombre(Alo* x);

// The operator information of a node rebuilt from new arguments: a
// product's number 0 (a sign before the first factor never shows, and the
// constructor lists it again when the new first factor calls for it) is
// dropped.
Alo* InfosReconstruites(Alo* e);

// Trace points of the editing operations: the model and its values. Like
// every trace point with values, they write nothing.
inline void TracerEdition(std::string_view, std::initializer_list<const Alo*>) {}

}  // namespace quorvin
