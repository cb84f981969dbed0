#include "programme/SequenceDemarrage.h"

#include "app/ArretFatal.h"
#include "app/Dialogues.h"
#include "app/FicheListePb.h"
#include "app/IconeProgramme.h"
#include "app/Installation.h"
#include "app/Police.h"
#include "reglages/Chemins.h"
#include "reglages/Reglages.h"
#include "core/Base.h"
#include "core/ServicesProgramme.h"
#include "display/Affichage.h"
#include "engine/PreparationMoteur.h"
#include "programme/FenetresProgramme.h"
#include "programme/PreparationSansFenetre.h"
#include "rules/Projet.h"

namespace quorvin {

namespace {

// An engine's action: when it cannot be carried out, its message in the
// warning box, then the fatal stop.
template <class Action>
void SinonArretFatal(Action action) {
    try {
        action();
    } catch (const erreur_gene& e) {
        Attention(e.Message());
        ArretFatal();
    }
}

// The program's steps that come before the engine's step `etape`.
void AvantEtape(EtapeMoteur etape, const Emplacements& emplacements, FenetresProgramme* fenetres) {
    switch (etape) {
        case EtapeMoteur::noyau:
            // 3. The shared fonts; 4: IdentiteProduit is a constant.
            Polices() = PolicesPartagees();
            break;
        case EtapeMoteur::expressions:
            servicesProgramme.arret = ArretFatal;
            // 6.
            InitialiserDialogues();
            // 7.
            if (!InitialiserFichiers(emplacements.installation, emplacements.utilisateur)) ArretFatal();
            break;
        case EtapeMoteur::regles:
            // 9.
            if (fenetres != nullptr) fenetres->CreerFicheZUD();
            break;
        case EtapeMoteur::operateurs:
            // 9, its end: the display texts of the rule system's levels join
            // the language texts.
            JoindreTextesNiveaux();
            break;
        case EtapeMoteur::connaissances:
            // 11.
            if (fenetres != nullptr) fenetres->CreerFenetresRestantes();
            // 12. The display's tables; the installation's knowledge project
            // is an installation file like the others.
            SinonArretFatal([] { PreparerAffichage(PolicesDesEditeurs()); });
            LireNomsDeFichiers();
            if (!VerifierFichier(Chemin(RepAlgebre, kProjetInstallation))) ArretFatal();
            break;
        case EtapeMoteur::algebre:
        case EtapeMoteur::comptage:
            break;
    }
}

}  // namespace

void PreparerProgramme(const Emplacements& emplacements, FenetresProgramme* fenetres) {
    for (EtapeMoteur etape : EtapesMoteur()) {
        AvantEtape(etape, emplacements, fenetres);
        SinonArretFatal([etape] { ExecuterEtape(etape, RepAlgebre); });
    }
    SinonArretFatal(VerifierServicesMoteur);
}

std::unique_ptr<FenetresProgramme> DemarrerProgramme(const Emplacements& emplacements) {
    // 2.
    auto fenetres = std::make_unique<FenetresProgramme>();
    // 3 to 12.
    PreparerProgramme(emplacements, fenetres.get());
    // 13.
    PoserIconeProgramme();
    fenetres->ListePb().Commencer();
    return fenetres;
}

}  // namespace quorvin
