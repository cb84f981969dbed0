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

class Alo;

inline Alo* SansReglage(Alo*) { return nullptr; }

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

    // The value of a setting of the program (a property of the settings
    // object that the preferences fill, `verification` for instance), null
    // when it has none. Until the preferences are applied, no setting has a
    // value and each reader takes its own default.
    Service<Alo*(Alo* nom)> reglage{"ServicesProgramme.reglage", SansReglage};

    auto Tous() const { return std::tie(interlocuteur, texteLangue, arret, sortieTrace, reglage); }
};

constinit inline ServicesProgramme servicesProgramme;

}  // namespace quorvin
