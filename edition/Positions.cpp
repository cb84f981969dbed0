/*
 * Reads and builds positions by walking expressions one argument at a time. Integer steps go down
 * through ArgumentExp, and the first element that is not an integer (a cursor kind, operateur or
 * an m selection) ends the walk. SousExpression and DecomposerPosition resolve a position against
 * an expression. PositionDansExpression and PositionDeDifference build a position from object
 * identity. The remaining functions rewrite a position into a related one and raise an error
 * through LeverErreur when its shape is not one they handle.
 */
#include "edition/Positions.h"

#include "core/Base.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/NiveauxCurseur.h"
#include "expressions/Exps.h"
#include "expressions/Operateurs.h"
#include "expressions/Parenthesage.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

// The operator information is a list of the argument numbers whose sign is shown.
bool Affiche(Alo* infos, int32_t k) { return EstListe(infos) && MembrePointeur(Entier(k), static_cast<liste*>(infos)); }

// The arguments `indices` of e as a node of e's operator. A product keeps
// the sign of a factor that follows its selected neighbour; between factors
// that were apart, a sign shows when two written numbers meet.
Alo* Extrait(Alo* e, const std::vector<int32_t>& indices) {
    Alo* operateur = e->Operateur();
    ConstructeurListe arguments;
    ConstructeurListe signes;
    for (std::size_t t = 0; t < indices.size(); ++t) {
        Alo* a = ArgumentExp(e, indices[t]);
        if (a == nullptr) return Echec();
        arguments.Ajouter(a);
        if (t == 0 || operateur != op::multiplier) continue;
        const bool voisin = indices[t] == indices[t - 1] + 1;
        const bool signe = voisin ? Affiche(e->OperInfos(), indices[t])
                                  : EstNaturelEcrit(DernierAffiche(ArgumentExp(e, indices[t - 1]))) &&
                                        EstNaturelEcrit(PremierAffiche(a));
        // Signs are numbered by their place t in the new product, not by their original index.
        // Selecting factors 1, 2 and 4, where the sign before 2 shows, gives a sign at t = 1;
        // whether t = 2 gets one depends on the written numbers that meet across the gap.
        if (signe) signes.Ajouter(Entier(static_cast<int64_t>(t)));
    }
    return CreerExp(operateur, operateur == op::multiplier ? signes.Resultat() : nullptr, arguments.Resultat());
}

// Searches in preorder, left to right, by object identity, so the first occurrence wins. Once
// `trouve` is set, it stops the loops over the remaining arguments and leaves `chemin` as the path
// found, because each failed branch pops its own index.
void Chercher(Alo* sous, Alo* e, std::vector<int32_t>& chemin, bool& trouve) {
    if (e == sous) {
        trouve = true;
        return;
    }
    if (EstFeuille(e)) return;
    int32_t k = 0;
    for (Alo* a = ArgumentsExp(e); EstListe(a) && !trouve; a = Reste(a), ++k) {
        chemin.push_back(k);
        Chercher(sous, Premier(a), chemin, trouve);
        if (!trouve) chemin.pop_back();
    }
}

bool MemesProprietes(Alo* a, Alo* b, const symbole* cle) { return Egal(get_prop(a, cle), get_prop(b, cle)); }

[[noreturn]] void BoutIncorrect() { LeverErreur("PositionDeBoutDeSelection, position incorrecte"); }

}  // namespace

Alo* SousExpression(Alo* position, Alo* e) {
    if (!EstListeOuVide(position)) return Echec();
    for (Alo* p = position; EstListe(p); p = Reste(p)) {
        Alo* x = Premier(p);
        if (EstEntier(x)) {
            e = ArgumentExp(e, ValeurEntiere(x));
            if (e == nullptr) return Echec();
        } else if (EstSorteCurseur(x) || x == sym::operateur) {
            return e;
        } else if (EstSelectionMoins(x)) {
            // The third element is the inner position inside the negation; when it is absent, the
            // whole negated argument is meant. The result is wrapped in a new node of e's
            // operator, so (m operateur (0 (m 0 1))) gives a minus of the product of factors 0 and
            // 1.
            Alo* sous = SousExpression(Reste(Reste(x)) != nullptr ? Troisieme(x) : nullptr, e);
            if (sous == Echec() || EstFeuille(e)) return Echec();
            return CreerExp(e->Operateur(), nullptr, Liste1(sous));
        } else if (EstSelectionMultiple(x)) {
            return EstFeuille(e) && !EstNombreEcrit(e) ? Echec() : Extrait(e, IndicesSelection(x));
        } else {
            return Echec();
        }
    }
    return e;
}

PositionDecomposee DecomposerPosition(Alo* position, Alo* e) {
    PositionDecomposee d;
    d.expressions.push_back(e);
    const Chemin c = Decouper(position);
    for (int32_t k : c.indices) {
        e = ArgumentExp(e, k);
        // A missing argument ends the walk without error. `indices` and `expressions` then stop at
        // the deepest node reached, while `sorte` still comes from the end of the position.
        if (e == nullptr) break;
        d.indices.push_back(k);
        d.expressions.push_back(e);
    }
    if (EstSorteCurseur(c.fin) || c.fin == sym::operateur) d.sorte = c.fin;
    return d;
}

liste* PositionPremiereFeuille(Alo* e) {
    std::vector<int32_t> chemin;
    for (; !EstFeuille(e); e = ArgumentExp(e, 0)) chemin.push_back(0);
    return CheminEnListe(chemin);
}

Alo* PositionDansExpression(Alo* sous, Alo* e) {
    std::vector<int32_t> chemin;
    bool trouve = false;
    Chercher(sous, e, chemin, trouve);
    return trouve ? static_cast<Alo*>(CheminEnListe(chemin)) : sym::rien;
}

Alo* PositionDeDifference(Alo* ancienne, Alo* nouvelle) {
    if (ancienne == nouvelle) return sym::rien;
    // A null answer (the empty list) reports the whole node as changed. Leaves and integers are
    // never searched inside.
    if (EstFeuille(ancienne) || EstFeuille(nouvelle) || EstEntier(ancienne) || EstEntier(nouvelle)) return nullptr;
    if (ancienne->Operateur() != nouvelle->Operateur() || !Egal(ancienne->OperInfos(), nouvelle->OperInfos()) ||
        !MemesProprietes(ancienne, nouvelle, sym::ExpErrEnSoi) ||
        !MemesProprietes(ancienne, nouvelle, sym::ListeNumArgErr) ||
        !MemesProprietes(ancienne, nouvelle, sym::ListeNumArgIndef) ||
        NombreArguments(ancienne) != NombreArguments(nouvelle))
        return nullptr;
    // Arguments are compared by identity. A second differing argument means more than one change,
    // so the whole node is reported.
    int32_t differant = -1;
    int32_t k = 0;
    for (Alo *a = ArgumentsExp(ancienne), *b = ArgumentsExp(nouvelle); EstListe(a); a = Reste(a), b = Reste(b), ++k) {
        if (Premier(a) == Premier(b)) continue;
        if (differant >= 0) return nullptr;
        differant = k;
    }
    if (differant < 0) return sym::rien;
    Alo* interieure = PositionDeDifference(ArgumentExp(ancienne, differant), ArgumentExp(nouvelle, differant));
    // If the differing argument changed as a whole, a sum reports itself as the change. With
    // different leaves, a + b + c against a + x + c gives the empty list, while a·b against a·x
    // gives (1).
    if (interieure == nullptr && ancienne->Operateur() == op::plus) return nullptr;
    return Cons(Entier(differant), interieure == sym::rien ? nullptr : interieure);
}

bool DansUnNombre(Alo* position, Alo* e) {
    if (EstCurseur(position)) position = RemonterCurseur(position, e);
    for (Alo* p = position;; p = Reste(p)) {
        // `nombre` is computed for the node before stepping, so the answer is true only when an
        // integer step goes on inside a number part. A position that ends at the number gives
        // false. A negative integer needs step 0 first, which leads to its absolute value.
        const bool nombre = EstPartieDeNombre(e) && !(EstEntier(e) && ValeurEntiere(e) < 0);
        if (!EstListe(p) || !EstEntier(Premier(p))) return false;
        if (nombre) return true;
        if (ArgumentsExp(e) == nullptr) return false;
        e = ArgumentExp(e, ValeurEntiere(Premier(p)));
        if (e == nullptr) return false;
    }
}

liste* PositionDeBoutDeSelection(Alo* e, Alo* selection, Alo* cote) {
    (void)e;
    const bool gauche = cote == sym::gauche;
    if (selection == nullptr) return Liste1(gauche ? sym::devant : sym::derriere);
    if (!EstListe(selection)) BoutIncorrect();
    const Chemin c = Decouper(selection);
    std::vector<int32_t> chemin = c.indices;
    if (c.fin == nullptr) {
        if (chemin.empty()) BoutIncorrect();
        return Recomposer(chemin, {gauche ? sym::devant : sym::derriere});
    }
    if (c.suite != nullptr) BoutIncorrect();
    if (c.fin == sym::operateur) {
        // The sign's right end is the gap just before the negated argument, (… 0 devant).
        if (!gauche) chemin.push_back(0);
        return Recomposer(chemin, {sym::devant});
    }
    if (EstSelectionMoins(c.fin)) {
        if (gauche) return Recomposer(chemin, {sym::devant});
        // Only the last index of the inner position is kept, or the last index of its m selection.
        // For example, (m operateur (0 (m 0 1))) gives (… 0 1 derriere), after factor 1 of the
        // negated product.
        const Chemin s = Decouper(Reste(Reste(c.fin)) != nullptr ? Troisieme(c.fin) : nullptr);
        std::vector<int32_t> interieur = s.indices;
        if (EstSelectionMultiple(s.fin)) {
            const std::vector<int32_t> indices = IndicesSelection(s.fin);
            if (indices.empty()) BoutIncorrect();
            interieur.push_back(indices.back());
        }
        if (interieur.empty()) BoutIncorrect();
        chemin.push_back(0);
        chemin.push_back(interieur.back());
        return Recomposer(chemin, {sym::derriere});
    }
    if (EstSelectionMultiple(c.fin)) {
        const std::vector<int32_t> indices = IndicesSelection(c.fin);
        if (indices.empty()) BoutIncorrect();
        chemin.push_back(gauche ? indices.front() : indices.back());
        return Recomposer(chemin, {gauche ? sym::devant : sym::derriere});
    }
    BoutIncorrect();
}

Alo* CorrigerSelection(Alo* selection, Alo* e) {
    if (!EstListe(selection)) return selection;
    for (Alo* p = selection; EstListe(p) && EstEntier(Premier(p)); p = Reste(p)) {
        if (EstNombreEcrit(e)) {
            if (Reste(p) != nullptr) LeverErreur("CorrigerSelection");
            // A step that lands on a written number must be the last one, since it chooses a
            // digit. Dropping that step selects the number itself: (1 2), where argument 1 is 572,
            // becomes (1).
            return Debut(static_cast<liste*>(selection), Longueur(static_cast<liste*>(selection)) - 1);
        }
        e = ArgumentExp(e, ValeurEntiere(Premier(p)));
        if (e == nullptr) return selection;
    }
    return selection;
}

Alo* CurseurPasMoinsSeul(Alo* position, Alo* e) {
    const Chemin c = Decouper(position);
    if (c.fin != sym::operateur) return position;
    Alo* moins = NoeudEn(e, c.indices);
    if (moins == nullptr || OperateurDe(moins) != op::moins) LeverErreur("CurseurPasMoinsSeul, operateur <> moins");
    // A negation whose argument is not a product is widened to the whole negation. A negated
    // product gives (m operateur (0 0)), which is the sign together with factor 0.
    if (OperateurDe(ArgumentExp(moins, 0)) != op::multiplier) return CheminEnListe(c.indices);
    return Recomposer(c.indices, {Liste3(sym::m, sym::operateur, Liste2(Entier(0), Entier(0)))});
}

}  // namespace quorvin
