// The responder of runs without windows: every message and question is
// written to the standard error in UTF-8 (one line per line of the text,
// its title first when it has one) and answered as if the window had been
// closed: a message takes its default button, every other dialog Annuler.
#pragma once

#include <cstdio>

#include "app/Repondeur.h"
#include "reglages/Terminal.h"

namespace quorvin {

class RepondeurConsole final : public Repondeur {
public:
    explicit RepondeurConsole(std::FILE* sortie = stderr) : sortie_(sortie) {}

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
    void Ecrire(std::string_view texte) const;

    std::FILE* sortie_;
};

}  // namespace quorvin
