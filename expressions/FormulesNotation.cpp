/*
 * Writes a formula into a notation text and, in interchange mode, checks that the text would read
 * back as the same formula before appending it. ImprimerPourNotation prints the grouped form with
 * impressionEchange set to `echange`. VerifierRelisible then strips the "<<" and ">>" and rejects
 * control characters and early closings. It rereads the formula with the linear reader in
 * interchange mode and compares the result with MemeFormule. Any failure goes through Refuser,
 * which raises the error with at most 60 characters of the formula.
 */
#include "expressions/FormulesNotation.h"

#include <string_view>
#include <utility>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Temporaire.h"
#include "expressions/Exps.h"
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
    // This skips the two characters of "<<" and the two of ">>". The enclosing marks are there
    // because the caller prints with impressionEchange on.
    const std::string_view formule = std::string_view(ecrit).substr(2, ecrit.size() - 4);
    for (char c : formule)
        if (static_cast<unsigned char>(c) < 32)
            Refuser(std::string("elle contient le caractère de code "_cp) + std::to_string(static_cast<int>(c)), formule);
    // A formula ending in '>' would merge with the closing ">>" into ">>>", and the first two of
    // those would end it one character early.
    if (formule.find(">>") != std::string_view::npos || formule.ends_with('>'))
        Refuser(std::string("elle contient >> et se terminerait trop tôt"_cp), formule);
    Alo* relue = nullptr;
    try {
        relue = LireExp(formule, true);
    } catch (const erreur_gene& erreur) {
        Refuser("elle ne se relit pas (" + erreur.Message() + ")", formule);
    }
    if (!MemeFormule(relue, e)) Refuser("elle se relirait autrement", formule);
}

}  // namespace

bool MemeFormule(Alo* relue, Alo* ecrite) {
    std::vector<std::pair<Alo*, Alo*>> pile{{relue, ecrite}};
    while (!pile.empty()) {
        const auto [a, b] = pile.back();
        pile.pop_back();
        if (a == b) continue;
        // Shared nodes equal in every part are one node: two distinct ones
        // can only differ by nodes that are never shared, below them.
        const ExpNonEnt* na = CommeExp(a);
        const ExpNonEnt* nb = CommeExp(b);
        // Two distinct atom nodes always count as different formulas.
        if (na == nullptr || nb == nullptr || na->Classe() != nb->Classe() || na->Classe() == ClasseExp::zeroaire ||
            na->FOperateur != nb->FOperateur || !EgalStrict(na->FOperInfos, nb->FOperInfos))
            return false;
        const liste* la = EnListe(na->FArguments, "MemeFormule");
        const liste* lb = EnListe(nb->FArguments, "MemeFormule");
        // Arguments are paired in order and pushed. When one list is longer, its pointer stays
        // non-null and the check below fails.
        for (; la != nullptr && lb != nullptr; la = la->reste, lb = lb->reste) pile.emplace_back(la->premier, lb->premier);
        if (la != nullptr || lb != nullptr) return false;
    }
    return true;
}

void ImprimerPourNotation(Alo* e, bool echange, std::string& texte) {
    Temporaire mode(impressionEchange, echange);
    const std::string ecrit = ExpToStrGroupe(e);
    if (echange) VerifierRelisible(e, ecrit);
    texte += ecrit;
}

Alo* LireExpNotation(const std::string& texte) { return LireExp(texte, true); }

}  // namespace quorvin
