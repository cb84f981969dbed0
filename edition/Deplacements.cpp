/*
 * Moves the cursor through the printed expression. The expression is printed with a mark at the
 * cursor; text offsets around that mark are chosen, and each marked text is read back until one
 * gives a different cursor on the same expression. Jetons cuts the text into tokens whose bounds
 * are the candidate places, and PremierAutreCurseur tries those places in the order the caller
 * gives. A cursor on a minus sign is first moved before the sign, and a selection is turned into
 * the cursor at one of its ends. The public entry points are thin calls into Pas, Tabulation or
 * AUnBout.
 */
#include "edition/Deplacements.h"

#include <algorithm>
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
#include "expressions/ImprimeurExp.h"

namespace quorvin {

namespace {

// The first of the places (in order) where the mark reads back as another
// cursor of the same expression; null when there is none.
std::optional<EtatEdition> PremierAutreCurseur(const EtatEdition& etat, const TexteMarque& t,
                                               const std::vector<std::size_t>& places) {
    // Two names of one gap print the same text.
    const std::string actuel = ExpToStrPlus1(etat.expression, etat.curseur, "|", true);
    // Places arrive nearest first. The first one that reads back to the same expression, with a
    // cursor that prints differently from the current one, wins.
    for (std::size_t place : places) {
        // Relire raises for offsets that are not places of the cursor; those offsets are skipped
        // instead of ending the move.
        try {
            const EtatEdition lu = Relire(AvecMarque({t.texte, place}));
            if (lu.expression == etat.expression && ExpToStrPlus1(lu.expression, lu.curseur, "|", true) != actuel)
                return lu;
        } catch (const erreur_gene&) {
            // Not a place of the cursor: the next one is tried.
        }
    }
    return std::nullopt;
}

// The cursor at the end of the selection, on the side of the move.
std::optional<EtatEdition> BoutDeSelection(const EtatEdition& etat, bool droite) {
    // Without a selection the move goes on from the cursor.
    if (etat.selection == sym::rien) return std::nullopt;
    Alo* bout = PositionDeBoutDeSelection(etat.expression, etat.selection, droite ? sym::droite : sym::gauche);
    return EtatEdition{etat.expression, DescendreCurseur(bout, etat.expression), sym::rien};
}

TexteMarque Texte(const EtatEdition& etat) {
    // An invalid cursor raises here, before any text is built.
    VerifierCurseur(etat.expression, etat.curseur);
    return TexteComplet(etat.expression, etat.curseur);
}

// The state with a cursor on the sign of a minus taken as the gap before it.
EtatEdition DevantLeSigne(const EtatEdition& etat) {
    return {etat.expression, CurseurDevantLeSigne(etat.curseur), etat.selection};
}

EtatEdition Pas(const EtatEdition& etatDonne, bool droite) {
    if (auto bout = BoutDeSelection(etatDonne, droite)) return *bout;
    const EtatEdition etat = DevantLeSigne(etatDonne);
    const TexteMarque t = Texte(etat);
    const std::vector<Jeton> jetons = Jetons(t.texte);
    // A mark inside a block's segment (before the "[" of an argument, or its
    // "}") is no place of the cursor.
    for (const Jeton& j : jetons) {
        // Only a mark strictly inside a token matters, since a mark on a token's bound is a place.
        // The error shows the character after the mark when moving right and the one before it
        // when moving left.
        if (j.debut >= t.marque || j.fin <= t.marque) continue;
        if (droite) LeverErreur(std::string("curseurAdroite, curseur devant ") + t.texte[t.marque]);
        LeverErreur(std::string("curseurAGauche, curseur derrière "_cp) + t.texte[t.marque - 1]);
    }
    std::vector<std::size_t> places;
    for (const Jeton& j : jetons) {
        places.push_back(j.debut);
        places.push_back(j.fin);
    }
    // Both ends of the text are places even when no token starts or ends there.
    places.push_back(0);
    places.push_back(t.texte.size());
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    // Only the places past the mark (right) or before it (left) remain, nearest first. With the
    // mark at 3 and places {0, 1, 3, 5, 7}, right tries 5 then 7, and left tries 1 then 0.
    if (droite) std::erase_if(places, [&](std::size_t p) { return p <= t.marque; });
    else {
        std::erase_if(places, [&](std::size_t p) { return p >= t.marque; });
        std::reverse(places.begin(), places.end());
    }
    if (auto r = PremierAutreCurseur(etat, t, places)) {
        TracerEdition("jfn, curseurAdroite dans #", {r->curseur});
        return *r;
    }
    // No place reads back to another cursor, so the mark is at the end or at the start of the
    // formula.
    LeverErreur(droite ? std::string("curseurAdroite, curseur en fin d'expression")
                       : std::string("curseurAGauche, curseur en début d'expression"_cp));
}

EtatEdition Tabulation(const EtatEdition& etatDonne, bool droite) {
    const EtatEdition etat = DevantLeSigne(etatDonne);
    const TexteMarque t = Texte(etat);
    std::vector<std::size_t> places;
    const std::vector<Jeton> jetons = Jetons(t.texte);
    // Only block segments count. To the right these are the ends of segments starting at or after
    // the mark, in token order, with the end of the text last. To the left they are the starts of
    // segments ending at or before the mark, from the last token back, with 0 last.
    if (droite) {
        for (const Jeton& j : jetons)
            if (EstSegmentDeBloc(j.sorte) && j.debut >= t.marque) places.push_back(j.fin);
        places.push_back(t.texte.size());
    } else {
        for (auto j = jetons.rbegin(); j != jetons.rend(); ++j)
            if (EstSegmentDeBloc(j->sorte) && j->fin <= t.marque) places.push_back(j->debut);
        places.push_back(0);
    }
    if (auto r = PremierAutreCurseur(etat, t, places)) return *r;
    LeverErreur(droite ? std::string("tabdroite, curseur en fin d'expression")
                       : std::string("tabGauche, curseur en début d'expression"_cp));
}

EtatEdition AUnBout(const EtatEdition& etat, bool fin) {
    // The text is printed with the cursor in front of the whole formula, then read back with the
    // mark at offset 0 or at the end of the text.
    const TexteMarque t = TexteComplet(etat.expression, Liste1(sym::devant));
    EtatEdition lu = Relire(AvecMarque({t.texte, fin ? t.texte.size() : 0}));
    // If reading back gives another expression, the cursor falls back to before or behind the
    // whole formula.
    if (lu.expression != etat.expression) lu = {etat.expression, Liste1(fin ? sym::derriere : sym::devant), sym::rien};
    // The selection is dropped, and the cursor is brought to the lowest name of its gap.
    return {etat.expression, DescendreCurseur(lu.curseur, etat.expression), sym::rien};
}

}  // namespace

EtatEdition curseurAdroite(const EtatEdition& etat) {
    TracerEdition("ww, curseurAdroite entrée, s=#"_cp, {etat.expression, etat.curseur});
    return Pas(etat, true);
}

EtatEdition curseurAGauche(const EtatEdition& etat) { return Pas(etat, false); }

EtatEdition tabdroite(const EtatEdition& etat) { return Tabulation(etat, true); }

EtatEdition tabGauche(const EtatEdition& etat) { return Tabulation(etat, false); }

EtatEdition CurseurAuDebut(const EtatEdition& etat) { return AUnBout(etat, false); }

EtatEdition CurseurALaFin(const EtatEdition& etat) { return AUnBout(etat, true); }

}  // namespace quorvin
