/*
 * Sets up the rule system and loads the installation's project. InitialiserZUD interns the rule
 * symbols, builds the instruction table, resets the base state and registers the numeric and base
 * functions. It then writes the banner, resets the display flags, and builds the level scales and
 * the kernel. ChargerProjetInstallation loads the project under the start-up origin.
 */
#include "rules/XSIM.h"

#include <string>

#include "core/Alos.h"
#include "core/FonctionsNombres.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "rules/CommandeZUD.h"
#include "rules/EtatBase.h"
#include "rules/FenetreZUD.h"
#include "rules/FonctionsBase.h"
#include "rules/Instructions.h"
#include "rules/ObjetsNoyau.h"
#include "rules/SymbolesRegles.h"

namespace quorvin {

namespace {

constexpr std::string_view kBanniere = "         ZUD, Version 0.15 - 10/4/2004";

void EnregistrerFonctions(std::span<const FonctionDocumentee> fonctions) {
    for (const FonctionDocumentee& f : fonctions) {
        symbole* nom = Symbole(f.nom);
        // A name already bound to this very function is not defined again, so repeated set-ups
        // leave one definition.
        if (FonctionDe(nom) != f.fonction) DefinirFonction(nom, f.fonction, f.documentation);
    }
}

}  // namespace

void InitialiserZUD() {
    Temporaire permanents(niveauxCreation, kNiveauxPermanents);
    InternerSymbolesRegles();
    ConstruireInstructions();
    Base() = EtatBase{};
    EnregistrerFonctions(FonctionsNombres());
    EnregistrerFonctions(FonctionsBase());
    EcrireZUD("");
    EcrireZUD(kBanniere);
    Affichage() = AffichageZUD{};
    ConstruireEchelles();
    ConstruireNoyau();
}

void ChargerProjetInstallation(std::string_view repAlgebre) {
    // The path is repAlgebre, a '/', then calculs_user.psi; the demarrage origin makes a read
    // failure fatal.
    std::string chemin(repAlgebre);
    chemin += '/';
    chemin += kProjetInstallation;
    ChargerProjet(chemin, Origine::demarrage);
}

}  // namespace quorvin
