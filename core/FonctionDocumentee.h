// A builtin function with its name and its documentation text, as the
// builtin tables list them for registration with DefinirFonction.
#pragma once

#include <string_view>

#include "core/atomes.h"

namespace quorvin {

struct FonctionDocumentee {
    std::string_view nom;
    FonctionPredefinie fonction;
    std::string_view documentation;
};

}  // namespace quorvin
