#include "programme/SequenceDemarrage.h"

#include "app/ArretFatal.h"
#include "app/Dialogues.h"
#include "app/FicheListePb.h"
#include "app/Fichiers.h"
#include "app/Installation.h"
#include "app/Police.h"
#include "app/Reglages.h"
#include "app/Textes.h"
#include "core/Alos.h"
#include "core/Base.h"
#include "core/Noyau.h"
#include "expressions/Exps.h"
#include "expressions/Operateurs.h"
#include "programme/FenetresProgramme.h"

namespace quorvin {

namespace {

// The message in the warning box, then the fatal stop.
[[noreturn]] void ArretFatalAvec(std::string_view message) {
    Attention(message);
    ArretFatal();
}

}  // namespace

void PreparerNoyauEtFichiers(const Emplacements& emplacements) {
    // 3. The shared fonts; 4: IdentiteProduit is a constant.
    Polices() = PolicesPartagees();
    // 5.
    InitialiserNoyau();
    InstallerArretProgramme(ArretFatal);
    // 6.
    if (!InitialiserFichiers(emplacements.installation, emplacements.utilisateur)) ArretFatal();
    // 7.
    InitialiserDialogues();
    // 8.
    try {
        InitialiserExpressions();
    } catch (const erreur_gene&) {
        ArretFatalAvec(TexteDeCle("erreur_operateur"));
    }
}

void ChargerDefinitionsOperateurs() {
    try {
        ChargerOperateurs(Chemin(RepAlgebre, "operateurs.zud"));
    } catch (const erreur_gene& e) {
        ArretFatalAvec(e.Message());
    }
}

void PreparerTables() {
    LireNomsDeFichiers();
    // Everything made so far is permanent; what is made from now on is
    // counted and reclaimed by the purge.
    niveauxCreation = kNiveauxComptes;
}

std::unique_ptr<FenetresProgramme> DemarrerProgramme(const Emplacements& emplacements) {
    // 2.
    auto fenetres = std::make_unique<FenetresProgramme>();
    // 3 to 8.
    PreparerNoyauEtFichiers(emplacements);
    // 9. The rule system's window, then the rule system's set-up.
    fenetres->CreerFicheZUD();
    // 10.
    ChargerDefinitionsOperateurs();
    // 11.
    fenetres->CreerFenetresRestantes();
    // 12.
    PreparerTables();
    // 13.
    fenetres->ListePb().Commencer();
    return fenetres;
}

}  // namespace quorvin
