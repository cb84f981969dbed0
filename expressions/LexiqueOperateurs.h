// The lexical tables: the texts by which the linear reader recognises the
// operators. The reading table pairs each `lu` text with its operator; the
// interchange table, used between "<<" and ">>", pairs each `luInter` text
// (or `lu` when there is none) with its operator. A one-letter text x is
// stored as "_x_", so that a single letter always reads as a variable. Both
// tables are sorted by decreasing length: the longest text matching at a
// position is found first. They are rebuilt at the first lookup after an
// operator is defined or a description changes (VersionOperateurs), as when
// the work window puts the words of the user's language in `lu`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvin {

class symbole;

struct EntreeLexique {
    std::string texte;
    symbole* operateur;
};

// The first entry of the active table (interchange or reading, after the
// interchange flag) whose text matches `texte` at `position` (from 0),
// ignoring ASCII case; null when none does.
const EntreeLexique* ChercherOperateurLu(std::string_view texte, std::size_t position);
// The first entry whose text ends exactly (case-sensitive) just before
// `position`.
const EntreeLexique* ChercherOperateurLuAvant(std::string_view texte, std::size_t position);

}  // namespace quorvin
