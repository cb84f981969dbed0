/*
 * Implements the scripted responder. Construction installs it through InstallerRepondeur and keeps
 * the responder it replaced, and the destructor puts that one back, so nested responders must end
 * in reverse order of creation. Each dialog call records its request in that kind's Script and
 * returns the next queued answer, or a default built from the request.
 */
#include "tests/app/RepondeurScripte.h"

#include "app/Dialogues.h"

namespace quorvin::test {

RepondeurScripte::RepondeurScripte() : precedent_(InstallerRepondeur(this)) {}

RepondeurScripte::~RepondeurScripte() { InstallerRepondeur(precedent_); }

ReponseMessage RepondeurScripte::Montrer(const Message& message) {
    // Records whether DialogueOuvert() holds at the moment the message is shown, for
    // OuvertPendantMessages.
    ouvert_.push_back(DialogueOuvert());
    // The default presses the message's default button, keeps the input text (empty when the
    // message has none) and chooses no list entry (-1).
    return messages.Suivante(message, {message.resultatDefaut, message.saisie.value_or(""), -1});
}

void RepondeurScripte::MessageSysteme(std::string_view texte) { messagesSysteme.Suivante(std::string(texte), true); }

ReponseSaisie RepondeurScripte::Saisir(const DemandeSaisie& demande) {
    // With no scripted answer, the input comes back unchanged with ok false, as if cancelled.
    return saisies.Suivante(demande, {demande.texte, false});
}

std::optional<std::size_t> RepondeurScripte::Chercher(const DemandeChercher& demande) {
    return recherches.Suivante(demande, std::nullopt);
}

ReponseLangue RepondeurScripte::ChoisirLangue(const DemandeLangue& demande) { return langues.Suivante(demande, {}); }

std::optional<PolicesChoisies> RepondeurScripte::ChoisirPolices(const PolicesChoisies& actuelles) {
    return polices.Suivante(actuelles, std::nullopt);
}

std::optional<std::string> RepondeurScripte::Enregistrer(const DemandeEnregistrer& demande) {
    return enregistrements.Suivante(demande, std::nullopt);
}

std::optional<std::string> RepondeurScripte::Ouvrir(const DemandeOuvrir& demande) {
    return ouvertures.Suivante(demande, std::nullopt);
}

void RepondeurScripte::MontrerDossier(std::string_view dossier) { dossiersMontres.emplace_back(dossier); }

}  // namespace quorvin::test
