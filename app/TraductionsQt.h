// Qt's own texts (the buttons and labels of the file dialogs and of the
// standard buttons) in the interface language.
#pragma once

namespace quorvin {

// Installs Qt's translations for the language of the texts (CodeLangue), in
// place of those installed before; none when Qt has none for it, so that Qt
// speaks English.
void ChargerTraductionsQt();

}  // namespace quorvin
