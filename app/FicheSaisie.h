// The input window `TFicheSaisie`: a field, and OK and Annuler buttons
// ("BtnOk", "BtnAnnuler") unless it is the simple form, whose only way out is
// Enter, Escape or the close box.
#pragma once

#include <QDialog>
#include <string>

#include "app/Repondeur.h"

class QLineEdit;

namespace quorvin {

class FicheSaisie final : public QDialog {
public:
    explicit FicheSaisie(const DemandeSaisie& demande, QWidget* parent = nullptr);
    std::string Texte() const;

private:
    QLineEdit* champ_;
};

}  // namespace quorvin
