#include "app/Installation.h"

#include "app/ChoixLangue.h"
#include "app/Dialogues.h"
#include "app/FichierTextes.h"
#include "app/Fichiers.h"
#include "app/FichiersDisque.h"
#include "app/Police.h"
#include "app/Textes.h"
#include "core/Cp1252.h"
#include "core/FichiersOctets.h"

namespace quorvin {

namespace {

std::string MessageAbsent(std::string_view absent, std::string_view missing, std::string_view chemin) {
    std::string m(absent);
    m += '\r';
    m += TexteDeChemin(chemin);
    m += "\rL'application n'est pas bien installée\r\r"_cp;
    m += missing;
    m += '\r';
    m += TexteDeChemin(chemin);
    m += "\rThe application is not correctly installed";
    return m;
}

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

std::string MessageRepertoireAbsent(std::string_view repertoire) {
    return MessageAbsent("Le répertoire n'existe pas :"_cp, "The directory does not exist:", repertoire);
}

std::string MessageFichierAbsent(std::string_view fichier) {
    return MessageAbsent("Le fichier n'existe pas :"_cp, "The file does not exist:", fichier);
}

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
    const std::string anglais = Chemin(RepRessources, "Textes-en.txt");
    ChargerTextes(FichierExiste(anglais) ? anglais : Chemin(RepRessources, "Textes-fr.txt"));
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
    RepApplication = AvecSeparateurs(repApplication);
    RepUtilisateur = AvecSeparateurs(repUtilisateur);
    RepRessources = Chemin(RepApplication, "Ressources");
    if (!VerifierRepertoire(RepRessources)) return false;
    InstallerTextesDansLeNoyau();
    if (!ChargerTextesDemarrage()) return false;
    InitialiserPolices();
    LireSensDesTextes();
    const std::string chemins = Chemin(RepRessources, "LesChemins.txt");
    if (!VerifierFichier(chemins)) return false;
    ChargerTextes(chemins);
    // Every part of the installation is there before anything is written.
    RepAlgebre = Chemin(RepApplication, "algebre");
    if (!VerifierRepertoire(RepAlgebre)) return false;
    return InstallerRepertoiresDeTravail();
}

}  // namespace quorvin
