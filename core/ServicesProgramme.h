// What the engine asks of the program that runs it: filled by the program's
// start-up sequence, or by a tool or a test for a run without windows. The
// table and its conventions are described in core/Services.h.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "core/Base.h"
#include "core/Services.h"

namespace quorvin {

struct ServicesProgramme {
    // Who the engine shows its messages to; without windows, the standard
    // error.
    ServiceObjet<Interlocuteur> interlocuteur{"ServicesProgramme.interlocuteur", &interlocuteurErreurStandard};
    // The language text of a key. No default: every run says where its texts
    // come from (TexteCle for a run without a language file).
    Service<std::string(std::string_view cle)> texteLangue{"ServicesProgramme.texteLangue"};
    // The fatal stop, after the message of a fatal error; it must not
    // return. Without windows, the process exits at once.
    Service<void()> arret{"ServicesProgramme.arret", ArretImmediat};
    // Where trace lines go; without a trace window, nowhere.
    ServiceObjet<SortieTrace> sortieTrace{"ServicesProgramme.sortieTrace", &sansTrace};

    auto Tous() const { return std::tie(interlocuteur, texteLangue, arret, sortieTrace); }
};

constinit inline ServicesProgramme servicesProgramme;

}  // namespace quorvin
