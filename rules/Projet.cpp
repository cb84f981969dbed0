/*
 * Loads a knowledge project inside one Transaction. ChargerProjet forgets the global macros,
 * rebuilds the kernel and reads the project file. LireInstructions then checks the leading
 * ProjetZud symbol and gathers the MacroGlobale definitions, the Fichiers names and the '*'
 * patterns into the base state. The files are loaded and the level defaults applied. Each step
 * runs only while the load context counts no error, so the first failure stops the rest. Only an
 * error-free load is validated; otherwise the transaction's destructor undoes every change, and
 * the project's name and path are set again after it.
 */
#include "rules/Projet.h"

#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "rules/Chargement.h"
#include "rules/EtatBase.h"
#include "rules/FenetreZUD.h"
#include "rules/FichiersProjet.h"
#include "rules/Macros.h"
#include "rules/Niveaux.h"
#include "rules/ObjetsNoyau.h"
#include "rules/Transaction.h"

namespace quorvin {

namespace {

// The file name without its last extension: "algebre.psi" gives "algebre". A name with no dot, or
// whose only dot is its first character (".psi"), is kept whole.
std::string NomDuProjet(std::string_view chemin) {
    const std::string_view nom = NomDeFichier(chemin);
    const std::size_t point = nom.rfind('.');
    return std::string(point == std::string_view::npos || point == 0 ? nom : nom.substr(0, point));
}

void OublierMacrosGlobales() {
    // Goes through OterPropriete so that a transaction under way can put each MacroGlobale
    // property back.
    for (symbole* nom : Base().macrosGlobales) OterPropriete(nom, sym::MacroGlobale);
    Base().macrosGlobales.clear();
}

// The project's instructions: its macros, its files and patterns.
void LireInstructions(ContexteChargement& chargement, const liste* valeurs) {
    EtatBase& base = Base();
    // A file that does not open with ProjetZud reports one error, and none of its instructions are
    // read.
    if (Premier(valeurs) != sym::ProjetZud) {
        chargement.ErreurChargement("le fichier ne commence pas par ProjetZUD", sym::sansArg);
        return;
    }
    base.fichiersProjet.clear();
    base.motifsProjet.clear();
    for (const liste* c = Reste(valeurs); c != nullptr; c = c->reste) {
        Alo* v = c->premier;
        if (EstListe(v) && Premier(v) == sym::MacroGlobale) {
            if (symbole* nom = DefinirMacro(chargement, Reste(v), sym::MacroGlobale)) base.macrosGlobales.push_back(nom);
            continue;
        }
        if (!EstListe(v) || Premier(v) != sym::Fichiers) {
            chargement.ErreurChargement("OVNI dans projet", v);
            continue;
        }
        // Every Fichiers instruction clears the lists again, so only the last one counts:
        // (Fichiers a b) (Fichiers c) leaves just c.
        base.fichiersProjet.clear();
        base.motifsProjet.clear();
        for (const liste* f = Reste(v); f != nullptr; f = f->reste) {
            if (!EstSymbole(f->premier) && !EstChaine(f->premier)) {
                chargement.ErreurChargement("Fichiers, # n'est ni un symbole ni une chaîne"_cp, f->premier);
                continue;
            }
            const std::string nom = TexteAtome(f->premier);
            // The relative-path check applies to the text after the '*', but the pattern is stored
            // with its '*'.
            const bool motif = nom.starts_with('*');
            if (!NomRelatif(motif ? nom.substr(1) : nom)) {
                chargement.ErreurChargement("Fichiers, " + std::string(kHorsDuProjet), f->premier);
                continue;
            }
            (motif ? base.motifsProjet : base.fichiersProjet).push_back(nom);
        }
    }
    // Also reached when every name was rejected or no Fichiers instruction appeared.
    if (base.fichiersProjet.empty())
        chargement.ErreurChargement("le projet ne comporte pas de fichier", sym::sansArg);
}

}  // namespace

BilanChargement ChargerProjet(std::string_view chemin, Origine origine) {
    ContexteChargement chargement(origine);
    // Creation stays at the permanent levels for the whole call, through the Temporaire guard.
    Temporaire permanents(niveauxCreation, kNiveauxPermanents);
    const std::string nom = NomDuProjet(chemin);
    {
        // The scope closes the transaction before the name is set again below; left unvalidated,
        // its destructor undoes the macros, the kernel and the base state changed inside.
        Transaction transaction;
        OublierMacrosGlobales();
        ConstruireNoyau();
        Base().nomProjet = nom;
        Base().cheminProjet = std::string(chemin);
        SignalerProjetConnu();
        EcrireZUD("CHARGEMENT DU PROJET " + nom + " (" + std::string(chemin) + ")");
        liste* valeurs = nullptr;
        try {
            // On failure valeurs stays null and one problem is counted, so the guarded steps below
            // are all skipped; at start-up the failure is fatal.
            valeurs = LireFichier(chemin, false);
        } catch (const erreur_gene& e) {
            chargement.Probleme(e.Message());
            EcrireZUD("ERREUR(S) dans le projet, on ne charge pas les fichiers");
            if (origine == Origine::demarrage) ErreurFatale(e.Message());
        }
        try {
            // Each step runs only while the error count is still zero, so the first error stops
            // every later step.
            if (chargement.Erreurs() == 0) LireInstructions(chargement, valeurs);
            if (chargement.Erreurs() == 0)
                ChargerEnsemble(chargement, RepertoireDuFichier(chemin), Base().fichiersProjet, nullptr,
                                Base().motifsProjet);
            if (chargement.Erreurs() == 0) {
                CollecterNomsECR();
                AppliquerNiveauxParDefaut(sym::connaissance);
            }
        } catch (const erreur_gene& e) {
            // An exception from a later step is turned into an interrupted load rather than
            // leaving the function, so Conclure and the rollback still run.
            chargement.Interrompre(e);
        }
        chargement.Conclure();
        if (chargement.Erreurs() == 0) {
            transaction.Valider();
            SignalerProjetCharge();
        }
    }
    // The reload entries name the project asked for, even when it was undone.
    Base().nomProjet = nom;
    Base().cheminProjet = std::string(chemin);
    return chargement.Bilan();
}

}  // namespace quorvin
