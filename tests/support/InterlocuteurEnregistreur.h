// An interlocutor that records every message instead of showing it; installed
// for the lifetime of the object.
#pragma once

#include <string>
#include <vector>

#include "core/Base.h"
#include "core/ServicesProgramme.h"
#include "core/Temporaire.h"

namespace quorvin::test {

class InterlocuteurEnregistreur final : public Interlocuteur {
public:
    struct Message {
        enum class Sorte { avertissement, information } sorte;
        std::string texte;
    };

    InterlocuteurEnregistreur();
    InterlocuteurEnregistreur(const InterlocuteurEnregistreur&) = delete;
    InterlocuteurEnregistreur& operator=(const InterlocuteurEnregistreur&) = delete;

    void Avertir(std::string_view message) override;
    void Informer(std::string_view message) override;

    const std::vector<Message>& Messages() const { return messages_; }

private:
    std::vector<Message> messages_;
    Temporaire<ServiceObjet<Interlocuteur>> installe_;
};

}  // namespace quorvin::test
