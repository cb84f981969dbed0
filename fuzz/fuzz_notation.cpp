// Any bytes, read as a file and as a string, must give a value or a clear
// error. A value read that holds no formula is written, read back and
// written again: the two writings must be the same bytes (or the writer
// refuses the value).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Alos.h"
#include "core/Base.h"
#include "core/EcritureNotation.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "fuzz/MoteurFuzz.h"

namespace {

using namespace quorvin;

// The fixed form of a negative decimal that rounds to zero, "-0.000000000",
// reads back as zero, written without its sign: one character less, so the
// lines may be cut elsewhere. Compared without that sign and the line ends.
std::string SansZeroNegatif(std::string_view texte) {
    constexpr std::string_view kZeroNegatif = "-0.000000000";
    std::string r;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte.substr(i, 2) == "\r\n") ++i;
        else if (texte.substr(i, kZeroNegatif.size()) != kZeroNegatif) r += texte[i];
    }
    return r;
}

void AllerRetour(const Alo* valeur) {
    // A formula (the error value of an out-of-range whole number is one) is
    // written between "<<" and ">>" and reads back, with the reading switch
    // off, as its text: formulas are fuzz_notation_expressions' part.
    if (!FormulesEcrites(valeur).empty()) return;
    std::string ecrit;
    try {
        ecrit = TexteFichierNotation(nullptr, valeur);
    } catch (const erreur_gene&) {
        return;  // a value the notation cannot write back, refused
    }
    std::string reecrit;
    try {
        reecrit = TexteFichierNotation(nullptr, Premier(LireContenu(ecrit, "aller-retour", false)));
    } catch (const erreur_gene& e) {
        Echouer("le texte ecrit ne se relit pas", e.Message());
    }
    if (ecrit != reecrit && SansZeroNegatif(ecrit) != SansZeroNegatif(reecrit)) Echouer(ecrit, reecrit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MoteurPret();
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    try {
        AllerRetour(LireContenu(octets, "fuzz", false));
    } catch (const erreur_gene&) {
    }
    try {
        AllerRetour(LireTexte(octets));
    } catch (const erreur_gene&) {
    }
    LibererTout(kZrefDurable);
    return 0;
}
