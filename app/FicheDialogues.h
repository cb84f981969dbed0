// The message window `TFicheDialogues`: the text drawn on a surface, an
// optional title, input field and choice list, and the buttons of the
// message, placed as MiseEnPageMessage.h computes from this window's fonts.
// Built for one message; the responder runs it modally.
#pragma once

#include <QDialog>
#include <QSize>
#include <string>

#include "app/MiseEnPageMessage.h"
#include "app/Repondeur.h"

class QLineEdit;
class QListWidget;

namespace quorvin {

class FicheDialogues final : public QDialog {
public:
    // `surface` is the largest client area the message may take.
    FicheDialogues(const Message& message, QSize surface, QWidget* parent = nullptr);

    // The largest client area on the current screen.
    static QSize SurfaceEcran();

    const MiseEnPage& Disposition() const { return disposition_; }
    std::string TexteSaisi() const;
    int ChoixFait() const;
    // Escape and the close box give Annuler's result.
    void reject() override;

private:
    MiseEnPage disposition_;
    QLineEdit* saisie_ = nullptr;
    QListWidget* liste_ = nullptr;
};

}  // namespace quorvin
