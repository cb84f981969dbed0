/*
 * Records each warning and information message in arrival order, tagged with its kind, while the
 * constructor installs this object as the program's interlocutor.
 */
#include "tests/support/InterlocuteurEnregistreur.h"

namespace quorvin::test {

// Because installe_ is declared after messages_, this object is installed only once its message
// vector already exists.
InterlocuteurEnregistreur::InterlocuteurEnregistreur() : installe_(servicesProgramme.interlocuteur, this) {}

void InterlocuteurEnregistreur::Avertir(std::string_view message) {
    messages_.push_back({Message::Sorte::avertissement, std::string(message)});
}

void InterlocuteurEnregistreur::Informer(std::string_view message) {
    messages_.push_back({Message::Sorte::information, std::string(message)});
}

}  // namespace quorvin::test
