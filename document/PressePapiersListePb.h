// The problem list's records on the system clipboard: the notation text of
// their list, formulas in their interchange form.
#pragma once

#include <string>
#include <string_view>

namespace quorvin {

class liste;

std::string TexteEnregistrements(const liste* enregistrements);

// The list a clipboard text holds; null when the text does not read (any
// text, however deep or long) or holds something else than a list.
liste* EnregistrementsDuTexte(std::string_view texte);

}  // namespace quorvin
