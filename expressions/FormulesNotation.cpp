#include "expressions/FormulesNotation.h"

#include <string_view>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Temporaire.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"

namespace quorvin {

namespace {

constexpr std::size_t kLongueurMontree = 60;

[[noreturn]] void Refuser(const std::string& raison, std::string_view formule) {
    const bool coupee = formule.size() > kLongueurMontree;
    LeverErreur(std::string("impossible d'écrire la formule, "_cp) + raison + " : " +
                std::string(formule.substr(0, kLongueurMontree)) + (coupee ? "..." : ""));
}

// `ecrit` is "<<" formula ">>", printed from e.
void VerifierRelisible(Alo* e, const std::string& ecrit) {
    const std::string_view formule = std::string_view(ecrit).substr(2, ecrit.size() - 4);
    for (char c : formule)
        if (static_cast<unsigned char>(c) < 32)
            Refuser(std::string("elle contient le caractère de code "_cp) + std::to_string(static_cast<int>(c)), formule);
    if (formule.find(">>") != std::string_view::npos || formule.ends_with('>'))
        Refuser(std::string("elle contient >> et se terminerait trop tôt"_cp), formule);
    Alo* relue = nullptr;
    try {
        relue = LireExp(formule, true);
    } catch (const erreur_gene& erreur) {
        Refuser("elle ne se relit pas (" + erreur.Message() + ")", formule);
    }
    if (relue != e && ExpToStrGroupe(relue) != ecrit) Refuser("elle se relirait autrement", formule);
}

}  // namespace

void ImprimerPourNotation(Alo* e, bool echange, std::string& texte) {
    Temporaire mode(impressionEchange, echange);
    const std::string ecrit = ExpToStrGroupe(e);
    if (echange) VerifierRelisible(e, ecrit);
    texte += ecrit;
}

Alo* LireExpNotation(const std::string& texte) { return LireExp(texte, true); }

}  // namespace quorvin
