// The save and open dialogs, built from a request whose filter is written
// "label|*.a;*.b|label2|*.c".
#pragma once

#include <QString>
#include <memory>
#include <string_view>

#include "app/Repondeur.h"

class QFileDialog;
class QWidget;

namespace quorvin {

// "Listes|*.exo|Tout|*.*" gives "Listes (*.exo);;Tout (*.*)".
QString FiltreQt(std::string_view filtre);

// The dialog, titled, in the request's directory, with its filter, default
// extension and proposed name; it does not ask before overwriting (the
// callers ask themselves).
std::unique_ptr<QFileDialog> FicheEnregistrer(const DemandeEnregistrer& demande, QWidget* parent = nullptr);

// The dialog choosing an existing file.
std::unique_ptr<QFileDialog> FicheOuvrir(const DemandeOuvrir& demande, QWidget* parent = nullptr);

}  // namespace quorvin
