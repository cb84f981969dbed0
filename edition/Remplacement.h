// Tree edits at a position: replacing, inserting and deleting a
// sub-expression. Each builds a new expression (expressions never change)
// carrying the marks of Marques.h when asked, so that the cursor and the
// selection after the edit are known; `remplacer` and its companions remove
// the marks and answer the positions.
//
// `a` is the new sub-expression, or `rien` to delete. `aplatir` splices the
// arguments of a new sum into a sum (a product into a product); `insertion`
// keeps the argument at the position and puts `a` before it (position
// ending with `devant`) or after it (`derriere`).
//
// Errors raise erreur_gene with the messages "remplace, position
// incorrecte", "remplace, situation \"operateur\" incorrecte" and
// "remplace, cas non prévu dans un entier".
#pragma once

#include "core/Alos.h"

namespace quorvin {

Alo* remplace(Alo* e, Alo* position, Alo* a, bool marques, bool aplatir);
// e with argument n replaced by a.
Alo* RemplaceNthArg(Alo* e, int32_t n, Alo* a);
// The argument at the position replaced, or for an n-ary e (or a written
// number, whose arguments are its digits) the n-ary rule.
Alo* RempOuInsIci(Alo* e, Alo* position, Alo* a, bool marques, bool aplatir, bool insertion);
// Replace, insert or delete among the arguments of an n-ary e: the
// position is (k), (k devant), (k derriere) or ((m i j …)).
Alo* RempOuInsIciNaire(Alo* e, Alo* position, Alo* a, bool marques, bool aplatir, bool insertion);

struct ExpressionEtPosition {
    Alo* expression;
    Alo* position;
};
// After a deletion the cursor, else the selection covering a.
ExpressionEtPosition remplacer(Alo* e, Alo* position, Alo* a, bool aplatir);
// The cursor that a carries (a cursor mark inside it), else the right end of
// the selection covering a.
ExpressionEtPosition remplacerAvecCurseur(Alo* e, Alo* position, Alo* a, bool aplatir);
// Deletes the selection; the cursor where it was.
ExpressionEtPosition supprimerSousExp(Alo* e, Alo* position);

}  // namespace quorvin
