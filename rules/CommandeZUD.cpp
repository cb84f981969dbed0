/*
 * Evaluates one typed line and writes what it gives in the reasoning window. EvaluerLigne cleans
 * the text with TexteDeCommande, then reads it with formulas read as expressions, and hands the
 * value to Evaluer. Evaluer writes one line or nothing. TexteAffiche prints values under the
 * window's settings from Affichage().
 */
#include "rules/CommandeZUD.h"

#include "core/Alos.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/TexteUtil.h"
#include "core/atomes.h"
#include "rules/FenetreZUD.h"

namespace quorvin {

namespace {

// The text of a value as the window prints it.
std::string TexteAffiche(const Alo* x) {
    // Count marks are a process-wide setting, so the caller's value is saved here and put back
    // after printing.
    const bool avant = marquesVisibles;
    marquesVisibles = Affichage().references;
    std::string texte;
    AjouterTexte(x, Affichage().guillemets ? 1 : 0, texte);
    marquesVisibles = avant;
    return texte;
}

bool EstMethode(Alo* f) { return GetPropHerite(f, sym::TypeFonctionnement) == sym::Methode; }

void Evaluer(Alo* x) {
    // An atom that is not a list writes nothing when it is a symbol, an expression or a decimal;
    // any other atom gets a message.
    if (x != nullptr && !EstListe(x)) {
        if (EstSymbole(x) || EstExpression(x) || x->genre() == Genre::decimal) return;
        EcrireZUD(TexteAffiche(x) + " n'est ni un symbole, ni une expression, ni une liste");
        return;
    }
    const std::string texte = TexteAffiche(x);
    Alo* f = Premier(x);
    if (!EstSymbole(f)) {
        EcrireZUD(texte + " : " + TexteAffiche(f) + " n'est pas un symbole");
        return;
    }
    // These two heads are accepted silently and write nothing.
    if (f == sym::diagnostiquer || f == sym::diag) return;
    if (FonctionPredefinie fonction = FonctionDe(f)) {
        // The builtin receives the arguments as they were read, unevaluated: "(f (g 1))" passes
        // the list "((g 1))".
        EcrireZUD(texte + " = " + TexteAffiche(fonction(Reste(x))));
        return;
    }
    if (EstMethode(f)) {
        EcrireZUD(texte + " : " + TexteAffiche(f) +
                  std::string(" est une méthode ; l'interpréteur des règles, qui les exécute, est absent"_cp));
        return;
    }
    EcrireZUD(texte + " : " + TexteAffiche(f) + std::string(" n'est ni une fonction ni une méthode"_cp));
}

}  // namespace

AffichageZUD& Affichage() {
    static AffichageZUD affichage;
    return affichage;
}

std::string TexteDeCommande(std::string_view texte) {
    std::string commande(texte);
    for (char& c : commande)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return std::string(Rogner(commande));
}

void EvaluerLigne(std::string_view texte) {
    const std::string commande = TexteDeCommande(texte);
    if (commande.empty()) {
        EcrireZUD("");
        return;
    }
    // Formulas between "<<" and ">>" read as expressions only while this guard lives; the previous
    // reading mode comes back on every exit.
    Temporaire formules(lectureExpressions, true);
    try {
        Evaluer(LireTexte(commande));
    } catch (const erreur_gene&) {
        // The command line shows no error.
    }
}

}  // namespace quorvin
