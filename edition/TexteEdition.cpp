/*
 * Handles the printed text of an expression together with its cursor mark `|`. Jetons splits a
 * text into tokens: quoted strings, brackets, the two-character (# and #), and the block segments
 * {…[, ]…[ and ]…}, where @ marks an absorbing side. The depth that these tokens open or close
 * drives majDesDieses and the searches for argument offsets. TexteImprime and TexteComplet place
 * the cursor in the text, checking each candidate place by reading it back with
 * LireExpAvecCurseur.
 */
#include "edition/TexteEdition.h"

#include <algorithm>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/EtatEdition.h"
#include "edition/NiveauxCurseur.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "expressions/LexiqueOperateurs.h"
#include "expressions/Operateurs.h"

namespace quorvin {

namespace {

constexpr std::size_t kAucun = std::string_view::npos;

// The end of the text between quotes starting at i (two quotes stand for one).
std::size_t FinDeChaine(std::string_view t, std::size_t i) {
    // Starting from the opening quote at i, returns one past the closing quote, or the end of the
    // text if no quote closes it. For "a""b" starting at 0, the doubled quote is skipped and 6 is
    // returned.
    std::size_t j = i + 1;
    while (j < t.size()) {
        if (t[j] != '"') {
            ++j;
        } else if (j + 1 < t.size() && t[j + 1] == '"') {
            j += 2;
        } else {
            return j + 1;
        }
    }
    return t.size();
}

bool Interdit(char c) { return c == '{' || c == '}' || c == '(' || c == ')' || c == '"' || c == ']'; }

// The segment of a block that starts at i ("{…[" or "]…[", "]…}", "]…@}");
// its end, or kAucun when the text there is not one.
std::size_t FinDeSegment(std::string_view t, std::size_t i, SorteJeton& sorte) {
    // A segment starts at '{' when it opens a block and at ']' when it continues or closes one.
    // '@' right after '{' marks an absorbing entry, and '@}' marks an absorbing exit.
    const bool entree = t[i] == '{';
    for (std::size_t k = i + 1; k < t.size(); ++k) {
        const char c = t[k];
        if (c == '[') {
            sorte = entree ? (k > i + 1 && t[i + 1] == '@' ? SorteJeton::entreeAbsorbante : SorteJeton::entreeBloc)
                           : SorteJeton::milieuBloc;
            return k + 1;
        }
        if (!entree && c == '}') {
            sorte = SorteJeton::sortieBloc;
            return k + 1;
        }
        if (!entree && c == '@' && k + 1 < t.size() && t[k + 1] == '}') {
            sorte = SorteJeton::sortieAbsorbante;
            return k + 2;
        }
        // A bracket, quote or brace met before the segment ends means this is not a segment, and
        // the caller reads the first character alone. In particular, '}' is refused after '{'.
        if (Interdit(c) || c == '[') return kAucun;
    }
    return kAucun;
}

std::size_t ChercherMarque(std::string_view t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Setting i to one before the string's end lets the loop's increment land just after the
        // string, so a | inside quotes is never taken as the mark.
        if (t[i] == '"') i = FinDeChaine(t, i) - 1;
        else if (t[i] == '|') return i;
    }
    return kAucun;
}

bool Texte(std::string_view t, const Jeton& j, std::string_view texte) {
    return t.substr(j.debut, j.fin - j.debut) == texte;
}

// Entries and opening brackets add 1 and exits and closing brackets subtract 1. Middle segments,
// (# and #) leave the depth unchanged.
int32_t Profondeur(SorteJeton s) {
    switch (s) {
        case SorteJeton::ouvrante:
        case SorteJeton::entreeBloc:
        case SorteJeton::entreeAbsorbante: return 1;
        case SorteJeton::fermante:
        case SorteJeton::sortieBloc:
        case SorteJeton::sortieAbsorbante: return -1;
        default: return 0;
    }
}

}  // namespace

bool EstSegmentDeBloc(SorteJeton sorte) {
    return sorte == SorteJeton::entreeBloc || sorte == SorteJeton::entreeAbsorbante ||
           sorte == SorteJeton::milieuBloc || sorte == SorteJeton::sortieBloc ||
           sorte == SorteJeton::sortieAbsorbante;
}

std::vector<Jeton> Jetons(std::string_view t) {
    std::vector<Jeton> jetons;
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        const char suivant = i + 1 < t.size() ? t[i + 1] : '\0';
        std::size_t fin = i + 1;
        SorteJeton sorte = SorteJeton::feuille;
        if (c == ' ') {
            ++i;
            continue;
        }
        if (c == '"') {
            fin = FinDeChaine(t, i);
        } else if ((c == '(' && suivant == '#') || (c == '#' && suivant == ')') || (c == '@' && suivant == '}')) {
            fin = i + 2;
        } else if (c == '(' || c == ')') {
            sorte = c == '(' ? SorteJeton::ouvrante : SorteJeton::fermante;
        } else if (c == '{' || c == ']') {
            // A '{' or ']' that does not start a valid segment falls back to a one-character leaf.
            const std::size_t f = FinDeSegment(t, i, sorte);
            if (f != kAucun) fin = f;
            else sorte = SorteJeton::feuille;
        } else if (const EntreeLexique* e = ChercherOperateurLu(t, i)) {
            fin = i + e->texte.size();
        }
        jetons.push_back({i, fin, sorte});
        i = fin;
    }
    return jetons;
}

TexteMarque TexteImprime(Alo* e, Alo* curseur) {
    std::string t = ExpToStrPlus1(e, curseur, "|", true);
    const std::size_t marque = ChercherMarque(t);
    // The mark is removed, so `marque` is an offset into the text without it.
    if (marque == kAucun) LeverErreur("curseur incorrect");
    t.erase(marque, 1);
    return {t, marque};
}

namespace {

// Whether the mark at `place` of the whole text reads back as the cursor
// printed `attendu`.
bool MemeCurseur(Alo* e, const std::string& complet, std::size_t place, const std::string& attendu) {
    try {
        const ExpAvecCurseur lue = LireExpAvecCurseur(AvecMarque({complet, place}));
        // The read must give back the same expression object and print its cursor exactly as
        // expected. Any read error counts as a mismatch.
        return lue.expression == e && ExpToStrPlus1(e, lue.position, "|", true) == attendu;
    } catch (const erreur_gene&) {
        return false;
    }
}

}  // namespace

TexteMarque TexteComplet(Alo* e, Alo* curseur) {
    TexteMarque imprime = TexteImprime(e, curseur);
    std::string complet = ExpToStrGroupe(e);
    if (complet == imprime.texte) return imprime;
    // The mark took the place of a placeholder, or changed the text around
    // it (two texts side by side are grouped apart only without it): the
    // place of the whole text that reads back as the same cursor.
    const std::string attendu = AvecMarque(imprime);
    std::string avecPlaceholder = imprime.texte;
    avecPlaceholder.insert(imprime.marque, "?");
    if (complet == avecPlaceholder) {
        const std::size_t avant = imprime.marque;
        // The place just after the '?' is tried first, then the place before it.
        if (MemeCurseur(e, complet, avant + 1, attendu)) return {complet, avant + 1};
        if (MemeCurseur(e, complet, avant, attendu)) return {complet, avant};
    }
    std::vector<std::size_t> places;
    for (const Jeton& j : Jetons(complet)) {
        places.push_back(j.debut);
        places.push_back(j.fin);
    }
    const auto distance = [&](std::size_t p) { return p > imprime.marque ? p - imprime.marque : imprime.marque - p; };
    // Every token boundary of the whole text is a candidate, tried nearest to the printed mark
    // first. Stable sorting keeps text order between equal distances, and the printed text is kept
    // if no candidate reads back.
    std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
    for (std::size_t place : places)
        if (MemeCurseur(e, complet, place, attendu)) return {complet, place};
    return imprime;
}

std::string AvecMarque(const TexteMarque& t) {
    std::string s = t.texte;
    s.insert(t.marque, "|");
    return s;
}

EtatEdition Relire(std::string_view texteAvecMarque) {
    const ExpAvecCurseur lue = LireExpAvecCurseur(texteAvecMarque);
    // A text without a mark puts the cursor after the whole expression. The cursor is stored under
    // its lowest name, with no selection.
    Alo* curseur = lue.position == sym::rien ? Liste1(sym::derriere) : lue.position;
    return {lue.expression, DescendreCurseur(curseur, lue.expression), sym::rien};
}

std::string majDesDieses(std::string_view texte) {
    const std::vector<Jeton> jetons = Jetons(texte);
    // Each (# is paired with the first unpaired #) at its own depth. The scan stops at a block
    // boundary, at a closing token below that depth or at another (#, and in those cases the (#
    // stays unpaired. A # in a leaf that is not a string raises an error.
    std::vector<bool> apparie(jetons.size(), false);
    for (std::size_t j = 0; j < jetons.size(); ++j) {
        if (!Texte(texte, jetons[j], "(#")) continue;
        int32_t profondeur = 0;
        for (std::size_t k = j + 1; k < jetons.size(); ++k) {
            const Jeton& jeton = jetons[k];
            profondeur += Profondeur(jeton.sorte);
            if (profondeur < 0 || (profondeur == 0 && jeton.sorte == SorteJeton::milieuBloc)) break;
            if (profondeur > 0 || texte.substr(jeton.debut, jeton.fin - jeton.debut).find('#') == kAucun) continue;
            if (Texte(texte, jeton, "#)") && !apparie[k]) {
                apparie[j] = apparie[k] = true;
                break;
            }
            if (Texte(texte, jeton, "(#") || Texte(texte, jeton, "#)")) break;
            if (jeton.sorte == SorteJeton::feuille && texte[jeton.debut] != '"')
                LeverErreur(std::string("majDesDieses, # en 1DS sans parenthèse"_cp));
        }
    }
    std::string resultat;
    std::size_t copie = 0;
    // Only paired marks become plain brackets, so (#a+b#) gives (a+b); unpaired marks are copied
    // as they are.
    for (std::size_t j = 0; j < jetons.size(); ++j) {
        if (!apparie[j]) continue;
        resultat += texte.substr(copie, jetons[j].debut - copie);
        resultat += Texte(texte, jetons[j], "(#") ? "(" : ")";
        copie = jetons[j].fin;
    }
    return resultat + std::string(texte.substr(copie));
}

std::size_t indiceDebutArgument(std::string_view texte, std::size_t debut, int32_t numero) {
    TracerEdition("jfn, indiceDebutArgument, en entrée, i=# nuArg=#"_cp, {Entier(static_cast<int64_t>(debut)), Entier(numero)});
    int32_t profondeur = 0;
    int32_t argument = 0;
    for (const Jeton& j : Jetons(texte)) {
        if (j.fin <= debut) continue;
        const int32_t avant = profondeur;
        profondeur += Profondeur(j.sorte);
        TracerEdition("jfn, indiceDebutArgument, dans boucle, i=# nuArg=#", {Entier(static_cast<int64_t>(j.debut)), Entier(argument)});
        // In an absorbing block the two @ sides count as arguments. In {@f[x]@}, argument 0 gives
        // 1 (the first @), argument 1 gives 4 (x), and argument 2 gives 6 (the last @).
        if (j.sorte == SorteJeton::entreeAbsorbante && avant == 0) {
            if (numero == 0) return j.debut + 1;  // the "@"
            if (numero == 1) return j.fin;
            argument = 2;
        } else if ((j.sorte == SorteJeton::entreeBloc && avant == 0) || (j.sorte == SorteJeton::milieuBloc && avant == 1)) {
            if (argument == numero) return j.fin;
            ++argument;
        } else if (j.sorte == SorteJeton::sortieAbsorbante && avant == 1) {
            if (argument == numero) return j.fin - 2;  // the "@"
            break;
        }
        // The search ends once the block that opened at depth 0 closes again.
        if (profondeur <= 0 && avant > 0) break;
    }
    TracerEdition("jfn, indiceDebutArgument, après boucle, i=# nuArg=#  result="_cp, {Entier(numero)});
    return kAucun;
}

std::size_t indiceArgPpalOuSnd(std::string_view texte, std::size_t debut, bool secondaire) {
    TracerEdition("jfn, indiceArgPpalOuSnd, en entrée, ind=#"_cp, {Entier(static_cast<int64_t>(debut))});
    int32_t profondeur = 0;
    std::size_t fin = texte.size();
    for (const Jeton& j : Jetons(texte)) {
        if (j.fin <= debut) continue;
        profondeur += Profondeur(j.sorte);
        // The first token that brings the depth back to 0 or below ends the expression that starts
        // at `debut`. If the depth never comes back down, the expression runs to the end of the
        // text.
        if (profondeur <= 0) {
            fin = j.fin;
            break;
        }
    }
    Alo* operateur = OperateurDe(LireExp(texte.substr(debut, fin - debut), false));
    TracerEdition("jfn, indiceArgPpalOuSnd, op=#", {operateur});
    Alo* numeros = get_prop(operateur, secondaire ? sym::arguments_secondaires : sym::arguments_principaux);
    // Uses the operator's first listed argument number, or argument 0 if none is listed.
    const int32_t numero = EstListe(numeros) && EstEntier(Premier(numeros)) ? ValeurEntiere(Premier(numeros)) : 0;
    const std::size_t resultat = indiceDebutArgument(texte, debut, numero);
    TracerEdition("jfn, indiceArgPpalOuSnd, le résultat est"_cp, {Entier(static_cast<int64_t>(resultat))});
    return resultat;
}

Alo* CurseurDevantLeSigne(Alo* curseur) {
    const Chemin c = Decouper(curseur);
    return c.fin == sym::operateur && c.suite == nullptr ? Recomposer(c.indices, {sym::devant}) : curseur;
}

bool CurseurValide(Alo* e, Alo* curseur) {
    const Chemin c = Decouper(curseur);
    if (!EstSorteCurseur(c.fin) || c.suite != nullptr) return false;
    Alo* x = NoeudEn(e, c.indices);
    // A `dedans` cursor is valid only on an empty slot.
    return x != nullptr && (c.fin != sym::dedans || EstPlaceholder(x));
}

void VerifierCurseur(Alo* e, Alo* curseur) {
    if (!CurseurValide(e, curseur)) LeverErreur("curseur incorrect");
}

}  // namespace quorvin
