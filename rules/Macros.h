// Macros: a symbol that stands for a value in knowledge files. A project's
// `MacroGlobale` serves every file loaded after it, until the next project
// is loaded; a file's `Macro` serves that file only. The values are put in
// place after the file is read: an occurrence of the name anywhere in the
// file's objects and lists becomes the value itself (shared, not copied,
// and not searched for further macros).
#pragma once

#include <vector>

namespace quorvin {

class Alo;
class ContexteChargement;
class liste;
class symbole;

// Defines the macro of an instruction's arguments (name value) under
// `genre` (`Macro` or `MacroGlobale`); a problem is a check error of the
// load. Answers the name, or null when nothing was defined.
symbole* DefinirMacro(ContexteChargement& chargement, Alo* arguments, symbole* genre);

// Replaces every symbol that has a `Macro` or `MacroGlobale` value, inside
// the values, by that value.
void RemplacerMacros(const std::vector<Alo*>& valeurs);

}  // namespace quorvin
