/*
 * Writes each request's title or text through Ecrire and returns the answer of a dismissed window,
 * without reading any input.
 */
#include "app/RepondeurConsole.h"


namespace quorvin {

// The text is converted by TexteTerminal before printing, and the stream is flushed so each line
// appears at once.
void RepondeurConsole::Ecrire(std::string_view texte) const {
    const std::string terminal = TexteTerminal(texte);
    std::fprintf(sortie_, "%s\n", terminal.c_str());
    std::fflush(sortie_);
}

ReponseMessage RepondeurConsole::Montrer(const Message& message) {
    if (!message.titre.empty()) Ecrire(message.titre);
    Ecrire(message.texte);
    // The default button's result, the input field's own text (empty when there is none), and no
    // choice.
    return {message.resultatDefaut, message.saisie.value_or(""), -1};
}

void RepondeurConsole::MessageSysteme(std::string_view texte) { Ecrire(texte); }

ReponseSaisie RepondeurConsole::Saisir(const DemandeSaisie& demande) {
    Ecrire(demande.titre);
    // The proposed text comes back unchanged, with ok false.
    return {demande.texte, false};
}

std::optional<std::size_t> RepondeurConsole::Chercher(const DemandeChercher& demande) {
    Ecrire(demande.titre);
    return std::nullopt;
}

ReponseLangue RepondeurConsole::ChoisirLangue(const DemandeLangue& demande) {
    Ecrire(demande.titre);
    return {};
}

// The font window writes nothing and keeps the current fonts.
std::optional<PolicesChoisies> RepondeurConsole::ChoisirPolices(const PolicesChoisies&) { return std::nullopt; }

std::optional<std::string> RepondeurConsole::Enregistrer(const DemandeEnregistrer& demande) {
    Ecrire(demande.titre);
    return std::nullopt;
}

std::optional<std::string> RepondeurConsole::Ouvrir(const DemandeOuvrir& demande) {
    Ecrire(demande.titre);
    return std::nullopt;
}

void RepondeurConsole::MontrerDossier(std::string_view dossier) { Ecrire(dossier); }

}  // namespace quorvin
