// Any bytes, read as a notation string and as a file with the expression
// switch on (formulas between "<<" and ">>"), give a value or a clear error.
// A value read is written; what is written reads back, every formula in it
// as the same formula (MemeFormule: the same node, or for the worksheet
// nodes that are never shared, an equal one), and writes again as the same
// bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Alos.h"
#include "core/Base.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "expressions/FormulesNotation.h"
#include "fuzz/MoteurFuzz.h"

namespace {

using namespace quorvin;

std::string Ecrire(const Alo* valeur, std::string_view quoi) {
    try {
        return TexteFichierNotation(nullptr, valeur);
    } catch (const erreur_gene& e) {
        Echouer(quoi, e.Message());
    }
}

Alo* Relire(const std::string& ecrit) {
    try {
        return Premier(LireContenu(ecrit, "aller-retour", false));
    } catch (const erreur_gene& e) {
        Echouer("le texte ecrit ne se relit pas : " + ecrit, e.Message());
    }
}

void AllerRetour(const Alo* valeur) {
    std::string ecrit;
    try {
        ecrit = TexteFichierNotation(nullptr, valeur);
    } catch (const erreur_gene&) {
        return;  // refused before anything is written
    }
    const Alo* relue = Relire(ecrit);
    const std::vector<Alo*> avant = FormulesEcrites(valeur);
    const std::vector<Alo*> apres = FormulesEcrites(relue);
    if (avant.size() != apres.size()) Echouer("formules perdues", ecrit);
    for (std::size_t i = 0; i < avant.size(); ++i)
        if (!MemeFormule(apres[i], avant[i])) Echouer("formule relue autrement", ecrit);
    const std::string reecrit = Ecrire(relue, "la valeur relue ne s'ecrit pas");
    if (Ecrire(Relire(reecrit), "la valeur relue deux fois ne s'ecrit pas") != reecrit) Echouer(ecrit, reecrit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MoteurPret();
    Temporaire formules(lectureExpressions, true);
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    try {
        AllerRetour(LireTexte(octets));
    } catch (const erreur_gene&) {
    }
    try {
        AllerRetour(LireContenu(octets, "fuzz", false));
    } catch (const erreur_gene&) {
    }
    LibererTout(kZrefDurable);
    return 0;
}
