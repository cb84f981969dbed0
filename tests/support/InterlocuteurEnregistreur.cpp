#include "tests/support/InterlocuteurEnregistreur.h"

namespace quorvin::test {

InterlocuteurEnregistreur::InterlocuteurEnregistreur() : precedent_(InstallerInterlocuteur(this)) {}

InterlocuteurEnregistreur::~InterlocuteurEnregistreur() { InstallerInterlocuteur(precedent_); }

void InterlocuteurEnregistreur::Avertir(std::string_view message) {
    messages_.push_back({Message::Sorte::avertissement, std::string(message)});
}

void InterlocuteurEnregistreur::Informer(std::string_view message) {
    messages_.push_back({Message::Sorte::information, std::string(message)});
}

}  // namespace quorvin::test
