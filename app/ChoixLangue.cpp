/*
 * Finds language files by listing the resource directory for names shaped "textes-xx.txt" and
 * reads each one's name from its own texts. ChoisirLangue asks the current Repondeur and,
 * depending on the title key, updates LangueUtilisateur and LangueDefaut. It then reloads the
 * texts, records the choice in the settings and makes the default permanent, and finally
 * re-captions the windows.
 */
#include "app/ChoixLangue.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "app/Codec.h"
#include "app/Dialogues.h"
#include "reglages/FichierTextes.h"
#include "app/Fichiers.h"
#include "reglages/FichiersDisque.h"
#include "reglages/Textes.h"
#include "core/Cp1252.h"
#include "core/FichiersOctets.h"
#include "core/Objets.h"

namespace quorvin {

namespace {

constexpr std::size_t kLongueurNomFichier = 13;  // "textes-xx.txt"
constexpr std::size_t kLanguesMax = 99;
constexpr std::size_t kLongueurNomLangue = 255;

enum class Sorte { utilisateur, defaut, demarrage };

Sorte SorteDeTitre(std::string_view cleTitre) {
    // The title key is matched without regard to case.
    const std::string cle = EnMinuscules(cleTitre);
    if (cle == "menulangueutilisateur") return Sorte::utilisateur;
    if (cle == "quorvin") return Sorte::demarrage;
    return Sorte::defaut;
}

bool EstFichierDeLangue(const std::string& nom) {
    const std::string minuscules = EnMinuscules(nom);
    // The length must be exactly 13, so only two-character codes qualify.
    return nom.size() == kLongueurNomFichier && minuscules.starts_with("textes-") && minuscules.ends_with(".txt");
}

// The file names of the resource directory, in name order.
std::vector<std::string> FichiersDeLangue(std::string_view repertoire) {
    std::vector<std::string> noms;
    for (const QString& nom : QDir(QStringDeChemin(repertoire)).entryList(QDir::Files))
        if (std::string n = CheminDeQString(nom); EstFichierDeLangue(n)) noms.push_back(std::move(n));
    std::sort(noms.begin(), noms.end(),
              [](const std::string& a, const std::string& b) { return EnMinuscules(a) < EnMinuscules(b); });
    return noms;
}

std::string NomDeLangue(const std::string& chemin) {
    std::string contenu;
    TableTextes table;
    // A file that cannot be read or parsed still yields a language, with an empty name.
    if (LireOctetsFichier(chemin, contenu) != LectureOctets::lue || !LireTextes(contenu, table)) return {};
    std::string nom = table.TexteDeCleOuVide("langue_loc");
    if (nom.empty()) nom = table.TexteDeCleOuVide("langue_en");
    return nom.substr(0, kLongueurNomLangue);
}

// Loads the language's file on top of the texts, or "Textes.txt" when it
// has none.
void ChargerLangue(std::string_view code) {
    const std::string fichier = code.empty() ? std::string() : FichierDeLangue(code);
    ChargerTextes(fichier.empty() ? CheminTextesActifs() : fichier);
}

}  // namespace

std::vector<LangueProposee> LanguesDisponibles(std::string_view repertoire) {
    std::vector<LangueProposee> langues;
    for (const std::string& nom : FichiersDeLangue(repertoire)) {
        // The limit applies after sorting, so the first 99 names in order are kept.
        if (langues.size() == kLanguesMax) break;
        // Characters 7 and 8 follow "textes-": "Textes-fr.txt" gives "fr", in the case of the file
        // name.
        langues.push_back({nom.substr(7, 2), NomDeLangue(Chemin(repertoire, nom))});
    }
    return langues;
}

std::string FichierDeLangue(std::string_view code) {
    const std::string recherche = EnMinuscules("textes-" + std::string(code) + ".txt");
    // The directory is listed again on each call.
    for (const std::string& nom : FichiersDeLangue(RepRessources))
        if (EnMinuscules(nom) == recherche) return Chemin(RepRessources, nom);
    return {};
}

bool RendreDefautPermanent() {
    const std::string source = LangueDefaut.empty() ? std::string() : FichierDeLangue(LangueDefaut);
    // Having no default language, or no file for it, counts as success.
    if (source.empty()) return true;
    const std::string installation = Chemin(RepRessources, kTextesActifs);
    std::string contenu;
    if (LireOctetsFichier(source, contenu) == LectureOctets::lue) {
        const std::string copie = RepUtilisateur.empty() ? std::string() : Chemin(RepUtilisateur, kTextesActifs);
        // Once the installation's copy is written, any copy in the user's directory is deleted.
        if (RemplacerFichier(installation, contenu)) {
            if (!copie.empty()) QFile::remove(QStringDeChemin(copie));
            return true;
        }
        // The user's configuration directory is created when needed before its copy is written.
        if (!copie.empty() && QDir().mkpath(QStringDeChemin(RepUtilisateur)) && RemplacerFichier(copie, contenu))
            return true;
    }
    // Reached when the source file cannot be read as well as when both writes fail.
    Attention(TexteParametre("langue_non_enregistree", TexteDeChemin(installation)));
    return false;
}

bool ChoisirLangue(std::string_view cleTitre, const SuitesChoixLangue& suites) {
    const Sorte sorte = SorteDeTitre(cleTitre);
    DemandeLangue demande{.titre = TexteDeCle(cleTitre), .langues = LanguesDisponibles(RepRessources)};
    if (sorte == Sorte::utilisateur) demande.cochee = CodeLangue();
    if (sorte == Sorte::defaut) demande.cochee = LangueDefaut;
    const ReponseLangue reponse = RepondeurCourant().ChoisirLangue(demande);
    if (!reponse.applique) return false;

    // A station mode of 'S' means a networked installation.
    const bool reseau = ModePoste == 'S';
    // An empty code changes neither language, but the steps below still reload the texts and
    // rewrite the default.
    if (!reponse.code.empty()) {
        if (sorte != Sorte::defaut) LangueUtilisateur = reponse.code;
        // The user's choice becomes the default too, except on a networked installation.
        if (sorte == Sorte::defaut || sorte == Sorte::demarrage || !reseau) LangueDefaut = reponse.code;
    }
    switch (sorte) {
        case Sorte::utilisateur:
            ChargerLangue(LangueUtilisateur);
            if (suites.reglages != nullptr) put_prop(suites.reglages, Chaine(LangueUtilisateur), Symbole("Langue"));
            // On a networked installation the default file is left alone.
            if (!reseau) RendreDefautPermanent();
            break;
        case Sorte::defaut:
            RendreDefautPermanent();
            break;
        case Sorte::demarrage:
            ChargerLangue(LangueUtilisateur);
            RendreDefautPermanent();
            // Start-up answers true here without calling retraduire.
            return true;
    }
    if (suites.retraduire) suites.retraduire();
    return true;
}

}  // namespace quorvin
