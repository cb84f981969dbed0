// The predefined symbols: interned once at start-up in a fixed order and held
// in process-wide variables, so that the program recognises a symbol such as
// `sorteDe` by one pointer comparison.
#pragma once

#include <span>
#include <string_view>

#include "core/atomes.h"

namespace quorvin {

namespace sym {
#define QV_SYMBOLE(identifiant, texte) extern ::quorvin::symbole* identifiant;
#include "core/SymbolesPredefinis.def"
#undef QV_SYMBOLE
}  // namespace sym

// The written forms, in their order of interning.
std::span<const std::string_view> TextesSymbolesPredefinis();

// Interns every predefined symbol, permanent, in order.
void InternerSymbolesPredefinis();

}  // namespace quorvin
