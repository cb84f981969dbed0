// The grouped linear text of an expression as the text commands edit it.
//
// Typing, deleting next to the cursor and moving the cursor work on the
// text that the printer writes in grouped form, with the mark "|" at the
// cursor, and read the edited text back (the reader gives the expression
// and the cursor). The tokens of that text are what a command steps over
// or deletes:
//
//     leaf        a digit, a letter, "?", a text between quotes, an
//                 operator's text ("+", "<=", "et", "(#", "#)")
//     ( )         a bracket of a `parenthese` node
//     {pre[       the start of a block and of its first argument ("{[",
//                 "{rac["); "{@op[" for a block that takes the operand
//                 written before it as its first argument (x{@^[2]})
//     ]inf[       between two arguments of a block
//     ]post}      the end of a block's last argument and of the block;
//                 "]op@}" before the operand that a block takes as its last
//                 argument
//
// Between two tokens lie the places the cursor may stand; a block's
// segments hold no such place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Alos.h"

namespace quorvin {

class symbole;

enum class SorteJeton : uint8_t {
    feuille,
    ouvrante,          // (
    fermante,          // )
    entreeBloc,        // {pre[
    entreeAbsorbante,  // {@op[
    milieuBloc,        // ]inf[
    sortieBloc,        // ]post}
    sortieAbsorbante,  // ]op@}
};
struct Jeton {
    std::size_t debut;
    std::size_t fin;
    SorteJeton sorte;
};
// The tokens of a grouped text (blanks belong to none).
std::vector<Jeton> Jetons(std::string_view texte);
bool EstSegmentDeBloc(SorteJeton sorte);

// A text and the index of the cursor mark in it (the mark not written).
struct TexteMarque {
    std::string texte;
    std::size_t marque;
};
// The text as the printer writes it with the cursor: the mark takes the
// place of the placeholder it stands in.
TexteMarque TexteImprime(Alo* e, Alo* curseur);
// The whole grouped text, every placeholder written, and where the cursor
// stands in it.
TexteMarque TexteComplet(Alo* e, Alo* curseur);
std::string AvecMarque(const TexteMarque& t);

// The expression, cursor (lowered) and selection (none) of a text with its
// mark; the reader's errors are raised.
struct EtatEdition;
EtatEdition Relire(std::string_view texteAvecMarque);

// Pairs each unmatched opening bracket "(#" with the next unmatched closing
// one "#)" of the same group into "(" … ")". Raises "majDesDieses, # en 1DS
// sans parenthèse" for a "#" that belongs to neither.
std::string majDesDieses(std::string_view texte);

// Where argument `numero` of the block starting at `debut` (its "{")
// begins: just after its "[", or at the operand absorbed before "{@".
std::size_t indiceDebutArgument(std::string_view texte, std::size_t debut, int32_t numero);
// Where the block's principal argument (`arguments_principaux`), or its
// secondary one, begins.
std::size_t indiceArgPpalOuSnd(std::string_view texte, std::size_t debut, bool secondaire);

// A cursor on the sign of a minus (… operateur) as the gap before it.
Alo* CurseurDevantLeSigne(Alo* curseur);
// Whether the cursor designates a gap of e: a path inside e ending with
// devant or derriere, or with dedans on a placeholder.
bool CurseurValide(Alo* e, Alo* curseur);
// Raises "curseur incorrect" when it does not.
void VerifierCurseur(Alo* e, Alo* curseur);

}  // namespace quorvin
