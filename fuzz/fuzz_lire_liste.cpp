// Any bytes, opened as an exercise-list file, give a list or a message. A
// list opened is written; what is written opens again, without conversion,
// and writes again as the same bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "document/FichierListe.h"
#include "document/ListeExercices.h"
#include "document/OuvertureListe.h"
#include "core/Alos.h"
#include "core/Base.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "fuzz/MoteurFuzz.h"

namespace {

using namespace quorvin;

std::string Ecrire(const ListeOuverte& lue) {
    liste* items = static_cast<liste*>(get_prop(lue.liste, sym::Exercices));
    return TexteFichierListe(EnteteListe(SorteListe(items)), lue.liste, lue.preferences);
}

void AllerRetour(std::string_view octets) {
    const ListeOuverte lue = OuvrirContenu(octets, "fuzz");
    if (lue.issue != IssueOuverture::ouverte) {
        if (lue.message.empty()) Echouer("liste refusee sans message", std::string(octets));
        return;
    }
    std::string ecrit;
    try {
        ecrit = Ecrire(lue);
    } catch (const erreur_gene&) {
        return;  // refused before anything is written
    }
    const ListeOuverte relue = OuvrirContenu(ecrit, "relue");
    if (relue.issue != IssueOuverture::ouverte) Echouer("la liste ecrite ne se relit pas : " + ecrit, relue.message);
    if (relue.convertie) Echouer("la liste ecrite est convertie a nouveau", ecrit);
    std::string reecrit;
    try {
        reecrit = Ecrire(relue);
    } catch (const erreur_gene& e) {
        Echouer("la liste relue ne s'ecrit pas : " + ecrit, e.Message());
    }
    if (reecrit != ecrit) Echouer(ecrit, reecrit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MoteurPret();
    AllerRetour(std::string_view(reinterpret_cast<const char*>(data), size));
    LibererTout(kZrefDurable);
    return 0;
}
