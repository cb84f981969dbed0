/*
 * Turns typed text into a new edit state. Without a selection, the text is spliced into the
 * printed form of the expression at the cursor's mark, with '|' where the cursor must end up, and
 * the whole string is read back by Relire; the cursor is then moved for "et" and for written
 * exponents. With a selection, the text is either an operator of arity 0 or 1 applied to the
 * selected sub-expression, or a template read by LireExp with the selection put in one slot and
 * the cursor in another.
 */
#include "edition/Frappe.h"

#include <string>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/Marques.h"
#include "edition/NiveauxCurseur.h"
#include "edition/Positions.h"
#include "edition/Remplacement.h"
#include "edition/TexteEdition.h"
#include "expressions/Exps.h"
#include "expressions/LecteurExp.h"
#include "expressions/LexiqueOperateurs.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// In AuCurseur every "£" is turned into "?", while in ModeleRempli it names the variable that the
// selected expression replaces.
constexpr char kLivre = '\xA3';  // "£", the slot of the selection

// Each '"' toggles whether the scan is inside a string, so a character between quotes is never
// found; npos when there is no match.
std::size_t Chercher(std::string_view texte, char c) {
    bool chaine = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '"') chaine = !chaine;
        else if (!chaine && texte[i] == c) return i;
    }
    return std::string::npos;
}

// Uses the same quote rule as Chercher.
std::size_t Compter(std::string_view texte, char c) {
    std::size_t n = 0;
    bool chaine = false;
    for (char x : texte) {
        if (x == '"') chaine = !chaine;
        else if (!chaine && x == c) ++n;
    }
    return n;
}

// The operator whose typed text is the whole text, else null.
Alo* OperateurTape(std::string_view texte) {
    // The entry read from position 0 must be as long as the whole text, so an operator followed by
    // more characters gives null.
    const EntreeLexique* e = ChercherOperateurLu(texte, 0);
    return e != nullptr && e->texte.size() == texte.size() ? e->operateur : nullptr;
}

// The text typed raises a power whose exponent is written: "^" and a digit,
// the power template with a digit ("{@^[2]}"), or "²".
bool ExposantEcrit(std::string_view texte) {
    // "²" anywhere is enough. Otherwise the character after the first '^', skipping one '[', must
    // be a digit: in "{@^[2]}" the '^' is followed by '[' and then '2', which gives true, while
    // "x^y" gives false.
    const std::size_t chapeau = texte.find('^');
    if (texte.find('\xB2') != std::string::npos) return true;
    if (chapeau == std::string::npos) return false;
    std::size_t i = chapeau + 1;
    if (i < texte.size() && texte[i] == '[') ++i;
    return i < texte.size() && texte[i] >= '0' && texte[i] <= '9';
}

// The cursor at the end of a power's exponent goes after the power.
Alo* ApresLaPuissance(Alo* e, Alo* curseur) {
    // Applies only when the raised cursor stands after argument 1 of its parent. If that parent is
    // a power, the result is the position after the whole power, lowered again: for example a path
    // (0 1 derriere) inside a power at (0) becomes (0 derriere).
    const Chemin c = Decouper(RemonterCurseur(curseur, e));
    if (c.fin != sym::derriere || c.indices.empty() || c.indices.back() != 1) return curseur;
    std::vector<int32_t> versPuissance(c.indices.begin(), c.indices.end() - 1);
    if (OperateurDe(NoeudEn(e, versPuissance)) != op::puissance) return curseur;
    return DescendreCurseur(Recomposer(versPuissance, {sym::derriere}), e);
}

// The typed text of `et`, case ignored.
bool TexteDeEt(std::string_view texte) {
    // The text read for `et` is its `lu` property, and both sides are lowercased before they are
    // compared.
    Alo* lu = get_prop(op::et, sym::lu);
    return lu != nullptr && EnMinuscules(TexteAtome(lu)) == EnMinuscules(texte);
}

// "et" typed where its first condition is still empty: the cursor goes
// into that first slot rather than the second.
Alo* DansLaPremiereCondition(Alo* e, Alo* curseur) {
    // Only a cursor inside slot k > 0 of an `et` node whose slot k-1 is a placeholder is moved,
    // into slot k-1; any other cursor is returned unchanged.
    const Chemin c = Decouper(curseur);
    if (c.fin != sym::dedans || c.indices.empty() || c.indices.back() == 0) return curseur;
    std::vector<int32_t> versEt(c.indices.begin(), c.indices.end() - 1);
    Alo* conjonction = NoeudEn(e, versEt);
    const int32_t k = c.indices.back();
    if (OperateurDe(conjonction) != op::et || !EstPlaceholder(ArgumentExp(conjonction, k - 1))) return curseur;
    versEt.push_back(k - 1);
    return Recomposer(versEt, {sym::dedans});
}

// Builds the text of the whole new expression and reads it back, so the reader decides the
// structure and Relire provides the new cursor and selection.
EtatEdition AuCurseur(const EtatEdition& etat, std::string texte) {
    Alo* e = etat.expression;
    Alo* curseur = CurseurDevantLeSigne(etat.curseur);
    VerifierCurseur(e, curseur);
    // Only the part before the first ';' outside strings is typed, so a text that starts with ';'
    // is empty here and raises.
    texte = texte.substr(0, Chercher(texte, ';'));
    if (texte.empty()) LeverErreur(std::string("InsererTexte, rien à insérer"_cp));
    for (std::size_t i = Chercher(texte, kLivre); i != std::string::npos; i = Chercher(texte, kLivre)) texte[i] = '?';
    // A lone bracket is typed as "(#" or "#)", and majDesDieses is applied to the spliced text
    // before it is read.
    const bool sansPartenaire = texte == "(" || texte == ")";
    if (sansPartenaire) texte = texte == "(" ? "(#" : "#)";
    std::string tape = texte;
    // The first "?" becomes the cursor mark '|'; without one, '|' goes at the end. For example
    // "sqrt(?)" becomes "sqrt(|)" and "x" becomes "x|".
    const std::size_t vide = Chercher(tape, '?');
    if (vide != std::string::npos) tape[vide] = '|';
    else tape += '|';
    const TexteMarque imprime = TexteImprime(e, curseur);
    // The printed text is cut at its cursor mark `marque`, and the typed text goes between the two
    // halves.
    std::string s = imprime.texte.substr(0, imprime.marque) + tape + imprime.texte.substr(imprime.marque);
    if (sansPartenaire) s = majDesDieses(s);
    EtatEdition r = Relire(s);
    if (TexteDeEt(texte)) r.curseur = DansLaPremiereCondition(r.expression, r.curseur);
    if (ExposantEcrit(texte)) r.curseur = ApresLaPuissance(r.expression, r.curseur);
    return r;
}

// The template read, the cursor marked in its empty slot (or after it) and
// the selected expression in its slot "£".
Alo* ModeleRempli(std::string modele, Alo* selectionne) {
    // With two or more "?" there would be no single slot for the cursor, so such a template
    // raises.
    if (Compter(modele, '?') >= 2)
        LeverErreur(std::string("InsererTexte, modèle à deux emplacements vides sur une sélection"_cp));
    // When there is no "£", a slot for it is made: without '@' the single "?" becomes "£", so the
    // cursor goes after the template; otherwise "£" is inserted before "{@" or after "@}". For
    // example "{@^[2]}" becomes "£{@^[2]}".
    if (Chercher(modele, kLivre) == std::string::npos) {
        if (modele.find('@') == std::string::npos) {
            if (const std::size_t vide = Chercher(modele, '?'); vide != std::string::npos) modele[vide] = kLivre;
        } else if (const std::size_t gauche = modele.find("{@"); gauche != std::string::npos) {
            modele.insert(gauche, 1, kLivre);
        } else if (const std::size_t droite = modele.find("@}"); droite != std::string::npos) {
            modele.insert(droite + 2, 1, kLivre);
        }
    }
    Alo* lu = LireExp(modele, false);
    Alo* livre = PositionDansExpression(CreerVariable("\xA3"), lu);
    Alo* vide = PositionDansExpression(CreerVariable("?"), lu);
    // Without "?", the cursor goes after the whole template; otherwise "?" is replaced by a
    // placeholder holding the cursor.
    Alo* marque = vide == sym::rien ? MarquerCurseur(lu, sym::derriere)
                                    : remplace(lu, vide, PlaceholderMarque(), false, false);
    return livre == sym::rien ? marque : remplace(marque, livre, selectionne, false, false);
}

EtatEdition SurLaSelection(const EtatEdition& etat, std::string texte) {
    Alo* e = etat.expression;
    // The part after the first ';', if there is one, applies to the selection; with no ';' the
    // whole text does.
    const std::size_t pointVirgule = Chercher(texte, ';');
    if (pointVirgule != std::string::npos) texte = texte.substr(pointVirgule + 1);
    if (texte.empty()) LeverErreur(std::string("InsererTexte, rien à insérer"_cp));
    // A bracket typed over the selection, opening or closing, brackets it.
    if (texte == "(" || texte == ")") texte = "(\xA3)";
    Alo* selectionne = SousExpression(etat.selection, e);
    if (selectionne == Echec()) LeverErreur("curseur incorrect");
    // Only operators of arity 0 or 1 are applied directly; every other text is treated as a
    // template.
    if (Alo* operateur = OperateurTape(texte); operateur != nullptr && Arite(operateur) <= 1) {
        // A leaf operator replaces the selection with its `valeur` property, puts the cursor after
        // it, and clears the selection.
        if (Arite(operateur) == 0) {
            const ExpressionEtPosition r =
                remplacerAvecCurseur(e, etat.selection, MarquerCurseur(get_prop(operateur, sym::valeur), sym::derriere), false);
            return {r.expression, DescendreCurseur(r.position, r.expression), sym::rien};
        }
        // Typing "-" or "non" over a non-leaf node of that same operator removes it by keeping its
        // argument 0; otherwise the selection is wrapped in the operator.
        const bool retrait = (operateur == op::moins || operateur == op::non) && OperateurDe(selectionne) == operateur &&
                             !EstFeuille(selectionne);
        Alo* nouveau = retrait ? ArgumentExp(selectionne, 0) : CreerExp(operateur, nullptr, Liste1(selectionne));
        const ExpressionEtPosition r = remplacer(e, etat.selection, nouveau, false);
        // The new node stays selected, and the cursor goes to its right end.
        Alo* curseur = PositionDeBoutDeSelection(r.expression, r.position, sym::droite);
        return {r.expression, DescendreCurseur(curseur, r.expression), r.position};
    }
    const ExpressionEtPosition r = remplacerAvecCurseur(e, etat.selection, ModeleRempli(texte, selectionne), false);
    return {r.expression, DescendreCurseur(r.position, r.expression), sym::rien};
}

}  // namespace

// The selection being `rien` alone chooses between the two paths; the cursor is not consulted
// there.
EtatEdition InsererTexte(const EtatEdition& etat, std::string_view texte) {
    if (etat.selection != sym::rien) return SurLaSelection(etat, std::string(texte));
    return AuCurseur(etat, std::string(texte));
}

}  // namespace quorvin
