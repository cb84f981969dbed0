/*
 * Parses one command text and runs the editing operation it names on an EtatEdition, which holds
 * the expression together with a cursor or a selection, then settles the result. Executer splits
 * the command at its first colon and dispatches on the name. The helpers read positions and
 * formulas from the argument and raise erreur_gene through LeverErreur when these do not fit the
 * expression. The initial state and every command result go through Installer, so a command may
 * return only a selection and still end with a cursor. TexteEtat prints a state back in the form
 * the tests compare.
 */
#include "edition/CommandesEdition.h"

#include <optional>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/Deplacements.h"
#include "edition/DeplacementsVerticaux.h"
#include "edition/Effacement.h"
#include "edition/Frappe.h"
#include "edition/Insertion.h"
#include "edition/NiveauxCurseur.h"
#include "edition/Positions.h"
#include "edition/Remplacement.h"
#include "edition/TexteEdition.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"

namespace quorvin {

namespace {

// As the editor installs a result: with no cursor, the right end of the
// selection; the cursor at the lowest name of its gap.
EtatEdition Installer(EtatEdition etat) {
    // The order matters here. A state left with only a selection first gets its cursor at the
    // right end of that selection, and that cursor then goes through DescendreCurseur like any
    // other. The selection is kept next to the new cursor.
    if (etat.curseur == sym::rien && etat.selection != sym::rien)
        etat.curseur = PositionDeBoutDeSelection(etat.expression, etat.selection, sym::droite);
    if (etat.curseur != sym::rien) etat.curseur = DescendreCurseur(etat.curseur, etat.expression);
    return etat;
}

Alo* PositionLue(std::string_view texte) {
    Alo* position = LireTexte(texte);
    return position;
}

EtatEdition Selectionner(const EtatEdition& etat, std::string_view texte) {
    // The position read is adjusted by CurseurPasMoinsSeul, then by CorrigerSelection, against the
    // expression. The result must be a list, or empty for the whole formula, that SousExpression
    // can follow; otherwise the command fails and quotes the text as given. The cursor is cleared
    // here and set again by Installer.
    Alo* selection = CorrigerSelection(CurseurPasMoinsSeul(PositionLue(texte), etat.expression), etat.expression);
    if (!EstListeOuVide(selection) || SousExpression(selection, etat.expression) == Echec())
        LeverErreur(std::string("sélection incorrecte : "_cp) + std::string(texte));
    return {etat.expression, sym::rien, selection};
}

EtatEdition Placer(const EtatEdition& etat, std::string_view texte) {
    Alo* curseur = PositionLue(texte);
    const Chemin c = Decouper(curseur);
    // A position ending right after operateur is accepted without VerifierCurseur only when the
    // node it names is a negation, that is a cursor on a minus sign. Every other position must
    // pass VerifierCurseur. The selection is dropped.
    if (c.fin != sym::operateur || c.suite != nullptr || !EstNegation(NoeudEn(etat.expression, c.indices)))
        VerifierCurseur(etat.expression, curseur);
    return {etat.expression, curseur, sym::rien};
}

EtatEdition Coller(const EtatEdition& etat, std::string_view texte) {
    Alo* colle = LireExp(texte, false);
    // In a number, the text pasted is typed there, the selection deleted first.
    Alo* place = etat.selection != sym::rien ? etat.selection : etat.curseur;
    // Inside a number the pasted formula is printed back in grouped form and typed as text. Any
    // selection there is first deleted as a BackSpace with the structure information, and the
    // selection field is cleared so InsererTexte works at the resulting cursor.
    if (DansUnNombre(place, etat.expression)) {
        EtatEdition ici = etat;
        if (etat.selection != sym::rien) ici = Effacer(etat, sym::structure, "BackSpace");
        ici.selection = sym::rien;
        return InsererTexte(ici, ExpToStrGroupe(colle));
    }
    // Over a selection the pasted formula replaces it, and the returned position becomes the new
    // selection; at a cursor the insertion reports its own selection. Either way the cursor is
    // rien here, and Installer puts it at the right end of that selection.
    if (etat.selection != sym::rien) {
        const ExpressionEtPosition r = remplacer(etat.expression, etat.selection, colle, false);
        return {r.expression, sym::rien, r.position};
    }
    VerifierCurseur(etat.expression, etat.curseur);
    const Insertion r = InsererAuCurseur(etat.expression, etat.curseur, colle);
    return {r.expression, sym::rien, r.selection};
}

EtatEdition Autrement(const EtatEdition& etat) {
    // Only the selection is passed; an empty result means there is no paste to change, and the
    // command fails.
    const std::optional<Insertion> r = changerCollage(etat.expression, etat.selection);
    if (!r) LeverErreur(std::string("changerCollage, pas de collage à changer"_cp));
    return {r->expression, sym::rien, r->selection};
}

// The information symbol after "effacer:" or "suppr:": `structure` by
// default, `texte` (Alt held) or `Fort` (Ctrl held).
Alo* InfoEffacement(std::string_view commande, std::string_view suite) {
    // An empty suffix, from a plain effacer or suppr, gives structure, as does structure itself;
    // any other word raises with the whole command.
    if (suite.empty() || suite == "structure") return sym::structure;
    if (suite == "texte") return sym::texte;
    if (suite == "Fort") return sym::Fort;
    LeverErreur("commande inconnue : " + std::string(commande));
}

EtatEdition Executer(const EtatEdition& etat, std::string_view commande) {
    // The split is at the first colon only, so the argument may hold colons: coller:a:b gives the
    // name coller and the argument a:b. Without a colon the whole text is the name and the
    // argument is empty.
    const std::size_t deuxPoints = commande.find(':');
    const std::string_view nom = commande.substr(0, deuxPoints);
    const std::string_view argument = deuxPoints == std::string_view::npos ? "" : commande.substr(deuxPoints + 1);
    if (nom == "texte") return InsererTexte(etat, argument);
    // BackSpace and delete give Effacer its direction; both use the same information symbol.
    if (nom == "effacer") return Effacer(etat, InfoEffacement(commande, argument), "BackSpace");
    if (nom == "suppr") return Effacer(etat, InfoEffacement(commande, argument), "delete");
    if (nom == "droite") return curseurAdroite(etat);
    if (nom == "gauche") return curseurAGauche(etat);
    if (nom == "tab") return tabdroite(etat);
    if (nom == "tabg") return tabGauche(etat);
    if (nom == "debut") return CurseurAuDebut(etat);
    if (nom == "fin") return CurseurALaFin(etat);
    if (nom == "haut") return DeplacerVerticalement(etat, sym::haut);
    if (nom == "bas") return DeplacerVerticalement(etat, sym::bas);
    if (nom == "selection") return Selectionner(etat, argument);
    if (nom == "curseur") return Placer(etat, argument);
    if (nom == "coller") return Coller(etat, argument);
    if (nom == "autrement") return Autrement(etat);
    // Names are matched exactly; a name that matches none raises with the full command.
    LeverErreur("commande inconnue : " + std::string(commande));
}

}  // namespace

EtatEdition EtatInitial(std::string_view texte) {
    const ExpAvecCurseur lue = LireExpAvecCurseur(texte);
    Alo* curseur = lue.position;
    // When the text marks no cursor, the cursor goes to the root: inside the formula if it is only
    // the empty slot, giving (dedans), and behind it otherwise, giving (derriere).
    if (curseur == sym::rien) curseur = EstPlaceholder(lue.expression) ? Liste1(sym::dedans) : Liste1(sym::derriere);
    return Installer({lue.expression, curseur, sym::rien});
}

EtatEdition AppliquerCommande(const EtatEdition& etat, std::string_view commande) {
    // Each command's result is settled the same way as the initial state, so any cursor handed
    // back sits at the lowest name of its gap.
    return Installer(Executer(etat, commande));
}

std::string TexteEtat(const EtatEdition& etat) {
    std::string texte = ExpToStr(etat.expression);
    texte += '\t';
    // The cursor is moved before the sign of a minus first, so a cursor on the sign prints its "|"
    // before the minus; with no cursor, the second field is just the grouped form.
    texte += etat.curseur != sym::rien ? ExpToStrPlus1(etat.expression, CurseurDevantLeSigne(etat.curseur), "|", true)
                                       : ExpToStrGroupe(etat.expression);
    if (etat.selection != sym::rien) texte += std::string("\tsélection "_cp) + Texte(etat.selection);
    return texte;
}

}  // namespace quorvin
