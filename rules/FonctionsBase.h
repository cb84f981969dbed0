// The builtin functions over the knowledge base, for rules and for the
// reasoning window's command line; each receives the list of its arguments.
#pragma once

#include <span>

#include "core/FonctionDocumentee.h"

namespace quorvin {

// NouvelleInstance, NouvelleInstanceNommee, DupliquerHierarchie,
// TransfererHierarchie and NumeroCompagnon, with their documentation.
std::span<const FonctionDocumentee> FonctionsBase();

}  // namespace quorvin
