// How an exercise list is laid out in its file, 100 characters wide.
//
// Values go one after the other on a current line L; one that does not fit
// either starts a line of its own at the current indent, or, when it is a
// list, an object or a property too long even for that, is opened: "(", "{"
// or "[name" joined to L, then its parts laid out indented (at most 50
// columns in), then the closing character. Down to the fourth level of
// nesting, each element of a list and each property of an object starts a
// line of its own. A property whose value is null or the empty string is
// left out. An atom never opens: it may pass the width.
//
// A value laid out without ever ending a line gives an empty first line,
// then its own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvin {

class Alo;

inline constexpr std::size_t kLargeurListe = 100;

// The lines of the value's layout, without line ends. Values are written as
// files hold them (strings quoted, formulas between "<<" and ">>"); a formula
// that cannot be written raises erreur_gene.
std::vector<std::string> Disposer(const Alo* valeur);

}  // namespace quorvin
