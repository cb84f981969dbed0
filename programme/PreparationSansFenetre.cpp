/*
 * Runs the engine's steps without any window. Before each step come the settings it needs, then
 * the caller's hook. PreparerSansFenetre installs a static InterlocuteurFlux as the program's
 * interlocutor, so the engine's and the texts' messages reach the caller's stream. A missing
 * directory or project file stops the run before its step. An erreur_gene from a step or from the
 * final service check is written out instead. Either way the result is false.
 */
#include "programme/PreparationSansFenetre.h"

#include "core/Base.h"
#include "core/ServicesProgramme.h"
#include "core/atomes.h"
#include "engine/PreparationMoteur.h"
#include "reglages/Chemins.h"
#include "reglages/Emplacements.h"
#include "reglages/FichierTextes.h"
#include "reglages/FichiersDisque.h"
#include "reglages/Reglages.h"
#include "reglages/Terminal.h"
#include "reglages/Textes.h"
#include "rules/Niveaux.h"
#include "rules/Projet.h"

namespace quorvin {

namespace {

// Every message on one stream, in UTF-8.
class InterlocuteurFlux final : public Interlocuteur {
public:
    void Avertir(std::string_view message) override { Ecrire(message); }
    void Informer(std::string_view message) override { Ecrire(message); }

    // Set by PreparerSansFenetre at the start of each run; stderr until then.
    std::FILE* flux = stderr;

private:
    void Ecrire(std::string_view message) const {
        // One message per line after TexteTerminal, flushed at once.
        std::fprintf(flux, "%s\n", TexteTerminal(message).c_str());
        std::fflush(flux);
    }
};

// The directories and the texts; false after the message when a directory
// of the installation is missing.
bool PreparerReglages(const Emplacements& emplacements) {
    PoserRepertoires(emplacements);
    // Resources is checked before any texts are loaded; if it is missing, nothing else is
    // prepared.
    if (!RepertoireExiste(RepRessources)) {
        Avertir(MessageRepertoireAbsent(RepRessources));
        return false;
    }
    InstallerTextesDansLeNoyau();
    // The fallback texts load first, so texts exist even when the active texts file is absent.
    ChargerTextesDeSecours();
    if (FichierExiste(CheminTextesActifs())) ChargerTextes(CheminTextesActifs());
    if (!RepertoireExiste(RepAlgebre)) {
        Avertir(MessageRepertoireAbsent(RepAlgebre));
        return false;
    }
    return true;
}

// The settings' part of the step before `etape`; false after the message
// when the installation lacks what it needs.
bool AvantEtape(EtapeMoteur etape, const Emplacements& emplacements) {
    // Each case does the settings work that must precede that engine step. The steps with nothing
    // to prepare simply go on.
    switch (etape) {
        case EtapeMoteur::expressions: return PreparerReglages(emplacements);
        case EtapeMoteur::operateurs:
            JoindreTextesNiveaux();
            return true;
        case EtapeMoteur::connaissances: {
            LireNomsDeFichiers();
            // The installation's knowledge project is checked before the knowledge step runs.
            const std::string projet = Chemin(RepAlgebre, kProjetInstallation);
            if (FichierExiste(projet)) return true;
            Avertir(MessageFichierAbsent(projet));
            return false;
        }
        case EtapeMoteur::noyau:
        case EtapeMoteur::algebre:
        case EtapeMoteur::regles:
        case EtapeMoteur::comptage: return true;
    }
    return true;
}

}  // namespace

void JoindreTextesNiveaux() {
    // Each level's display text is defined under the symbol of its level name.
    for (const TexteNiveau& t : TextesNiveaux()) DefinirTexte(Symbole(t.niveau), std::string(t.texte));
}

bool PreparerSansFenetre(const Emplacements& emplacements, std::FILE* erreurs, const AvantEtapeSansFenetre& avant) {
    // Static because servicesProgramme keeps its address after this call returns.
    static InterlocuteurFlux interlocuteur;
    interlocuteur.flux = erreurs;
    servicesProgramme.interlocuteur = &interlocuteur;
    try {
        for (EtapeMoteur etape : EtapesMoteur()) {
            if (!AvantEtape(etape, emplacements)) return false;
            // The caller's hook runs after the settings' own work, right before the step.
            if (avant) avant(etape);
            ExecuterEtape(etape, RepAlgebre);
        }
        // Its erreur_gene is caught like those of the steps.
        VerifierServicesMoteur();
    } catch (const erreur_gene& e) {
        Avertir(e.Message());
        return false;
    }
    return true;
}

}  // namespace quorvin
