/*
 * Builds a fixed-size input dialog 320 pixels wide with one field prefilled with the request's
 * text, plus OK and Annuler buttons below it unless the request is simple; Enter accepts in both
 * forms.
 */
#include "app/FicheSaisie.h"

#include <QLineEdit>

#include "app/BoutonsFiche.h"
#include "app/Codec.h"
#include "app/Police.h"

namespace quorvin {

namespace {

constexpr int kLargeur = 320;
constexpr int kMarge = 10;

}  // namespace

FicheSaisie::FicheSaisie(const DemandeSaisie& demande, QWidget* parent)
    : QDialog(parent), champ_(new QLineEdit(VersQString(demande.texte), this)) {
    setWindowTitle(VersQString(demande.titre));
    AppliquerPoliceInterface(this);
    champ_->setObjectName(QStringLiteral("EditSaisie"));
    const int hauteurChamp = champ_->sizeHint().height();
    champ_->setGeometry(kMarge, kMarge, kLargeur - 2 * kMarge, hauteurChamp);
    connect(champ_, &QLineEdit::returnPressed, this, &QDialog::accept);
    // For example, a field 22 pixels high gives 10 + 22 + 10 = 42, and the buttons' height is
    // added when they are present.
    int hauteur = kMarge + hauteurChamp + kMarge;
    if (!demande.simple) hauteur += AjouterBoutonsValiderAnnuler(this, "BtnOk", kLargeur, hauteur);
    setFixedSize(kLargeur, hauteur);
    champ_->setFocus();
}

std::string FicheSaisie::Texte() const { return DepuisQString(champ_->text()); }

}  // namespace quorvin
