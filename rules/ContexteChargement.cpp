/*
 * Formats, writes and counts the problems of one load. Compter is the only place where a message
 * is written line by line to the window, counted and kept in the summary. The public entries first
 * decide whether a start-up load makes the problem fatal. Conclure adds the closing message once,
 * and only when the count is not zero.
 */
#include "rules/ContexteChargement.h"

#include "core/Alos.h"
#include "core/Base.h"
#include "core/SymbolesPredefinis.h"
#include "rules/FenetreZUD.h"

namespace quorvin {

namespace {

// A value printed longer than 22 characters is cut to its first 20 and "...": a 30-character name
// shows as 23 characters.
constexpr std::size_t kLongueurValeurMontree = 22;
constexpr std::size_t kLongueurValeurCoupee = 20;

// Writes each line of a text (lines separated by CR, LF or CR LF).
void EcrireLignes(std::string_view texte) {
    std::size_t debut = 0;
    // Testing `<=` lets a trailing line end produce a last empty line: "a\n" writes "a" then "".
    // An empty text writes one empty line.
    while (debut <= texte.size()) {
        const std::size_t fin = texte.find_first_of("\r\n", debut);
        EcrireZUD(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
        if (fin == std::string_view::npos) break;
        // CR LF counts as one line end: "a\r\nb" writes "a" and "b" with no empty line between
        // them.
        debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
}

}  // namespace

std::string TexteErreurChargement(std::string_view message, const Alo* valeur) {
    std::string texte = "### Erreur : ";
    if (valeur == sym::sansArg) return texte.append(message);
    std::string montre = TexteMajuscules(valeur);
    if (montre.size() > kLongueurValeurMontree) montre = montre.substr(0, kLongueurValeurCoupee) + "...";
    // Only the first "#" is replaced. "le fichier # sort…" with the value x gives "### Erreur : le
    // fichier X sort…".
    const std::size_t diese = message.find('#');
    if (diese == std::string_view::npos) return texte.append(message).append(" : ").append(montre);
    return texte.append(message.substr(0, diese)).append(montre).append(message.substr(diese + 1));
}

void ContexteChargement::Compter(std::string message) {
    EcrireLignes(message);
    ++bilan_.erreurs;
    bilan_.messages.push_back(std::move(message));
}

void ContexteChargement::ErreurChargement(std::string_view message, const Alo* valeur) {
    std::string texte = TexteErreurChargement(message, valeur);
    // At start-up the text goes to ErreurFatale before anything is counted.
    if (origine_ == Origine::demarrage) ErreurFatale(texte);
    Compter(std::move(texte));
}

void ContexteChargement::Probleme(std::string message) { Compter(std::move(message)); }

void ContexteChargement::ErreurLecture(std::string_view message, std::string_view chemin) {
    // The window gets the reader's message. The error box gets the "Erreur_fichier" text followed
    // by the path.
    Compter(std::string(message));
    Avertir(TexteLangue("Erreur_fichier") + " " + std::string(chemin));
}

void ContexteChargement::Interrompre(const erreur_gene& e) {
    if (origine_ == Origine::demarrage) ErreurFatale(e.Message());
    Compter(e.Message());
}

void ContexteChargement::Conclure() {
    if (bilan_.erreurs == 0) return;
    // With a count above zero, start-up stops. Any other load writes the message and also keeps it
    // as the last message of the summary.
    if (origine_ == Origine::demarrage) ErreurFatale(kErreurBases);
    EcrireZUD(kErreurBases);
    bilan_.messages.emplace_back(kErreurBases);
}

}  // namespace quorvin
