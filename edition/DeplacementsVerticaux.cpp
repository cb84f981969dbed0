/*
 * Moves the cursor up or down through fractions, systems (et) and powers by changing its path, not
 * the text. The cursor is split into its path and its kind. DeplacerVerticalement first tries to
 * enter a block at the cursor's node, then a block on the other side of the cursor within a
 * product, then to leave through the innermost enclosing block that has an argument in the wanted
 * direction. Vers builds each destination as the path with one more argument number and a kind.
 */
#include "edition/DeplacementsVerticaux.h"

#include <optional>
#include <string>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/NiveauxCurseur.h"
#include "edition/Positions.h"
#include "edition/TexteEdition.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

bool FractionOuSysteme(Alo* x) {
    Alo* o = OperateurDe(x);
    return !EstFeuille(x) && (o == op::diviser || o == op::et);
}

bool Puissance(Alo* x) { return !EstFeuille(x) && OperateurDe(x) == op::puissance; }

// Example: the path {2}, argument 0 and devant give (2 0 devant).
liste* Vers(std::vector<int32_t> chemin, int32_t argument, Alo* sorte) {
    chemin.push_back(argument);
    return Recomposer(chemin, {sorte});
}

// Into a fraction, a system or a power next to the cursor.
std::optional<Alo*> Entrer(Alo* e, const std::vector<int32_t>& chemin, Alo* sorte, bool haut) {
    // Going up enters a fraction or system at its first argument, and going down at its last. A
    // power is entered only upward from behind it, landing behind its exponent, argument 1.
    Alo* x = NoeudEn(e, chemin);
    if (FractionOuSysteme(x)) return Vers(chemin, haut ? 0 : NombreArguments(x) - 1, sorte);
    if (Puissance(x) && haut && sorte == sym::derriere) return Vers(chemin, 1, sym::derriere);
    return std::nullopt;
}

// From the argument the cursor stands in to the one above or below, at the
// innermost level that has one.
std::optional<Alo*> Sortir(Alo* e, const std::vector<int32_t>& chemin, Alo* sorte, bool haut) {
    // l counts down from the deepest level to 0. The node at the first l numbers is the parent,
    // and chemin[l] is the argument the cursor is in, so the innermost block that allows the move
    // wins.
    for (std::size_t l = chemin.size(); l-- > 0;) {
        Alo* parent = NoeudEn(e, chemin, l);
        const int32_t b = chemin[l];
        const std::vector<int32_t> versParent(chemin.begin(), chemin.begin() + static_cast<std::ptrdiff_t>(l));
        if (FractionOuSysteme(parent)) {
            // Within a fraction or system, down goes to the next argument and up to the previous
            // one, and the cursor keeps its kind.
            if (!haut && b < NombreArguments(parent) - 1) return Vers(versParent, b + 1, sorte);
            if (haut && b > 0) return Vers(versParent, b - 1, sorte);
        } else if (Puissance(parent)) {
            // Up from behind a power's base goes in front of the exponent. Down from in front of
            // the exponent goes behind the base, and down from behind the exponent goes behind the
            // power itself.
            if (haut && b == 0 && sorte == sym::derriere) return Vers(versParent, 1, sym::devant);
            if (!haut && b == 1 && sorte == sym::devant) return Vers(versParent, 0, sym::derriere);
            if (!haut && b == 1 && sorte == sym::derriere) return Recomposer(versParent, {sym::derriere});
        }
    }
    return std::nullopt;
}

}  // namespace

EtatEdition DeplacerVerticalement(const EtatEdition& etat, Alo* sens) {
    Alo* e = etat.expression;
    const bool haut = sens == sym::haut;
    // With a selection the move starts from its right end; otherwise a cursor on a minus sign
    // counts as the gap before it.
    Alo* depart = etat.selection != sym::rien ? PositionDeBoutDeSelection(e, etat.selection, sym::droite)
                                              : CurseurDevantLeSigne(etat.curseur);
    VerifierCurseur(e, depart);
    const Chemin c = Decouper(DescendreCurseur(depart, e));
    std::optional<Alo*> arrivee = Entrer(e, c.indices, c.fin, haut);
    // A cursor in front of factor b tries factor b-1 from behind, and one behind factor b tries
    // b+1 from the front. This way a block next to the cursor in a product is reached from either
    // side.
    if (!arrivee && !c.indices.empty()) {
        // Beside a factor of a product with the block on its other side.
        std::vector<int32_t> voisin = c.indices;
        Alo* produit = NoeudEn(e, c.indices, c.indices.size() - 1);
        const int32_t b = c.indices.back();
        if (OperateurDe(produit) == op::multiplier && !EstFeuille(produit)) {
            if (c.fin == sym::devant && b > 0) {
                voisin.back() = b - 1;
                arrivee = Entrer(e, voisin, sym::derriere, haut);
            } else if (c.fin == sym::derriere && b < NombreArguments(produit) - 1) {
                voisin.back() = b + 1;
                arrivee = Entrer(e, voisin, sym::devant, haut);
            }
        }
    }
    if (!arrivee) arrivee = Sortir(e, c.indices, c.fin, haut);
    if (!arrivee)
        LeverErreur(haut ? std::string("haut, rien au-dessus") : std::string("bas, rien au-dessous"_cp));
    Alo* curseur = *arrivee;
    // Vers keeps the starting kind, so a destination inside a slot (dedans) is turned into behind
    // it before the cursor is settled.
    if (SorteDe(curseur) == sym::dedans) curseur = AvecSorte(curseur, sym::derriere);
    TracerEdition(haut ? "haut" : "bas", {curseur});
    return {e, DescendreCurseur(curseur, e), sym::rien};
}

}  // namespace quorvin
