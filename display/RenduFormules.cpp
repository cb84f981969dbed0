/*
 * Turns linear formula text into a PNG cropped to its ink. The text is read, and brackets that
 * only group a fraction part, a radicand or an exponent are stripped. The expression is converted
 * to boxes, laid out, and drawn inside a fixed overflow border. The drawing is then cropped to the
 * bounding rectangle of its non-white pixels, plus a margin.
 */
#include "display/RenduFormules.h"

#include <algorithm>

#include "core/Base.h"
#include "display/Affichage.h"
#include "display/Canevas.h"
#include "display/Couleurs.h"
#include "display/RenduBoites.h"
#include "display/UBoite.h"
#include "display/UInterfaceExpBoite.h"
#include "core/Listes.h"
#include "expressions/Exps.h"
#include "expressions/LecteurExp.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// Room around the box for strokes that stand a little outside it (the
// upright of a plus sign, the hooks of a fork).
constexpr int kDebord = 12;

// The bounding rectangle of every pixel that is not white once alpha is forced opaque; when no
// pixel qualifies, droite stays −1 and a null rectangle is returned.
QRect EncreDe(const QImage& image) {
    const QRgb blanc = VersQRgb(kBlanc);
    int gauche = image.width();
    int haut = image.height();
    int droite = -1;
    int bas = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] | 0xFF000000u) != blanc) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
    }
    return droite < 0 ? QRect() : QRect(QPoint(gauche, haut), QPoint(droite, bas));
}

// An argument whose place in two dimensions groups it already.
bool PlaceQuiGroupe(Alo* operateur, int k) {
    // For a power only argument 1 sits raised, so it is the only one whose brackets go; the base
    // keeps its own, and (a+b)^2 stays bracketed.
    return operateur == op::diviser || operateur == op::racine || (operateur == op::puissance && k == 1);
}

Alo* SansParentheses(Alo* e) {
    while (OperateurDe(e) == op::parenthese) e = Premier(CommeExp(e)->Arguments());
    return e;
}

}  // namespace

Alo* SansParenthesesDeGroupement(Alo* e) {
    ExpNonEnt* n = CommeExp(e);
    // Atoms and nullary nodes have no arguments to rewrite.
    if (n == nullptr || n->Classe() == ClasseExp::zeroaire) return e;
    ConstructeurListe arguments;
    bool change = false;
    int k = 0;
    for (Alo* l = n->Arguments(); l != nullptr; l = Reste(l), ++k) {
        Alo* a = SansParenthesesDeGroupement(Premier(l));
        if (PlaceQuiGroupe(n->Operateur(), k)) a = SansParentheses(a);
        change = change || a != Premier(l);
        arguments.Ajouter(a);
    }
    // A new node is built only when some argument changed; otherwise the very same node comes
    // back, which the recursion relies on to detect change by pointer.
    if (!change) return e;
    return CreerExp(n->Operateur(), n->OperInfos(), arguments.Resultat());
}

QImage DessinerFormule(TBoite* racine, int marge) {
    const int epaisseur = EpaisseurTraitPour(racine->TaillePolice());
    Canevas canevas(racine->Largeur() + 2 * kDebord, racine->Hauteur() + 2 * kDebord);
    canevas.trait.epaisseur = epaisseur;
    BitmapTravail().trait.epaisseur = epaisseur;
    racine->Dessiner(canevas, kDebord, kDebord);
    QRect encre = EncreDe(canevas.Image());
    // With no ink at all, the crop falls back to the box's own rectangle inside the border, at
    // least 1×1, so the image is never empty.
    if (encre.isNull()) encre = QRect(kDebord, kDebord, std::max(racine->Largeur(), 1), std::max(racine->Hauteur(), 1));
    QImage image(encre.width() + 2 * marge, encre.height() + 2 * marge, QImage::Format_RGB32);
    image.fill(VersQRgb(kBlanc));
    for (int y = 0; y < encre.height(); ++y)
        for (int x = 0; x < encre.width(); ++x)
            image.setPixel(x + marge, y + marge, canevas.Image().pixel(encre.left() + x, encre.top() + y));
    return image;
}

void EcrireImageFormule(std::string_view texte, int taillePolice, bool echange, const std::string& chemin) {
    Alo* e = SansParenthesesDeGroupement(LireExp(texte, echange));
    TBoite* racine = Convertir(e, taillePolice, Couleurs().encre);
    if (racine == nullptr) LeverErreur(std::string("formule sans dessin : ") + std::string(texte));
    racine->Actualiser();
    EcrirePng(DessinerFormule(racine), chemin);
}

}  // namespace quorvin
