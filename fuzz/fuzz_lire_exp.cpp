// Any bytes, read as a formula (ordinary and interchange texts, with its
// cursor) and as a prefix list form, give an expression or the reader's
// error, erreur_gene. What is read prints in a form that reads back as the
// same node (an equal one for the worksheet nodes, never shared): the grouped
// form in both texts, the text with its cursor, the list form.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Alos.h"
#include "core/Base.h"
#include "core/Memoire.h"
#include "core/Temporaire.h"
#include "expressions/FormulesNotation.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "fuzz/MoteurFuzz.h"

namespace {

using namespace quorvin;

Alo* Relire(const std::string& texte, bool echange) {
    try {
        return LireExp(texte, echange);
    } catch (const erreur_gene& e) {
        Echouer("le texte imprime ne se relit pas : " + texte, e.Message());
    }
}

void FormeGroupee(std::string_view octets, bool echange) {
    Alo* e = nullptr;
    try {
        e = LireExp(octets, echange);
    } catch (const erreur_gene&) {
        return;
    }
    Temporaire mode(impressionEchange, echange);
    std::string texte = ExpToStrGroupe(e);
    if (echange) texte = texte.substr(2, texte.size() - 4);
    if (!MemeFormule(Relire(texte, echange), e)) Echouer("relu autrement", texte);
}

// The text printed with the cursor reads back as the same node with a
// position that prints the same, unless the cursor took the place of a
// placeholder (typing there replaces it) and the reader does not supply it
// again.
void AvecCurseur(std::string_view octets) {
    ExpAvecCurseur lue{nullptr, nullptr};
    try {
        lue = LireExpAvecCurseur(octets);
    } catch (const erreur_gene&) {
        return;
    }
    const std::string texte = ExpToStrPlus1(lue.expression, lue.position, "|", true);
    ExpAvecCurseur relue{nullptr, nullptr};
    try {
        relue = LireExpAvecCurseur(texte);
    } catch (const erreur_gene& e) {
        Echouer("le texte avec curseur ne se relit pas : " + texte, e.Message());
    }
    if (relue.expression != lue.expression) {
        std::string sansCurseur = texte;
        const std::size_t curseur = sansCurseur.find('|');
        if (curseur != std::string::npos) sansCurseur.erase(curseur, 1);
        if (sansCurseur == ExpToStrGroupe(lue.expression)) Echouer("relu autrement avec le curseur", texte);
        return;
    }
    if (ExpToStrPlus1(relue.expression, relue.position, "|", true) != texte) Echouer("curseur deplace", texte);
}

void FormeListe(std::string_view octets) {
    Alo* e = LireFormeListe(octets);
    if (e == nullptr) return;
    const std::string texte = ExpToStrListe(e);
    if (LireFormeListe(texte) != e) Echouer("forme liste relue autrement", texte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MoteurPret();
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    FormeGroupee(octets, false);
    FormeGroupee(octets, true);
    AvecCurseur(octets);
    FormeListe(octets);
    LibererTout(kZrefDurable);
    return 0;
}
