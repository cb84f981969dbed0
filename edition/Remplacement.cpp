/*
 * Rebuilds an expression along a position, one level per call. Remplace follows the integer steps
 * of the position and rebuilds each parent with RemplaceNthArg. At the last level it hands over to
 * RempOuInsIci, to the sign rules or to the n-ary rules. A node's markers are stripped with
 * SousMarqueurs before the node is rebuilt and put back with RemettreMarqueurs, so marks survive
 * the edit. The public `remplacer` functions always ask for marks and then turn them into
 * positions with Demarquer.
 */
#include "edition/Remplacement.h"

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/EditionNombres.h"
#include "edition/Marques.h"
#include "edition/Positions.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/Marqueurs.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

[[noreturn]] void PositionIncorrecte() { LeverErreur("remplace, position incorrecte"); }

Alo* Placeholder(bool marques) { return marques ? PlaceholderMarque() : CreerVariable("?"); }

// A deletion (`rien`) leaves an empty slot. Any other replacement is marked as wholly selected, so
// it becomes the new selection.
Alo* Remplacant(Alo* a, bool marques) {
    if (a == sym::rien) return Placeholder(marques);
    return marques ? MarquerSelection(a, sym::tout) : a;
}

// A positive number or non-zero digit, that the opposite turns into a
// negative number.
int32_t ValeurPositive(Alo* x) {
    // Markers are looked through. Anything that is not a number or a digit gives 0, and zero or a
    // negative integer also fails the callers' test for a value greater than 0.
    x = SousMarqueurs(x);
    if (EstEntier(x)) return ValeurEntiere(x);
    if (EstChiffre(x)) return ValeurEntiere(x->Arguments());
    return 0;
}

// The negative number whose absolute value a is, with a's marks: what
// marked the absolute value marks it inside the negative number.
Alo* NegatifMarque(Alo* a) {
    if (!EstMarqueur(a)) return Entier(-static_cast<int64_t>(ValeurPositive(a)));
    Alo* info = a->OperInfos();
    // The mark moves one level down, to argument 0 (the absolute value) of the negative number. A
    // cursor before 5 becomes (0 devant), a whole selection becomes (0), and a position list gets
    // 0 in front; any other information is kept as it is.
    if (info == sym::devant) info = Liste2(Entier(0), sym::devant);
    else if (info == sym::tout) info = Liste1(Entier(0));
    else if (EstListe(info)) info = Cons(Entier(0), info);
    return CreerExpCurseur(a->Operateur(), info, Liste1(NegatifMarque(Premier(a->Arguments()))));
}

// What may stand as a part of a decimal number: digits or an empty slot.
bool PartieDeDecimal(Alo* a) {
    Alo* x = SousMarqueurs(a);
    return EstNombreEcrit(x) || EstChiffre(x) || EstPlaceholder(x);
}

// A decimal whose part n becomes a, which is not written with digits: as its
// text reads, a beside the decimal whose part n is left empty (x,5 is x
// times ?,5).
Alo* DecimalCoupe(Alo* decimal, int32_t n, Alo* a) {
    Alo* vide = CreerVariable("?");
    // When part 1 of 3,5 is replaced by x, the result is 3,? times x, so a stays on the side of
    // the part it replaced.
    Alo* reste = n == 0 ? CreerExp(op::Dec, nullptr, Liste2(vide, ArgumentExp(decimal, 1)))
                        : CreerExp(op::Dec, nullptr, Liste2(ArgumentExp(decimal, 0), vide));
    return CreerExp(op::multiplier, nullptr, n == 0 ? Liste2(a, reste) : Liste2(reste, a));
}

bool UneSorte(Alo* reste) { return EstListe(reste) && Reste(reste) == nullptr && EstSorteCurseur(Premier(reste)); }

// The selected digits or arguments of a position (k …) or ((m i j …)).
std::vector<int32_t> Selectionnes(Alo* position) {
    Alo* x = Premier(position);
    if (EstEntier(x)) return {ValeurEntiere(x)};
    // A minus selection does not list arguments here, so it raises the error.
    if (EstSelectionMultiple(x) && !EstSelectionMoins(x)) return IndicesSelection(x);
    PositionIncorrecte();
}

Alo* Remplace(Alo* e, Alo* position, Alo* a, bool marques, bool aplatir);

// The sign of a negated product with some of its factors, replaced.
Alo* RemplaceSigneEtFacteurs(Alo* e, Alo* selection, Alo* a, bool marques, bool aplatir) {
    Alo* s = Reste(Reste(selection)) != nullptr ? Troisieme(selection) : nullptr;
    // The selection must be (m operateur s), with s starting at argument 0, the product that the
    // minus negates.
    if (OperateurDe(e) != op::moins || !EstListe(s) || Premier(s) != Entier(0))
        LeverErreur("remplace, situation \"operateur\" incorrecte");
    Alo* produit = ArgumentExp(e, 0);
    // A replacement that is not itself a negation replaces the whole negation, so the sign goes
    // together with the selected factors.
    if (!EstNegation(a)) return Remplace(produit, Reste(s), a, marques, aplatir);
    Alo* interieur = Remplace(produit, Reste(s), ArgumentDeNegation(a), marques, aplatir);
    // If the product came back wholly selected, that mark is lifted onto the new negation.
    // Otherwise the negation is marked `partie`, and its selected part stays marked inside it.
    const bool tout = marques && OperateurDe(interieur) != op::curseur && EstMarqueur(interieur) &&
                      interieur->OperInfos() == sym::tout;
    if (tout) interieur = Premier(interieur->Arguments());
    Alo* negation = CreerExp(op::moins, nullptr, Liste1(interieur));
    return marques ? MarquerSelection(negation, tout ? sym::tout : sym::partie) : negation;
}

Alo* Remplace(Alo* e, Alo* position, Alo* a, bool marques, bool aplatir) {
    if (position == nullptr || (UneSorte(position) && Premier(position) == sym::dedans)) return Remplacant(a, marques);
    if (!EstListe(position)) PositionIncorrecte();
    Alo* x = Premier(position);
    // Digits deleted in the number that the drop cursor stands in.
    if (EstListe(SorteCurseur(e)) || SorteCurseur(e) == sym::devant || SorteCurseur(e) == sym::derriere) {
        if (EstNombreEcrit(SousMarqueurs(e)) && Reste(position) == nullptr) {
            if (a != sym::rien) LeverErreur(std::string("remplace, cas non prévu dans un entier"_cp));
            return SupprimerChiffresSousCurseur(e, Selectionnes(position));
        }
    }
    if (EstMarqueur(e)) return RemettreMarqueurs(e, Remplace(SousMarqueurs(e), position, a, marques, aplatir));
    if (x == sym::operateur && Reste(position) == nullptr) {
        // The sign alone: deleting it leaves what it negated.
        if (a != sym::rien || !EstNegation(e)) PositionIncorrecte();
        Alo* argument = ArgumentExp(e, 0);
        return marques ? MarquerCurseur(argument, sym::devant) : argument;
    }
    if (EstEntier(x)) {
        const int32_t k = ValeurEntiere(x);
        Alo* argument = ArgumentExp(e, k);
        if (argument == nullptr) PositionIncorrecte();
        Alo* reste = Reste(position);
        // The argument itself is replaced when the position stops at it, names its inside slot, or
        // is a cursor kind on a parenthesised argument. Otherwise the edit goes deeper, and this
        // node is rebuilt around the result.
        const bool ici = reste == nullptr || (UneSorte(reste) && Premier(reste) == sym::dedans) ||
                         (OperateurDe(argument) == op::parenthese && UneSorte(reste));
        if (ici) return RempOuInsIci(e, Liste1(x), a, marques, aplatir, false);
        return RemplaceNthArg(e, k, Remplace(argument, reste, a, marques, aplatir));
    }
    if (EstSelectionMoins(x)) return RemplaceSigneEtFacteurs(e, x, a, marques, aplatir);
    // A multiple selection is handled only among the arguments of an n-ary node; any other shape
    // raises the error.
    if (EstSelectionMultiple(x) && EstNaire(e)) return RempOuInsIciNaire(e, position, a, marques, aplatir, false);
    PositionIncorrecte();
}

}  // namespace

Alo* remplace(Alo* e, Alo* position, Alo* a, bool marques, bool aplatir) {
    TracerEdition("remp, entrée dans remplace, e=# p=# a=#"_cp, {e, position, a});
    Alo* resultat = Remplace(e, position, a, marques, aplatir);
    TracerEdition("remp, sortie de remplace, e=# p=# a=# result=#", {e, position, a, resultat});
    return resultat;
}

Alo* RemplaceNthArg(Alo* e, int32_t n, Alo* a) {
    TracerEdition("remp, entrée dans RemplaceNthArg, e=# n=# a=#"_cp, {e, Entier(n), a});
    Alo* base = SousMarqueurs(e);
    if (ArgumentExp(base, n) == nullptr) PositionIncorrecte();
    Alo* resultat = nullptr;
    // Under a minus, a positive number or a non-zero digit becomes a single negative number.
    // Putting 5 into -? gives -5, which carries the marks of 5.
    if (OperateurDe(base) == op::moins && ValeurPositive(a) > 0) {
        resultat = NegatifMarque(a);
    } else if (OperateurDe(base) == op::Dec && !EstEntier(base) && !PartieDeDecimal(a)) {
        resultat = DecimalCoupe(base, n, a);
    } else {
        ConstructeurListe arguments;
        int32_t k = 0;
        for (Alo* x = ArgumentsExp(base); EstListe(x); x = Reste(x), ++k) arguments.Ajouter(k == n ? a : Premier(x));
        resultat = CreerExp(base->Operateur(), InfosReconstruites(base), arguments.Resultat());
    }
    resultat = RemettreMarqueurs(e, resultat);
    TracerEdition("remp, sortie de RemplaceNthArg, e=# n=# a=# result=#", {e, Entier(n), a, resultat});
    return resultat;
}

Alo* RempOuInsIci(Alo* e, Alo* position, Alo* a, bool marques, bool aplatir, bool insertion) {
    TracerEdition("remp, entrée dans RempOuInsIci, e=# p=# a=#"_cp, {e, position, a});
    Alo* base = SousMarqueurs(e);
    Alo* resultat = nullptr;
    if (EstNaire(base)) {
        resultat = RemettreMarqueurs(e, RempOuInsIciNaire(base, position, a, marques, aplatir, insertion));
    } else {
        // A node that is not n-ary accepts only (k …) positions. `insertion` has no effect here,
        // so argument k is replaced.
        if (!EstListe(position) || !EstEntier(Premier(position))) PositionIncorrecte();
        resultat = RemplaceNthArg(e, ValeurEntiere(Premier(position)), Remplacant(a, marques));
    }
    TracerEdition("remp, sortie de RempOuInsIci, e=# p=# a=# result=#", {e, position, a, resultat});
    return resultat;
}

ExpressionEtPosition remplacer(Alo* e, Alo* position, Alo* a, bool aplatir) {
    TracerEdition("remp, entrée dans remplacer, e=# p=# a=#"_cp, {e, position, a});
    const ExpressionDemarquee d = Demarquer(remplace(e, position, a, true, aplatir));
    const ExpressionEtPosition resultat{d.expression, a == sym::rien ? d.curseur : d.selection};
    TracerEdition("remp, sortie de remplacer, res=# posRes=#", {resultat.expression, resultat.position});
    return resultat;
}

ExpressionEtPosition remplacerAvecCurseur(Alo* e, Alo* position, Alo* a, bool aplatir) {
    TracerEdition("remp, entrée dans remplacerAvecCurseur, e=# p=# a=#"_cp, {e, position, a});
    const ExpressionDemarquee d = Demarquer(remplace(e, position, a, true, aplatir));
    Alo* curseur = d.curseur;
    // The right end of the selection is used only when no cursor mark came back and a selection
    // did. With neither, the answer stays `rien`.
    if (curseur == sym::rien && d.selection != sym::rien)
        curseur = PositionDeBoutDeSelection(d.expression, d.selection, sym::droite);
    const ExpressionEtPosition resultat{d.expression, curseur};
    TracerEdition("remp, sortie de remplacerAvecCurseur, res=# posRes=#", {resultat.expression, resultat.position});
    return resultat;
}

ExpressionEtPosition supprimerSousExp(Alo* e, Alo* position) {
    TracerEdition("remp, entrée dans supprimerSousExp, e=# p=#"_cp, {e, position});
    const ExpressionEtPosition resultat = remplacer(e, position, sym::rien, false);
    TracerEdition("remp, sortie de supprimerSousExp, res=# posRes=#", {resultat.expression, resultat.position});
    return resultat;
}

}  // namespace quorvin
