// A responder that answers every dialog from a script, never blocks, and
// keeps what each dialog showed; installed for the lifetime of the object.
//
// Answers are queued per kind of dialog and taken in order; a dialog whose
// queue is empty gets the answer of its default button: the message's
// default button with the input text unchanged, Annuler elsewhere.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/Repondeur.h"

namespace quorvin::test {

template <class Demande, class Reponse>
class Script {
public:
    void Ajouter(Reponse r) { reponses_.push_back(std::move(r)); }
    const std::vector<Demande>& Vues() const { return vues_; }

    Reponse Suivante(const Demande& demande, Reponse defaut) {
        vues_.push_back(demande);
        if (reponses_.empty()) return defaut;
        Reponse r = std::move(reponses_.front());
        reponses_.pop_front();
        return r;
    }

private:
    std::vector<Demande> vues_;
    std::deque<Reponse> reponses_;
};

class RepondeurScripte final : public Repondeur {
public:
    RepondeurScripte();
    ~RepondeurScripte() override;
    RepondeurScripte(const RepondeurScripte&) = delete;
    RepondeurScripte& operator=(const RepondeurScripte&) = delete;

    Script<Message, ReponseMessage> messages;
    Script<std::string, bool> messagesSysteme;
    Script<DemandeSaisie, ReponseSaisie> saisies;
    Script<DemandeChercher, std::optional<std::size_t>> recherches;
    Script<DemandeLangue, ReponseLangue> langues;
    Script<PolicesChoisies, std::optional<PolicesChoisies>> polices;
    Script<DemandeEnregistrer, std::optional<std::string>> enregistrements;
    Script<DemandeOuvrir, std::optional<std::string>> ouvertures;
    std::vector<std::string> dossiersMontres;

    // Whether DialogueOuvert() held while each message was shown.
    const std::vector<bool>& OuvertPendantMessages() const { return ouvert_; }

    ReponseMessage Montrer(const Message& message) override;
    void MessageSysteme(std::string_view texte) override;
    ReponseSaisie Saisir(const DemandeSaisie& demande) override;
    std::optional<std::size_t> Chercher(const DemandeChercher& demande) override;
    ReponseLangue ChoisirLangue(const DemandeLangue& demande) override;
    std::optional<PolicesChoisies> ChoisirPolices(const PolicesChoisies& actuelles) override;
    std::optional<std::string> Enregistrer(const DemandeEnregistrer& demande) override;
    std::optional<std::string> Ouvrir(const DemandeOuvrir& demande) override;
    void MontrerDossier(std::string_view dossier) override;

private:
    Repondeur* precedent_;
    std::vector<bool> ouvert_;
};

}  // namespace quorvin::test
