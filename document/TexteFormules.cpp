/*
 * Converts between an edit field's text and a text with formulas. Reading trims the text, then
 * repeatedly cuts off a leading string followed by either a formula or a line break, whichever
 * comes first, until no mark or line end is left. Writing joins the pieces back, each formula
 * between the same marks and each `KTV_CR` as the line end.
 */
#include "document/TexteFormules.h"

#include "reglages/Textes.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "core/TexteUtil.h"
#include "expressions/LecteurExp.h"

namespace quorvin {

namespace {

constexpr std::string_view kDebutFormule = "<<";
constexpr std::string_view kFinFormule = ">>";

// A formula that raises or reads as null is replaced by the red error text, so one bad formula
// does not lose the rest of the field.
Alo* FormuleLue(std::string_view texte) {
    try {
        if (Alo* formule = LireExp(texte, false)) return formule;
    } catch (const erreur_gene&) {
    }
    return Chaine(TexteFormuleIllisible());
}

[[noreturn]] void CasNonTraite() { LeverErreur(std::string("TransformeTexte, cas non traité"_cp)); }

// Integers count as formulas, as well as expressions, so a bare number is written back between
// marks.
bool EstFormule(const Alo* x) {
    return x != nullptr && (x->genre() == Genre::expression || x->genre() == Genre::entier);
}

}  // namespace

std::string TexteFormuleIllisible() { return "ktv:clRed #" + TexteDeCle("Erreur") + "# ktv:clBlack"; }

Alo* TexteAvecFormules(std::string_view champ) {
    try {
        std::string_view reste = Rogner(champ);
        ConstructeurListe texte;
        while (!reste.empty()) {
            const std::size_t debut = reste.find(kDebutFormule);
            // The end mark is searched for only after the start mark. For "a<<x>>b", `debut` is 1
            // and `fin` is 4; the formula is "x" and "b" remains.
            const std::size_t fin =
                debut == std::string_view::npos ? debut : reste.find(kFinFormule, debut + kDebutFormule.size());
            const std::size_t saut = reste.find(kFinDeLigne);
            // A formula comes first unless a line end comes before its start, and a line end
            // inside the pair does not stop it. For "a" CR LF "b<<x>>", the line end at 1 precedes
            // the start at 3, so "a" and `KTV_CR` come first. An unclosed "<<" stays plain text.
            if (fin != std::string_view::npos && (saut == std::string_view::npos || saut > debut)) {
                texte.Ajouter(Chaine(reste.substr(0, debut)));
                const std::size_t apresDebut = debut + kDebutFormule.size();
                texte.Ajouter(FormuleLue(reste.substr(apresDebut, fin - apresDebut)));
                reste.remove_prefix(fin + kFinFormule.size());
            } else if (saut != std::string_view::npos) {
                texte.Ajouter(Chaine(reste.substr(0, saut)));
                texte.Ajouter(sym::KTV_CR);
                reste.remove_prefix(saut + kFinDeLigne.size());
            } else {
                texte.Ajouter(Chaine(reste));
                break;
            }
        }
        return texte.Resultat();
    } catch (const erreur_gene&) {
        return nullptr;
    }
}

std::string TexteDeChamp(const Alo* valeur) {
    if (EstChaine(valeur)) return TexteAtome(valeur);
    // Null passes as the empty list and gives the empty text.
    if (!EstListeOuVide(valeur)) CasNonTraite();
    std::string texte;
    for (const liste* c = static_cast<const liste*>(valeur); c != nullptr; c = c->reste) {
        const Alo* e = c->premier;
        if (e == sym::KTV_CR) {
            texte += kFinDeLigne;
        } else if (EstChaine(e)) {
            texte += TexteAtome(e);
        } else if (EstFormule(e)) {
            texte += kDebutFormule;
            AjouterTexte(e, 0, texte);
            texte += kFinFormule;
        } else {
            CasNonTraite();
        }
    }
    return texte;
}

}  // namespace quorvin
