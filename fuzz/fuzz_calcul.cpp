// Any bytes, given as typed text to every command of quorvin-calcul, in the
// typed and the interchange forms, give a result or the reader's error,
// erreur_gene: never a crash, an exception of another kind or a hang. A
// tab splits the bytes into the arguments of commands that take several
// (for taper: the formula, then the edit commands; for type: the problem
// type, the formula, then the profile option); a command comparing in a
// mode (equiv) runs in each mode, the bytes giving the rest.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Alos.h"
#include "core/Base.h"
#include "core/Memoire.h"
#include "fuzz/MoteurFuzz.h"
#include "outils/quorvin-calcul/CommandesCalcul.h"

namespace {

using namespace quorvin;

// The pieces between tabs: as many as the command takes, or every piece
// (and empty ones up to its minimum) for a command taking at least some.
std::vector<std::string> Arguments(std::string_view octets, NombreArguments nombre) {
    std::vector<std::string> arguments;
    for (int i = 0; i < nombre.minimum || (nombre.auMoins && !octets.empty()); ++i) {
        const std::size_t tab = octets.find('\t');
        arguments.emplace_back(octets.substr(0, tab));
        octets.remove_prefix(tab == std::string_view::npos ? octets.size() : tab + 1);
    }
    return arguments;
}

constexpr std::string_view kModes[] = {"idem", "=AC01", "Equiv", "idem-subst", "=AC01-subst", "Equiv-subst"};

void Executer(const CommandeCalcul& commande, const std::vector<std::string>& arguments) {
    for (bool echange : {false, true}) {
        try {
            commande.executer({echange}, arguments);
        } catch (const erreur_gene&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MoteurPret();
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    for (const CommandeCalcul& commande : TableCommandes()) {
        if (!commande.arguments.starts_with("MODE")) {
            Executer(commande, Arguments(octets, commande.nombreArguments));
            continue;
        }
        NombreArguments reste = commande.nombreArguments;
        --reste.minimum;
        for (std::string_view mode : kModes) {
            std::vector<std::string> arguments = Arguments(octets, reste);
            arguments.insert(arguments.begin(), std::string(mode));
            Executer(commande, arguments);
        }
    }
    LibererTout(kZrefDurable);
    return 0;
}
