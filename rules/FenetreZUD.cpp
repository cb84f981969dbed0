/*
 * Holds the one installed window in a file-level pointer. Writing and signalling do nothing while
 * the pointer is null. InstallerFenetreZUD answers the previous window so the caller can put it
 * back.
 */
#include "rules/FenetreZUD.h"

namespace quorvin {

namespace {

FenetreZUD* fenetre = nullptr;

}  // namespace

FenetreZUD* InstallerFenetreZUD(FenetreZUD* f) {
    FenetreZUD* avant = fenetre;
    fenetre = f;
    return avant;
}

void EcrireZUD(std::string_view ligne) {
    if (fenetre != nullptr) fenetre->Ecrire(ligne);
}

void SignalerProjetConnu() {
    if (fenetre != nullptr) fenetre->ProjetConnu();
}

void SignalerProjetCharge() {
    if (fenetre != nullptr) fenetre->ProjetCharge();
}

}  // namespace quorvin
