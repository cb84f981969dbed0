// statut EXPR: what a node learnt about itself when it was created.
#include "core/Alos.h"
#include "core/Listes.h"
#include "expressions/ExpoMinMax.h"
#include "expressions/Exps.h"
#include "expressions/StatutNoeud.h"
#include "outils/quorvin-calcul/CommandesCalcul.h"

namespace quorvin {

namespace {

// "()" for none.
std::string TexteListe(Alo* l) { return l == nullptr ? "()" : Texte(l); }

// Only an expression has variables; each is printed in the context's form, space separated, e.g.
// "(x y)".
std::string TexteVariables(const ContexteCommande& contexte, Alo* e) {
    if (!EstExpression(e)) return "()";
    std::string texte;
    for (Alo* v = e->Variables(); EstListe(v); v = Reste(v)) texte += (texte.empty() ? "" : " ") + TexteExpression(contexte, Premier(v));
    return "(" + texte + ")";
}

}  // namespace

ResultatCommande CommandeStatut(const ContexteCommande& contexte, std::span<const std::string> arguments) {
    Alo* e = LireArgumentExpression(contexte, arguments[0]);
    const Exposants exposants = ExposantsDe(e);
    // For a node that is not an expression the value type is written as "entier"; the exponents
    // are written as "min max".
    return {{"statut", Texte(StatutDe(e))},
            {"ExpErrEnSoi", Texte(FauteEnSoiDe(e))},
            {"ListeNumArgErr", TexteListe(ArgumentsEnErreurDe(e))},
            {"ListeNumArgIndef", TexteListe(ArgumentsIndefinisDe(e))},
            {"TypeValeur", EstExpression(e) ? Texte(e->TypeValeur()) : "entier"},
            {"Variables", TexteVariables(contexte, e)},
            {"Exposants", std::to_string(exposants.min) + " " + std::to_string(exposants.max)}};
}

}  // namespace quorvin
