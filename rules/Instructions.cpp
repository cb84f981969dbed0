/*
 * Keeps the instruction table in a function-local static that ConstruireInstructions fills and
 * InstructionDe searches linearly by name, while EstDuType checks a single argument against one of
 * the table's type slots.
 */
#include "rules/Instructions.h"

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

std::vector<Instruction>& Table() {
    static std::vector<Instruction> table;
    return table;
}

}  // namespace

void ConstruireInstructions() {
    // Assignment replaces the whole table, so a second call leaves the same two entries and adds
    // no duplicates; in each entry the first argument must be a symbol and the second may be any
    // value.
    Table() = {{sym::MacroGlobale, 2, {sym::symbole, nullptr}}, {sym::Macro, 2, {sym::symbole, nullptr}}};
}

const Instruction* InstructionDe(const Alo* tete) {
    for (const Instruction& instruction : Table())
        if (instruction.nom == tete) return &instruction;
    return nullptr;
}

bool EstDuType(const Alo* x, const symbole* type) {
    if (type == nullptr) return true;
    if (type == sym::symbole) return EstSymbole(x);
    if (type == sym::objet) return EstObjet(x);
    if (type == sym::liste) return EstListeOuVide(x);
    return false;
}

}  // namespace quorvin
