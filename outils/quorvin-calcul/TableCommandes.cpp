/*
 * Holds the fixed table of the calculator's commands and the helpers their handlers share. Each
 * entry gives a command's name, its argument pattern, its argument counts, its help text and its
 * handler. TableCommandes hands the table out in its declared order, and TrouverCommande looks a
 * name up in it. LireArgumentExpression and TexteExpression read and print expressions in the form
 * that the context's echange flag selects.
 */
#include <array>

#include "core/Base.h"
#include "core/Temporaire.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "outils/quorvin-calcul/CommandesCalcul.h"

namespace quorvin {

namespace {

// The order here is the order TableCommandes lists the commands in; each name must differ, since
// TrouverCommande stops at the first match.
constexpr std::array kCommandes = {
    CommandeCalcul{"valeur", "EXPR", {1},
                   "the approximate value, the integer value and the exact decompositions DecompQ (p/q) and "
                   "DecompQRac (a + b*rac(alpha))",
                   CommandeValeur},
    CommandeCalcul{"normale", "EXPR", {1},
                   "the exact normal fraction, the approximate one, the formal degrees of numerator and "
                   "denominator and the coefficient type",
                   CommandeNormale},
    CommandeCalcul{"taper", "EXPR COMMAND...", {2, true},
                   "edits EXPR (typed form, \"|\" for the cursor, empty for the empty slot) by the commands in "
                   "order: texte:T, effacer, suppr, droite, gauche, tab, tabg, debut, fin, haut, bas, "
                   "selection:P, curseur:P, coller:E, autrement; after each, the plain linear form and the "
                   "grouped form with \"|\" at the cursor, or the message of a refused command (the state "
                   "kept)",
                   CommandeTaper},
    CommandeCalcul{"resoudre", "REL", {1},
                   "the solution set of a relation of one variable (\"]-inf;0] U {1}\", \"{}\" for none), or the "
                   "reduced form of a system of linear equations and its number of free variables (\"faux\" when "
                   "it has no solution)",
                   CommandeResoudre},
    CommandeCalcul{"statut", "EXPR", {1},
                   "the status of the expression's node (BienForme, hors_domaine, inacheve, indefini), its own "
                   "fault, the numbers of its arguments in error and undefined, its value type, its variables and "
                   "its exponent range",
                   CommandeStatut},
    CommandeCalcul{"equiv", "MODE E1 E2 [--type TYPE]", {3, true},
                   "compares E1 with E2 in a comparison mode (idem, =AC01, Equiv, idem-subst, =AC01-subst, "
                   "Equiv-subst) for a problem type: \"oui\" or \"non\" (exit status 0 or 1), then the reason "
                   "when there is one",
                   CommandeEquiv},
    CommandeCalcul{"etape", "E1 E2 [--type TYPE]", {2, true},
                   "the step check of E2 after E1 for a problem type: 0 equivalentes, 1 indecidable (a step not "
                   "well formed for the type, with its diagnostic), 2 non_equivalentes, 3 non_verifiee",
                   CommandeEtape},
    CommandeCalcul{"type", "TYPE EXPR [--profil general|strict]", {2, true},
                   "whether the engine can judge a problem of TYPE (TpbCalculer, TpbDevelopper, TpbFactoriser, "
                   "TpbResoudre, TpbProuver, or the verb alone: resoudre) on EXPR, in the editor's general profile "
                   "or the strict one: \"accepte\", or the diagnostic text in the installation's language",
                   CommandeType},
};

}  // namespace

std::span<const CommandeCalcul> TableCommandes() { return kCommandes; }

// Linear search by exact, case-sensitive name; answers nullptr for an unknown name, and a found
// pointer stays valid for the whole run because the table has static storage.
const CommandeCalcul* TrouverCommande(std::string_view nom) {
    for (const CommandeCalcul& c : kCommandes)
        if (c.nom == nom) return &c;
    return nullptr;
}

// A field with an empty name prints as its value alone; a field named degre with value 3 gives
// "degre: 3".
std::string TexteChamp(const ChampResultat& champ) {
    return champ.nom.empty() ? champ.valeur : champ.nom + ": " + champ.valeur;
}

Alo* LireArgumentExpression(const ContexteCommande& contexte, const std::string& texte) {
    return LireExp(texte, contexte.echange);
}

std::string TexteExpression(const ContexteCommande& contexte, Alo* e) {
    // Prints with impressionEchange taken from the context, for the life of mode.
    Temporaire mode(impressionEchange, contexte.echange);
    std::string texte = ExpToStr(e);
    // The interchange form comes between "<<" and ">>", which the reader
    // does not take back.
    if (contexte.echange && texte.size() >= 4 && texte.starts_with("<<") && texte.ends_with(">>"))
        texte = texte.substr(2, texte.size() - 4);
    return texte;
}

}  // namespace quorvin
