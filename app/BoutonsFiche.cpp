/*
 * Creates both buttons as children of the window, named after their keys. Each is wired to accept
 * or reject and placed from a fixed width and margin.
 */
#include "app/BoutonsFiche.h"

#include <QDialog>
#include <QPushButton>

#include "app/Codec.h"
#include "reglages/Textes.h"

namespace quorvin {

namespace {

constexpr int kMarge = 10;
constexpr int kLargeurBouton = 90;

QPushButton* Bouton(QDialog* fiche, const char* nom) {
    auto* bouton = new QPushButton(VersQString(TexteBouton(nom)), fiche);
    bouton->setObjectName(QLatin1String(nom));
    return bouton;
}

}  // namespace

int AjouterBoutonsValiderAnnuler(QDialog* fiche, const char* nomValider, int largeur, int y) {
    QPushButton* valider = Bouton(fiche, nomValider);
    QPushButton* annuler = Bouton(fiche, "BtnAnnuler");
    valider->setDefault(true);
    QObject::connect(valider, &QPushButton::clicked, fiche, &QDialog::accept);
    QObject::connect(annuler, &QPushButton::clicked, fiche, &QDialog::reject);
    const int hauteur = valider->sizeHint().height();
    // For example, when largeur is 400, the validating button sits at x = 200 and Annuler at x =
    // 300. Each is 90 wide, with 10 between them and 10 before the edge.
    valider->setGeometry(largeur - 2 * (kLargeurBouton + kMarge), y, kLargeurBouton, hauteur);
    annuler->setGeometry(largeur - kLargeurBouton - kMarge, y, kLargeurBouton, hauteur);
    // Both buttons take the validating button's size-hint height.
    return hauteur + kMarge;
}

}  // namespace quorvin
