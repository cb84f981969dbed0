/*
 * Keeps one colour table for the whole process, created on first use, and offers two ways to
 * change it: a switch for the error and undefined colours, and a scoped override of three colours
 * that is undone on destruction.
 */
#include "display/Couleurs.h"

namespace quorvin {

CouleursBoites& Couleurs() {
    static CouleursBoites couleurs;
    return couleurs;
}

void AfficherToutEnNoir(bool noir) {
    // A freshly built table holds the defaults, so switching black off restores them even if other
    // colours were changed.
    const CouleursBoites defaut;
    Couleurs().erreur = noir ? kNoir : defaut.erreur;
    Couleurs().indefini = noir ? kNoir : defaut.indefini;
}

EncreUnique::EncreUnique(Couleur c) : avant_(Couleurs()) {
    Couleurs().encre = c;
    Couleurs().erreur = c;
    Couleurs().indefini = c;
}

EncreUnique::~EncreUnique() {
    Couleurs().encre = avant_.encre;
    Couleurs().erreur = avant_.erreur;
    Couleurs().indefini = avant_.indefini;
}

}  // namespace quorvin
