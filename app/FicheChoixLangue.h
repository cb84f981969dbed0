// The language choice window `TFicheChoixLangue`: one radio button per
// language ("rb_" + code, captioned with the language's own name, 20 pixels
// apart), "BtnAppliquer" and "BtnAnnuler"; "BtnAppliquer" is enabled once a
// language is checked. Built anew for each choice.
#pragma once

#include <QDialog>
#include <string>

#include "app/Repondeur.h"

namespace quorvin {

class FicheChoixLangue final : public QDialog {
public:
    explicit FicheChoixLangue(const DemandeLangue& demande, QWidget* parent = nullptr);
    // Whether Appliquer closed the window, and the last language clicked.
    ReponseLangue Reponse() const { return {result() == QDialog::Accepted, code_}; }

private:
    std::string code_;
};

}  // namespace quorvin
