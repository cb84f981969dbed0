/*
 * Draws a parsed box tree to an image and writes images to PNG files. DessinerBoites sizes the
 * canvas from the root box plus the margin on every side, draws the formula, and when there are
 * layers draws them on a second canvas of the same size and copies that over the formula in AND
 * mode. EcrirePng encodes into memory first and hands the bytes to RemplacerFichier, so the file
 * is touched only once the PNG is whole.
 */
#include "display/RenduBoites.h"

#include <QBuffer>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/FichiersOctets.h"
#include "display/Affichage.h"
#include "display/Canevas.h"
#include "display/UBoites.h"

namespace quorvin {

QImage DessinerBoites(const BoitesLues& boites, int marge) {
    TBoite* racine = boites.racine;
    const int largeur = racine->Largeur() + 2 * marge;
    const int hauteur = racine->Hauteur() + 2 * marge;
    const int epaisseur = EpaisseurTraitPour(racine->TaillePolice());
    Canevas formule(largeur, hauteur);
    formule.trait.epaisseur = epaisseur;
    // Boxes that draw through the shared scratch bitmap get the same pen width as the target
    // canvas.
    BitmapTravail().trait.epaisseur = epaisseur;
    racine->Dessiner(formule, marge, marge);
    if (boites.calques != nullptr) {
        Canevas calques(largeur, hauteur);
        calques.trait.epaisseur = epaisseur;
        boites.calques->Dessiner(calques, marge, marge);
        // White layer pixels leave the formula as it is, and darker ones darken it.
        formule.Copier(calques, 0, 0, largeur, hauteur, 0, 0, Canevas::ModeCopie::et);
    }
    return formule.Image();
}

void EcrireImageBoites(std::string_view texte, int taillePolice, const std::string& chemin) {
    EcrirePng(DessinerBoites(LireBoites(texte, taillePolice)), chemin);
}

void EcrirePng(const QImage& image, const std::string& chemin) {
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    if (!RemplacerFichier(chemin, std::string_view(png.constData(), static_cast<std::size_t>(png.size()))))
        LeverErreur(std::string("impossible d'écrire l'image "_cp) + chemin);
}

}  // namespace quorvin
