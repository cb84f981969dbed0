// The program's responder: each dialog is a window built for the request and
// run modally in front of the active window.
#pragma once

#include "app/Repondeur.h"

namespace quorvin {

class RepondeurFenetres final : public Repondeur {
public:
    ReponseMessage Montrer(const Message& message) override;
    void MessageSysteme(std::string_view texte) override;
    ReponseSaisie Saisir(const DemandeSaisie& demande) override;
    std::optional<std::size_t> Chercher(const DemandeChercher& demande) override;
    ReponseLangue ChoisirLangue(const DemandeLangue& demande) override;
    std::optional<PolicesChoisies> ChoisirPolices(const PolicesChoisies& actuelles) override;
    std::optional<std::string> Enregistrer(const DemandeEnregistrer& demande) override;
    std::optional<std::string> Ouvrir(const DemandeOuvrir& demande) override;
    void MontrerDossier(std::string_view dossier) override;
};

}  // namespace quorvin
