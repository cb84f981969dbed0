/*
 * Builds the author panel's labelled fields in a grid, fills them from a list's fields with
 * Afficher, reads them back with Champs, and reports the user's edits through `modifie`. While
 * Legender or Afficher set the widgets themselves, `affichage_` is raised, so the change signals
 * those calls emit are not taken as user edits; ModeChange and Signaler check it first. ModeAuRang
 * and RangDuMode translate between the combo's rank and the mode symbol, agreeing on ranks 0, 1
 * and 2.
 */
#include "app/PanneauAuteur.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/Codec.h"
#include "reglages/Textes.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

constexpr int kMarge = 15;
constexpr int kEcart = 8;
constexpr int kDureeMaximale = 9999;
constexpr int kDureeProposee = 30;
// The label keys, in panel order.
constexpr const char* kEtiquettes[] = {"Auteur", "Email", "ModeExecution", "DureeDuTest"};

// The modes in list order; null is the empty choice.
symbole* ModeAuRang(int rang) {
    // Rank 0 (the empty first entry) and -1 (no current item, as in an empty combo) both give
    // null.
    switch (rang) {
    case 1:
        return sym::test;
    case 2:
        return sym::Entrainement;
    default:
        return nullptr;
    }
}

// Any mode other than the two known symbols, null included, shows as the empty choice at rank 0.
int RangDuMode(const symbole* mode) {
    if (mode == sym::test) return 1;
    if (mode == sym::Entrainement) return 2;
    return 0;
}

}  // namespace

PanneauAuteur::PanneauAuteur(QWidget* parent)
    : QWidget(parent),
      auteur_(new QLineEdit(this)),
      email_(new QLineEdit(this)),
      mode_(new QComboBox(this)),
      duree_(new QSpinBox(this)),
      parametres_(new QPushButton(this)) {
    setObjectName(QStringLiteral("PanneauAuteur"));
    auteur_->setObjectName(QStringLiteral("EditAuteur"));
    email_->setObjectName(QStringLiteral("EditEmail"));
    mode_->setObjectName(QStringLiteral("ModeExecution"));
    duree_->setObjectName(QStringLiteral("DureeDuTest"));
    parametres_->setObjectName(QStringLiteral("BtnParametres"));
    mode_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // 0 is allowed here so that Afficher can show a list with no duration; ModeChange raises the
    // minimum to 1 once the user picks a mode.
    duree_->setRange(0, kDureeMaximale);
    duree_->setEnabled(false);
    parametres_->setEnabled(false);

    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(kMarge, kEcart, kMarge, kEcart);
    grille->setHorizontalSpacing(kEcart);
    // Same order as kEtiquettes, so label i is the buddy of field i and sits on row i of column 0.
    QWidget* champs[] = {auteur_, email_, mode_, duree_};
    for (int i = 0; i < 4; ++i) {
        etiquettes_[i] = new QLabel(this);
        etiquettes_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etiquettes_[i]->setBuddy(champs[i]);
        grille->addWidget(etiquettes_[i], i, 0);
    }
    // The text fields span columns 1 and 2; mode and duration stay left in column 1, the button
    // shares row 3 in column 2, and column 2 takes all the spare width.
    grille->addWidget(auteur_, 0, 1, 1, 2);
    grille->addWidget(email_, 1, 1, 1, 2);
    grille->addWidget(mode_, 2, 1, Qt::AlignLeft);
    grille->addWidget(duree_, 3, 1, Qt::AlignLeft);
    grille->addWidget(parametres_, 3, 2, Qt::AlignRight);
    grille->setColumnStretch(2, 1);

    connect(auteur_, &QLineEdit::textEdited, this, &PanneauAuteur::Signaler);
    connect(email_, &QLineEdit::textEdited, this, &PanneauAuteur::Signaler);
    // Mode changes go through ModeChange, which adjusts the duration before signalling.
    connect(mode_, &QComboBox::currentIndexChanged, this, &PanneauAuteur::ModeChange);
    connect(duree_, &QSpinBox::valueChanged, this, &PanneauAuteur::Signaler);
}

void PanneauAuteur::Legender() {
    for (int i = 0; i < 4; ++i) etiquettes_[i]->setText(VersQString(TexteDeCle(kEtiquettes[i])));
    parametres_->setText(VersQString(TexteDeCle("Parametres")));
    // clear() and addItems() emit currentIndexChanged; the raised flag keeps ModeChange from
    // reading the rebuild as a user choice and resetting the duration.
    affichage_ = true;
    // Read before clear(), which leaves no current item; on the first call the combo is still
    // empty, so -1 becomes 0, the empty choice.
    const int rang = mode_->currentIndex();
    mode_->clear();
    mode_->addItems({QString(), VersQString(TexteDeCle(sym::test)), VersQString(TexteDeCle(sym::Entrainement))});
    mode_->setCurrentIndex(rang < 0 ? 0 : rang);
    affichage_ = false;
}

ChampsListe PanneauAuteur::Champs() const {
    return {.auteur = DepuisQString(auteur_->text()),
            .email = DepuisQString(email_->text()),
            .mode = ModeAuRang(mode_->currentIndex()),
            .minutes = duree_->value()};
}

void PanneauAuteur::Afficher(const ChampsListe& champs) {
    affichage_ = true;
    auteur_->setText(VersQString(champs.auteur));
    email_->setText(VersQString(champs.email));
    mode_->setCurrentIndex(RangDuMode(champs.mode));
    // The minimum drops to 0 before the value is set, so a list with 0 minutes shows 0 instead of
    // being clamped to 1.
    duree_->setEnabled(champs.mode != nullptr);
    duree_->setMinimum(0);
    duree_->setValue(champs.minutes);
    affichage_ = false;
}

void PanneauAuteur::SaisirDuree() { duree_->setFocus(); }

// Runs for any user choice, the empty one included: the duration is enabled and held at 1 minute
// or more.
void PanneauAuteur::ModeChange() {
    if (affichage_) return;
    duree_->setEnabled(true);
    // A list shown with 0 or 1 minute gets 30 when the user picks a mode; 45 stays 45. The value
    // is set before the minimum so the test still sees the shown value.
    if (duree_->value() <= 1) duree_->setValue(kDureeProposee);
    duree_->setMinimum(1);
    Signaler();
}

void PanneauAuteur::Signaler() {
    // `modifie` may be empty; it is called only when set and never during a fill by the code
    // itself.
    if (!affichage_ && modifie) modifie();
}

}  // namespace quorvin
