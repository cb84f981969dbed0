// The author panel above the problem list grid: author, e-mail, execution
// mode, test duration in minutes, and the list's preferences button.
#pragma once

#include <QWidget>
#include <functional>

#include "document/ListeExercices.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quorvin {

class PanneauAuteur final : public QWidget {
public:
    explicit PanneauAuteur(QWidget* parent);

    // Captions and the mode list (empty choice, "test", "Entrainement")
    // from the texts; the chosen mode stays.
    void Legender();

    ChampsListe Champs() const;
    // Shows a list's fields; the duration is enabled when a mode is set.
    void Afficher(const ChampsListe& champs);
    // Gives the focus to the duration field.
    void SaisirDuree();

    QPushButton* BoutonParametres() const { return parametres_; }

    // Called after each change the user makes.
    std::function<void()> modifie;

private:
    void ModeChange();
    void Signaler();

    QLabel* etiquettes_[4];
    QLineEdit* auteur_;
    QLineEdit* email_;
    QComboBox* mode_;
    QSpinBox* duree_;
    QPushButton* parametres_;
    bool affichage_ = false;
};

}  // namespace quorvin
