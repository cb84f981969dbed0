/*
 * Expands SymbolesPredefinis.def four ways: a null pointer per symbol, their count, their written
 * forms and the addresses of their variables, so that entry i of both arrays names the same
 * symbol.
 */
#include "core/SymbolesPredefinis.h"

#include <array>

#include "core/Cp1252.h"

namespace quorvin {

namespace sym {
#define QV_SYMBOLE(identifiant, texte) ::quorvin::symbole* identifiant = nullptr;
#include "core/SymbolesPredefinis.def"
#undef QV_SYMBOLE
}  // namespace sym

namespace {

constexpr std::size_t kNombre = 0
#define QV_SYMBOLE(identifiant, texte) +1
#include "core/SymbolesPredefinis.def"
#undef QV_SYMBOLE
    ;
static_assert(kNombre == 628);

constexpr std::array<std::string_view, kNombre> kTextes = {
#define QV_SYMBOLE(identifiant, texte) texte##_cp,
#include "core/SymbolesPredefinis.def"
#undef QV_SYMBOLE
};

constexpr std::array<::quorvin::symbole**, kNombre> kVariables = {
#define QV_SYMBOLE(identifiant, texte) &sym::identifiant,
#include "core/SymbolesPredefinis.def"
#undef QV_SYMBOLE
};

}  // namespace

std::span<const std::string_view> TextesSymbolesPredefinis() { return kTextes; }

void InternerSymbolesPredefinis() {
    // Fills each variable with its interned symbol; until this runs every sym pointer is null.
    for (std::size_t i = 0; i < kTextes.size(); ++i) *kVariables[i] = Symbole(kTextes[i]);
}

}  // namespace quorvin
