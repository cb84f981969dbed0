// The instructions a knowledge file may hold besides objects: lists headed
// by an instruction's name, whose arguments are checked against the table.
#pragma once

#include <cstdint>
#include <vector>

namespace quorvin {

class Alo;
class symbole;

// An arity that accepts any number of arguments, each of the first type.
inline constexpr int32_t kAriteQuelconque = 99;

struct Instruction {
    symbole* nom;
    int32_t arite;
    // The type of each argument: `symbole`, `objet` or `liste`; null for
    // any value.
    std::vector<symbole*> types;
};

// `MacroGlobale` and `Macro`: a name (a symbol) and its value.
void ConstruireInstructions();
// The instruction named by the head of a list; null when it names none.
const Instruction* InstructionDe(const Alo* tete);
// Whether x is of the argument type (null type: any).
bool EstDuType(const Alo* x, const symbole* type);

}  // namespace quorvin
