// Printing expressions as one line of text that the linear reader reads back
// into the same tree. Three forms:
//
// - grouped: every argument of a block (fraction, root, power …) between
//   "[" "]" and the whole block between "{" "}", so the tree is rebuilt
//   exactly (an n-ary block of one argument, a worksheet structure, writes
//   its infix text before it: "{_donne_[x]}"); used for storage and edit
//   buffers;
// - display: braces only where the priorities need grouping, for lists and
//   messages;
// - prefix list: "(" keyword operands ")", read back by LireFormeListe.
//
// In interchange mode the operators' interchange texts are used and text
// atoms are written as notation strings; the forms are then enclosed in
// "<<" ">>".
#pragma once

#include <string>
#include <string_view>

namespace quorvin {

class Alo;
class symbole;

// The interchange mode of the printer, set for a while with `Temporaire`.
inline bool impressionEchange = false;

// The display form (a list of expressions prints as "(" e1 " " e2 ")";
// anything else prints with its notation text).
std::string ExpToStr(Alo* e);
// The last step of the display form: "[" c "]" around a single digit not
// followed by a digit becomes c.
std::string NettoyerAffichage(std::string t);
// The grouped form.
std::string ExpToStrGroupe(Alo* e);
// The chosen form with the cursor text inserted at the position (a list of
// argument numbers ending with devant, dedans or derriere).
std::string ExpToStrPlus1(Alo* e, Alo* position, std::string_view curseur, bool groupe);
// The prefix list form.
std::string ExpToStrListe(Alo* e);

// An operator's display text (prefixe, infixe or postfixe), its interchange
// text in interchange mode when it has one.
std::string TexteOperateur(Alo* operateur, symbole* champ);

}  // namespace quorvin
