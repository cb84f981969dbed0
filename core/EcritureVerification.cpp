// The writer's check: values whose text would read back as another value are
// refused before anything is written.
#include <cmath>
#include <utility>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EcritureNotation.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/NotationJetons.h"
#include "core/Objets.h"
#include "core/TexteUtil.h"
#include "core/atomes.h"

namespace quorvin {

namespace {

// At most this many bytes of the refused text appear in the message, followed by "...".
constexpr std::size_t kLongueurMontree = 60;
// Below it, the fixed form of a decimal always reads back.
constexpr long double kDecimalSansRisque = 1E9L;

[[noreturn]] void Refuser(std::string_view raison, std::string_view texte) {
    std::string message("impossible d'écrire la valeur, "_cp);
    message += raison;
    message += " : ";
    message += texte.substr(0, kLongueurMontree);
    if (texte.size() > kLongueurMontree) message += "...";
    LeverErreur(std::move(message));
}

// The code of the first character below 32 of t, or -1.
int CaractereDeControle(std::string_view t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) < 32) return c;
    return -1;
}

void VerifierChaine(const chaine& c) {
    if (const int code = CaractereDeControle(c.texte); code >= 0)
        Refuser(std::string("la chaine contient le caractère de code "_cp) + std::to_string(code), c.texte);
    if (c.texte.starts_with("¤"_cp)) Refuser("la chaine commence par ¤ et se relirait comme une date"_cp, c.texte);
}

void VerifierDecimal(const decimal& d) {
    // Values below 1e9 in magnitude pass without formatting. Larger ones, and NaN, whose
    // comparison fails, are written in fixed form, which must then classify as a decimal token and
    // read back.
    if (std::fabs(d.valeur) < kDecimalSansRisque) return;
    const std::string texte = TexteDecimal(d.valeur);
    long double relu = 0;
    if (ClasserJeton(texte) != SorteJeton::decimal || !LireDecimalJeton(texte, relu))
        Refuser("nombre decimal trop grand", texte);
}

void VerifierSymbole(const symbole& s) {
    const std::string_view nom = s.nomAffiche;
    // The name must be non-empty, classify as a symbol token and not begin with that leading
    // sequence. It must also hold no ';' and no position where ArreteJeton would end the token.
    bool relisible = !nom.empty() && ClasserJeton(nom) == SorteJeton::symbole && !nom.starts_with("§~µ"_cp);
    for (std::size_t i = 0; relisible && i < nom.size(); ++i) relisible = nom[i] != ';' && !ArreteJeton(nom, i);
    if (!relisible) Refuser("ce nom ne se relirait pas comme ce symbole", nom);
}

void VerifierDate(const date& d) {
    if (d.jour < 0 || d.mois < 0 || d.annee < 0) Refuser("date avec une partie négative"_cp, Texte(&d));
}

}  // namespace

// Walks the value depth-first with an explicit stack, each list element and each property name and
// value sitting one depth below its container. Example: checking (a (b)) at depth 1 puts b at
// depth 3. pile.assign drops whatever a check ended by a refusal left behind.
void VerifierRelisible(const Alo* x, int profondeur) {
    // A reused stack: the check never calls back into itself.
    static std::vector<std::pair<const Alo*, int>> pile;
    pile.assign(1, {x, profondeur});
    while (!pile.empty()) {
        const auto [v, p] = pile.back();
        pile.pop_back();
        // Depth is tested before the null skip, so even a null element that is too deep is
        // refused.
        if (p > kProfondeurMaximale) Refuser(TexteImbricationTropProfonde(), "");
        if (v == nullptr) continue;
        switch (v->genre()) {
            case Genre::liste:
                for (const liste* c = static_cast<const liste*>(v); c != nullptr; c = c->reste)
                    pile.emplace_back(c->premier, p + 1);
                break;
            case Genre::objet:
                for (const propriete* r = static_cast<const objet*>(v)->premierePropriete; r != nullptr;
                     r = r->Suivante()) {
                    if (r->valeur == nullptr) continue;
                    pile.emplace_back(r->nom, p + 1);
                    pile.emplace_back(r->valeur, p + 1);
                }
                break;
            case Genre::chaine: VerifierChaine(static_cast<const chaine&>(*v)); break;
            case Genre::decimal: VerifierDecimal(static_cast<const decimal&>(*v)); break;
            case Genre::symbole: VerifierSymbole(static_cast<const symbole&>(*v)); break;
            case Genre::date: VerifierDate(static_cast<const date&>(*v)); break;
            default: break;
        }
    }
}

void VerifierCommentaire(std::string_view ligne) {
    const std::string_view rogne = Rogner(ligne);
    // Any control character, CR or LF included, refuses the line, so a comment cannot spill onto
    // another line. After Rogner an empty line passes, and any other line must start with ';'.
    if (CaractereDeControle(ligne) >= 0 || (!rogne.empty() && rogne.front() != ';'))
        Refuser("une ligne de commentaire doit tenir sur une ligne et commencer par ;", ligne);
}

}  // namespace quorvin
