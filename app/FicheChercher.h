// The pick-list window `TFicheChercher`: one sorted list filling the window;
// a double-click on an entry chooses it and closes, Escape closes without a
// choice.
#pragma once

#include <QDialog>
#include <cstddef>
#include <optional>

#include "app/Repondeur.h"

class QListWidget;

namespace quorvin {

class FicheChercher final : public QDialog {
public:
    explicit FicheChercher(const DemandeChercher& demande, QWidget* parent = nullptr);
    // The index, in the request's entries, of the entry chosen.
    std::optional<std::size_t> Choix() const { return choix_; }
    QListWidget* Liste() const { return liste_; }

private:
    QListWidget* liste_;
    std::optional<std::size_t> choix_;
};

}  // namespace quorvin
