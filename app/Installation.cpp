#include "app/Installation.h"

#include "app/ChoixLangue.h"
#include "app/Dialogues.h"
#include "reglages/FichierTextes.h"
#include "app/Fichiers.h"
#include "reglages/FichiersDisque.h"
#include "app/Police.h"
#include "reglages/Textes.h"
#include "core/FichiersOctets.h"

namespace quorvin {

namespace {

// The absolute directory a key of the paths file names; empty when the key
// has no value.
std::string RepertoireDeCle(std::string_view cle) {
    const std::string valeur = TexteRenseigne(cle);
    return valeur.empty() ? std::string() : CheminAbsolu(CheminDeTexte(valeur));
}

// The working directories of the paths file, created when missing; false
// after the message when the classes' or the teachers' cannot be had.
bool InstallerRepertoiresDeTravail() {
    RepClasses = RepertoireDeCle("RepertoireClasses");
    RepProfs = RepertoireDeCle("RepertoireProfs");
    const bool classes = CreerRepertoire(RepClasses);
    const bool profs = CreerRepertoire(RepProfs);
    RepExercices = RepertoireDeCle("RepertoireExercices");
    if (!CreerRepertoire(RepExercices)) RepExercices = RepertoireMaison();
    if (!classes || !profs) {
        Attention(TexteDeCle("appliMalInstallee") + "\r\r" + TexteDeCle("utilisezAdmin"));
        return false;
    }
    FichierEtablissement = Chemin(RepClasses, "Etablissement.zud");
    ModePoste = FichierExiste(FichierEtablissement) ? 'S' : 'M';
    return true;
}

}  // namespace

bool VerifierRepertoire(std::string_view repertoire) {
    if (RepertoireExiste(repertoire)) return true;
    RepondeurCourant().MessageSysteme(MessageRepertoireAbsent(repertoire));
    return false;
}

bool VerifierFichier(std::string_view fichier) {
    if (FichierExiste(fichier)) return true;
    Attention(MessageFichierAbsent(fichier));
    return false;
}

bool ChargerTextesDemarrage() {
    ChargerTextesDeSecours();
    if (!FichierExiste(CheminTextesActifs())) {
        ChoisirLangue("Quorvin");
        if (!VerifierFichier(CheminTextesActifs())) return false;
    } else {
        ChargerTextes(CheminTextesActifs());
    }
    LangueDefaut = CodeLangue();
    return true;
}

bool InitialiserFichiers(std::string_view repApplication, std::string_view repUtilisateur) {
    PoserRepertoires({std::string(repApplication), std::string(repUtilisateur)});
    if (!VerifierRepertoire(RepRessources)) return false;
    InstallerTextesDansLeNoyau();
    if (!ChargerTextesDemarrage()) return false;
    InitialiserPolices();
    LireSensDesTextes();
    const std::string chemins = Chemin(RepRessources, "LesChemins.txt");
    if (!VerifierFichier(chemins)) return false;
    ChargerTextes(chemins);
    // Every part of the installation is there before anything is written.
    if (!VerifierRepertoire(RepAlgebre)) return false;
    return InstallerRepertoiresDeTravail();
}

}  // namespace quorvin
