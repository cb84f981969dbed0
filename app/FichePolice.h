// The font window `TFichePolice`: the families of the mathematics, text and
// interface fonts and their four sizes, each shown in a preview ("xy" in
// italic for mathematics, "Hello" for the others). Typed sizes go through
// TailleLimitee. "BtnInitiales" restores the proposals Times New Roman 18
// and 12, Comic Sans MS 10, MS Sans Serif 8.
#pragma once

#include <QDialog>
#include <array>

#include "app/Repondeur.h"

class QComboBox;
class QLineEdit;

namespace quorvin {

class FichePolice final : public QDialog {
public:
    FichePolice(const PolicesChoisies& actuelles, QWidget* parent = nullptr);
    // The fonts of the four previews.
    PolicesChoisies Apercus() const;

private:
    enum Famille { math, texte, interface };
    enum Taille { etapes, messages, tailleTexte, tailleInterface };

    void Proposer(const QString& famille, QComboBox* liste);
    void ValeursInitiales();
    void Actualiser();

    std::array<QComboBox*, 3> familles_{};
    std::array<QLineEdit*, 4> tailles_{};
    std::array<QWidget*, 4> apercus_{};
};

}  // namespace quorvin
