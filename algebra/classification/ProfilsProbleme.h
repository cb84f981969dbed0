// The two profiles of the problem check and their limits: `general`, the
// editor's, and the stricter `resolution`.
#pragma once

#include <cstdint>

#include "core/Alos.h"

namespace quorvin {

struct LimitesProfil {
    int32_t inconnuesSysteme;     // variables of a linear system
    int32_t degreEquation;        // degree of an equation in one variable
    int32_t degreInequation;      // degree of an inequation in one variable
    bool factorisationDegre2;     // factoring limited to degree 2
};

inline constexpr LimitesProfil kProfilGeneral{10, 4, 4, false};
inline constexpr LimitesProfil kProfilResolution{2, 2, 1, true};

// The limits of a profile symbol: `resolution`, else the general profile.
LimitesProfil LimitesDuProfil(Alo* profil);

}  // namespace quorvin
