/*
 * Deletes next to the cursor mostly by editing the printed text. The expression is printed with
 * the cursor's offset, and a Brouillon removes or rewrites the token before or after that offset
 * while keeping the offset in step. Relu then reads the text back with a '|' where the offset
 * ended up. Deleting a selection, Delete at a block's entry or after a left-absorbed operand, and
 * BackSpace at a block's exit work on the tree instead. In those cases ApresRemplacement sets the
 * cursor from the position the replacement returns.
 */
#include "edition/Effacement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/NiveauxCurseur.h"
#include "edition/Positions.h"
#include "edition/Remplacement.h"
#include "edition/TexteEdition.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/Operateurs.h"

namespace quorvin {

namespace {

// The text being edited and its mark, which follows the deletions.
struct Brouillon {
    std::string texte;
    // Offset of the cursor in texte; every edit goes through Supprimer or Inserer so that it keeps
    // pointing at the same place.
    std::size_t marque;

    void Supprimer(std::size_t debut, std::size_t fin) {
        texte.erase(debut, fin - debut);
        // A mark inside the removed range falls back to its start; a mark after the range moves
        // left by the removed length.
        if (marque >= fin) marque -= fin - debut;
        else if (marque > debut) marque = debut;
    }
    void Inserer(std::size_t position, std::string_view s) {
        texte.insert(position, s);
        if (marque > position) marque += s.size();
    }
    std::size_t AvantNonBlanc(std::size_t i) const {
        while (i > 0 && texte[i - 1] == ' ') --i;
        return i;
    }
    std::size_t ApresNonBlanc(std::size_t i) const {
        while (i < texte.size() && texte[i] == ' ') ++i;
        return i;
    }
};

bool EstEntree(SorteJeton s) { return s == SorteJeton::entreeBloc || s == SorteJeton::entreeAbsorbante; }
bool EstSortie(SorteJeton s) { return s == SorteJeton::sortieBloc || s == SorteJeton::sortieAbsorbante; }

// The bracket matching the one at j, or the size when there is none.
std::size_t Partenaire(const std::vector<Jeton>& jetons, std::size_t j) {
    const bool ouvrante = jetons[j].sorte == SorteJeton::ouvrante;
    int32_t profondeur = 0;
    // The scan starts on the bracket itself, so the depth is nonzero from the first step and
    // returns to 0 only at the partner. It runs right from an opening bracket and left from a
    // closing one.
    for (std::size_t k = j;; ouvrante ? ++k : --k) {
        if (jetons[k].sorte == SorteJeton::ouvrante) profondeur += ouvrante ? 1 : -1;
        if (jetons[k].sorte == SorteJeton::fermante) profondeur += ouvrante ? -1 : 1;
        if (profondeur == 0) return k;
        if (ouvrante ? k + 1 == jetons.size() : k == 0) return jetons.size();
    }
}

// The segments of the block that the segment j belongs to.
std::vector<std::size_t> SegmentsDuBloc(const std::vector<Jeton>& jetons, std::size_t j) {
    std::size_t debut = j;
    // From a middle or exit segment, scan back for the entry at depth 0, skipping nested blocks; a
    // segment with no such entry stands alone.
    if (!EstEntree(jetons[j].sorte)) {
        int32_t profondeur = 0;
        for (std::size_t k = j; k-- > 0;) {
            if (EstSortie(jetons[k].sorte)) {
                ++profondeur;
            } else if (EstEntree(jetons[k].sorte)) {
                if (profondeur == 0) {
                    debut = k;
                    break;
                }
                --profondeur;
            }
        }
        if (debut == j) return {j};
    }
    int32_t profondeur = 0;
    std::vector<std::size_t> segments{debut};
    // Segments of nested blocks are skipped, and collection stops at this block's own exit.
    for (std::size_t k = debut + 1; k < jetons.size(); ++k) {
        const SorteJeton s = jetons[k].sorte;
        if (EstEntree(s)) ++profondeur;
        if (EstSortie(s) && profondeur > 0) {
            --profondeur;
            continue;
        }
        if (profondeur > 0) continue;
        if (s == SorteJeton::milieuBloc || EstSortie(s)) segments.push_back(k);
        if (EstSortie(s)) break;
    }
    return segments;
}

bool Lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The segments removed, the arguments' texts left side by side; letters
// that would spell a word are kept apart.
void Dissoudre(Brouillon& b, const std::vector<Jeton>& jetons, const std::vector<std::size_t>& segments) {
    // Removing from the last segment backward keeps the offsets of the earlier segments valid.
    for (auto k = segments.rbegin(); k != segments.rend(); ++k) {
        const Jeton& s = jetons[*k];
        b.Supprimer(s.debut, s.fin);
        if (s.debut > 0 && s.debut < b.texte.size() && Lettre(b.texte[s.debut - 1]) && Lettre(b.texte[s.debut]))
            b.Inserer(s.debut, " ");
    }
}

// The placeholders left beside the deletion point go with it.
void SansPlaceholderVoisin(Brouillon& b) {
    // Removing after the mark first leaves the mark unmoved for the lookup before it.
    const std::size_t apres = b.ApresNonBlanc(b.marque);
    if (apres < b.texte.size() && b.texte[apres] == '?') b.Supprimer(apres, apres + 1);
    const std::size_t avant = b.AvantNonBlanc(b.marque);
    if (avant > 0 && b.texte[avant - 1] == '?') b.Supprimer(avant - 1, avant);
}

// A "-" written after an operand: the sign of a term of a sum.
bool SigneDUnTerme(const Brouillon& b, const Jeton& jeton) {
    if (b.texte.compare(jeton.debut, jeton.fin - jeton.debut, "-") != 0) return false;
    const std::size_t avant = b.AvantNonBlanc(jeton.debut);
    if (avant == 0) return false;
    const char c = b.texte[avant - 1];
    // The character before the minus must end an operand, as in a-b. After an operator, or at the
    // start, the minus stands on its own and is deleted like any other token.
    return Lettre(c) || (c >= '0' && c <= '9') || c == ')' || c == '}' || c == '?' || c == '"';
}

// In an empty slot, the key that removes the operator that made the slot.
bool ArriereDansUnVide(Alo* e, Alo* curseur, const Brouillon& b, bool arriere) {
    // The result replaces the key's direction: true deletes the token before the slot, false the
    // one after. A '(' before or the start of text sends it forward; a ')' after or the end of
    // text sends it backward.
    const std::size_t i = b.AvantNonBlanc(b.marque);
    const std::size_t j = b.ApresNonBlanc(b.marque);
    const char avant = i > 0 ? b.texte[i - 1] : '\0';
    const char apres = j < b.texte.size() ? b.texte[j] : '\0';
    if (avant == '(') return false;
    if (apres == ')') return true;
    if (avant == '[' && apres == ']') {
        // Between [ and ], the slot's place in its parent decides. Argument 0 of a non-prefix
        // operator, or a later argument of a postfix one, deletes forward; other slots delete
        // backward. A slot at the root keeps the key's direction.
        const Chemin c = Decouper(curseur);
        if (c.indices.empty()) return arriere;
        Alo* parent = NoeudEn(e, c.indices, c.indices.size() - 1);
        const bool effacerApres = c.indices.back() == 0 ? Positionnement(parent) != sym::prefixe
                                                         : Positionnement(parent) == sym::postfixe;
        return !effacerApres;
    }
    if (avant == '[') return false;
    if (apres == ']') return true;
    if (i == 0) return false;
    if (j == b.texte.size()) return true;
    return arriere;
}

int32_t ArgumentPrincipal(Alo* bloc) {
    for (symbole* cle : {sym::arguments_principaux, sym::arguments_secondaires}) {
        Alo* numeros = ChampOperateur(bloc, cle);
        // The first listed principal argument, else the first secondary one, else argument 0.
        if (EstListe(numeros) && EstEntier(Premier(numeros))) return ValeurEntiere(Premier(numeros));
    }
    return 0;
}

EtatEdition ApresRemplacement(const ExpressionEtPosition& r, bool selection, bool arriere) {
    Alo* curseur = r.position;
    // When an argument was kept, the cursor goes to its right end for BackSpace and its left end
    // for Delete. Without a position, it is put derriere at the top.
    if (selection && curseur != sym::rien)
        curseur = PositionDeBoutDeSelection(r.expression, curseur, arriere ? sym::droite : sym::gauche);
    if (curseur == sym::rien) curseur = Liste1(sym::derriere);
    return {r.expression, DescendreCurseur(curseur, r.expression), sym::rien};
}

// The path of the sub-expression that ends at the cursor's gap (or begins
// there, `apres`): the cursor's own when it stands after (before) it, else
// the neighbour of the highest sub-expression that begins (ends) there.
std::vector<int32_t> VoisinDuCurseur(Alo* e, Alo* curseur, bool apres) {
    Chemin c = Decouper(curseur);
    if (c.fin == (apres ? sym::devant : sym::derriere)) return Decouper(DescendreCurseur(curseur, e)).indices;
    std::vector<int32_t> chemin = c.indices;
    while (!chemin.empty()) {
        Alo* parent = NoeudEn(e, chemin, chemin.size() - 1);
        // Climb while the path sits at the matching edge of a parent that can be entered from that
        // side, so the neighbour is found at the highest level sharing the gap. Reaching the root
        // means there is no neighbour.
        const bool auBord = apres ? chemin.back() == NombreArguments(parent) - 1 && EntrableADroite(parent)
                                  : chemin.back() == 0 && EntrableAGauche(parent);
        if (!auBord) break;
        chemin.pop_back();
    }
    if (chemin.empty()) return {};
    chemin.back() += apres ? 1 : -1;
    // The sibling one step over, with the cursor at its near end, descended to the innermost
    // sub-expression there.
    Alo* voisin = Recomposer(chemin, {apres ? sym::devant : sym::derriere});
    return Decouper(DescendreCurseur(voisin, e)).indices;
}

// The block next to the cursor, outside it: removed whole (`structure`), or
// replaced by its principal argument.
EtatEdition EffacerBloc(Alo* e, Alo* curseur, Alo* info, bool arriere) {
    const std::vector<int32_t> versBloc = VoisinDuCurseur(e, curseur, !arriere);
    Alo* bloc = NoeudEn(e, versBloc);
    if (bloc == nullptr || !EstBloc(bloc)) LeverErreur(std::string("Effacer, rien à effacer"_cp));
    liste* position = CheminEnListe(versBloc);
    // structure removes the block. Otherwise the block's principal argument replaces it, and the
    // cursor lands at that argument's end.
    if (info == sym::structure) return ApresRemplacement(supprimerSousExp(e, position), false, arriere);
    return ApresRemplacement(remplacer(e, position, ArgumentExp(bloc, ArgumentPrincipal(bloc)), false), true, arriere);
}

// Delete just after the operand that a block takes on its left (x|^2): the
// block goes, its operand stays.
EtatEdition EffacerApresOperandeAbsorbe(Alo* e, Alo* curseur) {
    const std::vector<int32_t> chemin = Decouper(DescendreCurseur(curseur, e)).indices;
    // Looks from the innermost enclosing node outward. The first block that absorbs on the left
    // and holds the cursor's path in its argument 0 is replaced by that argument.
    for (std::size_t l = chemin.size(); l-- > 0;) {
        Alo* bloc = NoeudEn(e, chemin, l);
        if (chemin[l] != 0 || !EstBloc(bloc) || AbsorptionBloc(bloc) != sym::gauche) continue;
        const std::vector<int32_t> versBloc(chemin.begin(), chemin.begin() + static_cast<std::ptrdiff_t>(l));
        return ApresRemplacement(remplacer(e, CheminEnListe(versBloc), ArgumentExp(bloc, 0), false), true, true);
    }
    LeverErreur(std::string("Effacer, rien à effacer"_cp));
}

EtatEdition Relu(const Brouillon& b) {
    const std::string texte = b.texte.substr(0, b.marque) + "|" + b.texte.substr(b.marque);
    // Without '#' one reading is enough. With '#', the result is reprinted with its cursor as '|'
    // and passed through majDesDieses before a second reading.
    if (texte.find('#') == std::string::npos) return Relire(texte);
    // Brackets without partner: pair those that now match.
    const EtatEdition lu = Relire(texte);
    return Relire(majDesDieses(ExpToStrPlus1(lu.expression, lu.curseur, "|", true)));
}

// The token before (BackSpace) or after the cursor deleted.
EtatEdition Supprimer(Alo* e, Alo* curseur, Alo* info, Brouillon& b, bool arriere) {
    const std::vector<Jeton> jetons = Jetons(b.texte);
    std::size_t j = jetons.size();
    // BackSpace takes the last token ending at or before the mark; Delete takes the first token
    // starting at or after it.
    for (std::size_t k = 0; k < jetons.size(); ++k) {
        if (arriere && jetons[k].fin <= b.marque) j = k;
        if (!arriere && jetons[k].debut >= b.marque) {
            j = k;
            break;
        }
    }
    if (j == jetons.size()) LeverErreur(std::string("Effacer, rien à effacer"_cp));
    const Jeton& jeton = jetons[j];
    switch (jeton.sorte) {
        case SorteJeton::feuille:
            if (SigneDUnTerme(b, jeton)) {
                // The minus of a subtracted term: the term stays in the sum.
                b.Supprimer(jeton.debut, jeton.fin);
                b.Inserer(jeton.debut, "+");
                // Example: a-|b with BackSpace becomes a+|b, while a|-b with Delete becomes a|+b.
                b.marque = jeton.debut + (arriere ? 1 : 0);
                break;
            }
            b.Supprimer(jeton.debut, jeton.fin);
            SansPlaceholderVoisin(b);
            break;
        case SorteJeton::ouvrante:
        case SorteJeton::fermante: {
            const std::size_t k = Partenaire(jetons, j);
            if (k < jetons.size() && info == sym::structure) {
                // The later bracket is removed first so that the earlier bracket's offsets still
                // hold.
                b.Supprimer(std::max(jeton.debut, jetons[k].debut), std::max(jeton.fin, jetons[k].fin));
                b.Supprimer(std::min(jeton.debut, jetons[k].debut), std::min(jeton.fin, jetons[k].fin));
            } else if (k < jetons.size()) {
                const bool ouvrante = jeton.sorte == SorteJeton::ouvrante;
                // The partner gets a '#' beside it: before it when the partner is a closing
                // bracket, after it when the partner is an opening one. Each edit is made where it
                // does not shift the other bracket's offsets.
                if (ouvrante) b.Inserer(jetons[k].debut, "#");
                b.Supprimer(jeton.debut, jeton.fin);
                if (!ouvrante) b.Inserer(jetons[k].fin, "#");
            } else {
                b.Supprimer(jeton.debut, jeton.fin);
            }
            SansPlaceholderVoisin(b);
            break;
        }
        case SorteJeton::entreeBloc:
            // Delete at a block's entry acts on the tree; BackSpace there dissolves the block's
            // segments in the text.
            if (!arriere) return EffacerBloc(e, curseur, info, arriere);
            Dissoudre(b, jetons, SegmentsDuBloc(jetons, j));
            break;
        case SorteJeton::entreeAbsorbante:
            if (!arriere) return EffacerApresOperandeAbsorbe(e, curseur);
            Dissoudre(b, jetons, SegmentsDuBloc(jetons, j));
            break;
        case SorteJeton::sortieBloc:
            // BackSpace at a block's exit acts on the tree; Delete there dissolves the block in
            // the text.
            if (arriere) return EffacerBloc(e, curseur, info, arriere);
            Dissoudre(b, jetons, SegmentsDuBloc(jetons, j));
            break;
        case SorteJeton::milieuBloc:
            // Only this separator goes, which joins the two arguments on either side of it.
            Dissoudre(b, jetons, {j});
            SansPlaceholderVoisin(b);
            break;
        case SorteJeton::sortieAbsorbante:
            Dissoudre(b, jetons, SegmentsDuBloc(jetons, j));
            break;
    }
    return Relu(b);
}

}  // namespace

EtatEdition Effacer(const EtatEdition& etat, Alo* info, std::string_view touche) {
    Alo* e = etat.expression;
    // On the sign of a minus, the sign is what follows the cursor.
    const bool surLeSigne = Decouper(etat.curseur).fin == sym::operateur;
    const bool arriere = EnMinuscules(touche) == "backspace" && !surLeSigne;
    Alo* curseur = CurseurDevantLeSigne(etat.curseur);
    // A selection is deleted on the tree, and the cursor goes where that deletion's position says.
    if (etat.selection != sym::rien) return ApresRemplacement(supprimerSousExp(e, etat.selection), false, arriere);
    VerifierCurseur(e, curseur);
    const TexteMarque imprime = TexteImprime(e, curseur);
    Brouillon b{imprime.texte, imprime.marque};
    if (SorteDe(curseur) == sym::dedans) {
        const std::size_t i = b.AvantNonBlanc(b.marque);
        const std::size_t j = b.ApresNonBlanc(b.marque);
        // An empty pair of parentheses around the cursor goes as a pair. The closing one is
        // removed first so that i stays valid.
        if (i > 0 && j < b.texte.size() && b.texte[i - 1] == '(' && b.texte[j] == ')') {
            b.Supprimer(j, j + 1);
            b.Supprimer(i - 1, i);
            return Relu(b);
        }
        // In an empty slot, ArriereDansUnVide picks the direction instead of the key.
        return Supprimer(e, curseur, info, b, ArriereDansUnVide(e, curseur, b, arriere));
    }
    return Supprimer(e, curseur, info, b, arriere);
}

}  // namespace quorvin
