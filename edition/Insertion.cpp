/*
 * Inserts an expression a beside the cursor under an operator. InsererAuCurseur raises and lowers
 * the cursor, ranks candidate operators with Candidats, and runs insererSurCurs. That function
 * walks down the lowered path one argument at a time, tries InsererIci at each level until a rule
 * applies, and falls back to CombinerAuCurseur at the end of the path. Demarquer then separates
 * the result from its selection marks. When several operators fit, the insertion is kept as text
 * in one static DerniereInsertion, so that changerCollage can redo it with the next operator.
 */
#include "edition/Insertion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/EntreesSorties.h"
#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "edition/Chemins.h"
#include "edition/Marques.h"
#include "edition/NiveauxCurseur.h"
#include "edition/Remplacement.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "expressions/Marqueurs.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"
#include "expressions/Types.h"

namespace quorvin {

namespace {

// Marks the whole of a as selected.
Alo* Choisi(Alo* a) { return MarquerSelection(a, sym::tout); }

Alo* Creer(Alo* o, std::initializer_list<Alo*> arguments) {
    ConstructeurListe l;
    for (Alo* x : arguments) l.Ajouter(x);
    return CreerExp(o, nullptr, l.Resultat());
}

// True when the position is just a cursor kind with no argument number, that is, the cursor stands
// at the edge of the node itself.
bool SorteSeule(Alo* position) { return EstListe(position) && Reste(position) == nullptr && EstSorteCurseur(Premier(position)); }

int32_t Numeros(Alo* position) { return static_cast<int32_t>(Decouper(position).indices.size()); }

bool Vrai(Alo* operateur, symbole* propriete) { return get_prop(operateur, propriete) == sym::vrai; }

bool Relationnel(Alo* x) { return Vrai(OperateurDe(x), sym::relationnel); }

// Accepts a digit node or an integer from 0 to 9.
bool Chiffre(Alo* x) { return EstChiffre(x) || (EstEntier(x) && ValeurEntiere(x) >= 0 && ValeurEntiere(x) <= 9); }

bool CommeUnNombre(Alo* x) { return EstChiffre(x) || EstNombreEcrit(x); }

// The place of e among its parent's arguments keeps it apart from what
// follows or precedes: no parent, brackets, or a block that does not absorb
// it.
bool PlaceEnclose(Alo* parent, int32_t index) {
    // Brackets or the root always keep e apart; an absorbing block keeps it apart only when e sits
    // on the side opposite to the absorption.
    if (parent == nullptr || OperateurDe(parent) == op::parenthese) return true;
    if (!EstBloc(parent)) return false;
    Alo* absorption = AbsorptionBloc(parent);
    return absorption == nullptr || (absorption == sym::gauche && index == 1) ||
           (absorption == sym::droite && index == 0);
}

// a with each of its arguments selected.
Alo* ArgumentsChoisis(Alo* a) {
    ConstructeurListe l;
    // Keeps a's operator and infos, so only the selection marks on its arguments are added.
    for (Alo* x = ArgumentsExp(a); EstListe(x); x = Reste(x)) l.Ajouter(Choisi(Premier(x)));
    return CreerExp(a->Operateur(), a->OperInfos(), l.Resultat());
}

// e and a combined under o at the cursor standing before (`devant`) or
// after e.
Alo* CombinerAuCurseur(Alo* e, Alo* sorte, Alo* o, Alo* a, Alo* parent, int32_t index) {
    // Every kind other than `derriere` counts as standing before e.
    const bool devant = sorte != sym::derriere;
    // After e, a negation added to a sum stays as a separate term: e + (a), with a selected.
    if (o == op::plus && EstNegation(a) && !devant) return Creer(op::plus, {e, Choisi(a)});
    // A negation multiplied in front of e moves e inside the minus sign: a = -(2·x) before e = y
    // gives -(2·x·y), with 2 and x selected and the minus marked `partie`.
    if (o == op::multiplier && EstNegation(a) && devant) {
        Alo* y = ArgumentDeNegation(a);
        ConstructeurListe facteurs;
        if (OperateurDe(y) == op::multiplier && !EstEntier(y))
            for (Alo* f = ArgumentsExp(y); EstListe(f); f = Reste(f)) facteurs.Ajouter(Choisi(Premier(f)));
        else
            facteurs.Ajouter(Choisi(y));
        facteurs.Ajouter(e);
        Alo* produit = CreerExp(op::multiplier, nullptr, facteurs.Resultat());
        return MarquerSelection(Creer(op::moins, {produit}), sym::partie);
    }
    Alo* x = SousMarqueurs(a);
    // e joins a's own arguments when a, without its marks, is an n-ary node of o, e is a leaf, and
    // e's place is enclosed or a binds more tightly than the parent; digits also join a written
    // number under `nat`.
    const bool dansA = (OperateurDe(x) == o && o != op::nat && !EstFeuille(x) && Arite(x) == kAriteN &&
                        EstFeuille(e) &&
                        (PlaceEnclose(parent, index) || PrioriteParenthesage(x) > Priorite(parent))) ||
                       (o == op::nat && OperateurDe(x) == op::nat && Chiffre(e));
    if (dansA) {
        const int32_t n = NombreArguments(x);
        // With the cursor before e, a comes first, so e goes after a's last argument: a = x+y
        // before e = z gives x+y+z, with x and y selected.
        Alo* ici = devant ? Liste2(Entier(n - 1), sym::derriere) : Liste2(Entier(0), sym::devant);
        return RempOuInsIciNaire(ArgumentsChoisis(x), ici, e, false, true, true);
    }
    // If e is n-ary and o's priority is not below e's, a goes among e's arguments, first or last
    // depending on the cursor's side.
    if (EstNaire(e) && Priorite(o) >= Priorite(e)) {
        Alo* ici = devant ? Liste2(Entier(0), sym::devant) : Liste2(Entier(NombreArguments(e) - 1), sym::derriere);
        return RempOuInsIciNaire(e, ici, a, true, true, true);
    }
    // Otherwise a binary node is built, with a on the cursor's side and selected.
    return devant ? Creer(o, {Choisi(a), e}) : Creer(o, {e, Choisi(a)});
}

// o over the arguments debut … fin-1 of e, or the argument alone.
Alo* Partie(Alo* e, int32_t debut, int32_t fin) {
    // A range of one argument gives that argument itself, not a node with one argument.
    if (fin - debut == 1) return ArgumentExp(e, debut);
    ConstructeurListe l;
    for (int32_t k = debut; k < fin; ++k) l.Ajouter(ArgumentExp(e, k));
    return CreerExp(e->Operateur(), nullptr, l.Resultat());
}

// The first rules, at e or one of its arguments; null when none applies.
Alo* InsererIci(Alo* e, Alo* haut, Alo* bas, Alo* o, Alo* a, Alo* parent, int32_t index) {
    const Chemin cb = Decouper(bas);
    // k is the first argument number on the lowered path, or -1 when the cursor is at e's own
    // edge.
    const int32_t k = cb.indices.empty() ? -1 : cb.indices.front();
    const int32_t n = NombreArguments(e);
    // A relation whose other side is still empty.
    Alo* commute = Vrai(o, sym::commutatif) ? o : get_prop(o, sym::commute_en);
    // In a two-sided relation o whose other side is a placeholder, a replaces the placeholder.
    // With the cursor at argument 1 and argument 0 empty, the result is commute(argument 1, a).
    if (OperateurDe(e) == o && Vrai(o, sym::relationnel) && commute != nullptr && n == 2 && (k == 0 || k == 1) &&
        EstPlaceholder(ArgumentExp(e, 1 - k)))
        return k == 0 ? Creer(commute, {Choisi(a), ArgumentExp(e, 0)}) : Creer(commute, {ArgumentExp(e, 1), Choisi(a)});
    // A written number counts as a node of `nat`, so digits typed beside it are merged into it.
    Alo* operateurE = EstNombreEcrit(e) ? op::nat : OperateurDe(e);
    // Among the arguments of a node of the same operator.
    // The cursor among e's arguments: beside argument k (the lowered cursor
    // may go further down that argument's edge), or at e's own edge.
    Alo* placeBas = Liste2(Entier(k >= 0 ? k : (SorteDe(bas) == sym::derriere ? n - 1 : 0)), SorteDe(bas));
    if (EstNaire(e) && operateurE == o) return RempOuInsIciNaire(e, placeBas, a, true, true, true);
    // Splitting the arguments of a node that binds at least as tightly.
    const bool premiereCondition =
        !SorteSeule(haut) || OperateurDe(a) != o || PrioriteParenthesage(e) < Priorite(o);
    if (premiereCondition && EstNaire(e) && operateurE != o && !EstBloc(e) && PrioriteParenthesage(e) >= Priorite(o)) {
        // coupure is the number of e's arguments that go before a, and being after argument k at
        // depth one adds one. For example, with three arguments and the cursor after argument 1,
        // coupure is 2, which gives o(arguments 0–1, a, argument 2).
        int32_t coupure = k < 0 ? (SorteDe(bas) == sym::derriere ? n : 0) : k;
        if (k >= 0 && SorteDe(bas) == sym::derriere && cb.indices.size() == 1) ++coupure;
        if (coupure <= 0) return Creer(o, {Choisi(a), e});
        if (coupure >= n) return Creer(o, {e, Choisi(a)});
        // A split inside e needs an n-ary o; otherwise control falls through to the later rules.
        if (Arite(o) == kAriteN) return Creer(o, {Partie(e, 0, coupure), Choisi(a), Partie(e, coupure, n)});
    }
    if (SorteSeule(haut) && (SorteSeule(bas) || PrioriteParenthesage(e) >= Priorite(o) || !premiereCondition))
        return CombinerAuCurseur(e, SorteDe(haut), o, a, parent, index);
    // Null makes insererSurCurs descend into the argument on the lowered path.
    return nullptr;
}

// The last insertion, kept as texts so that it survives the purges that
// reclaim the expressions between two commands.
struct DerniereInsertion {
    bool presente = false;
    std::string e, haut, bas, a, selection, resultat;
    // The operators are stored as pointers, unlike the other fields, which are kept as text.
    std::vector<Alo*> candidats;  // operator symbols, permanent
};

DerniereInsertion& Derniere() {
    // A single instance is shared by InsererAuCurseur, changerCollage and
    // OublierDerniereInsertion.
    static DerniereInsertion derniere;
    return derniere;
}

// Tests U's parent, when there is one, and then every node along the lowered path from U's depth
// down to L.
bool SurLeChemin(Alo* e, const std::vector<int32_t>& versU, const std::vector<int32_t>& versL, bool (*test)(Alo*)) {
    if (!versU.empty() && test(NoeudEn(e, versU, versU.size() - 1))) return true;
    for (std::size_t l = versU.size(); l <= versL.size(); ++l)
        if (test(NoeudEn(e, versL, l))) return true;
    return false;
}

bool AdditifOuRelation(Alo* x) { return x != nullptr && (OperateurDe(x) == op::plus || Relationnel(x)); }

bool DeTypeBooleen(Alo* x) { return x != nullptr && TypeDeTypeExp(x) == sym::booleen; }

// A relation d goes first when a fills the empty side of a relation d above
// the cursor, a variable facing a value or the reverse.
bool RemplitUneRelation(Alo* e, const std::vector<int32_t>& versU, Alo* d, Alo* a) {
    // Looks at every node from the root down to U, checking each relation d that has an empty
    // side.
    for (std::size_t l = 0; l <= versU.size(); ++l) {
        Alo* r = NoeudEn(e, versU, l);
        if (OperateurDe(r) != d || NombreArguments(r) != 2) continue;
        for (int32_t cote = 0; cote < 2; ++cote) {
            if (!EstPlaceholder(ArgumentExp(r, cote))) continue;
            Alo* autre = ArgumentExp(r, 1 - cote);
            const bool aVariable = EstAtomeVariable(SousMarqueurs(a));
            const bool autreVariable = EstAtomeVariable(autre);
            // Either a is a variable and the other side contains no variables, or the other side
            // is a variable and a contains none.
            if ((aVariable && autre->Variables() == nullptr) || (autreVariable && SousMarqueurs(a)->Variables() == nullptr))
                return true;
        }
    }
    return false;
}

// Orders the operators to try. Boolean expressions favour `et` and `ou`, an additive or relational
// context favours `plus`, and a number-like a beside a number adds `nat`, placed first outside
// additive contexts.
std::vector<Alo*> Candidats(Alo* e, Alo* haut, Alo* bas, Alo* a, Alo* d) {
    const std::vector<int32_t> versU = Decouper(haut).indices;
    const std::vector<int32_t> versL = Decouper(bas).indices;
    Alo* U = NoeudEn(e, versU);
    Alo* L = NoeudEn(e, versL);
    const bool additif = SurLeChemin(e, versU, versL, AdditifOuRelation);
    std::vector<Alo*> candidats;
    if (DeTypeBooleen(a)) {
        candidats = DeTypeBooleen(U) ? std::vector<Alo*>{op::et, op::ou} : std::vector<Alo*>{op::multiplier, op::plus, op::et, op::ou};
    } else if (DeTypeBooleen(L)) {
        candidats = {op::multiplier, op::plus, op::et, op::ou};
    } else {
        candidats = additif ? std::vector<Alo*>{op::plus, op::multiplier} : std::vector<Alo*>{op::multiplier, op::plus};
        if (CommeUnNombre(SousMarqueurs(a)) && CommeUnNombre(L)) {
            if (additif) candidats.push_back(op::nat);
            else candidats.insert(candidats.begin(), op::nat);
        }
    }
    if (d == nullptr) return candidats;
    const auto present = std::find(candidats.begin(), candidats.end(), d);
    // A relational d that fills no empty side is only appended, when it is absent, so it is not
    // tried first.
    if (Vrai(d, sym::relationnel) && !RemplitUneRelation(e, versU, d, a)) {
        if (present == candidats.end()) candidats.push_back(d);
        return candidats;
    }
    // Otherwise d is moved to the front, with no duplicate left.
    if (present != candidats.end()) candidats.erase(present);
    candidats.insert(candidats.begin(), d);
    return candidats;
}

Insertion Inserer(Alo* e, Alo* haut, Alo* bas, Alo* o, Alo* a) {
    // Demarquer strips the marks that insererSurCurs put on a and returns the clean expression
    // with its selection.
    const ExpressionDemarquee d = Demarquer(insererSurCurs(e, haut, bas, o, a));
    return {d.expression, d.selection};
}

}  // namespace

Alo* insererSurCurs(Alo* e, Alo* haut, Alo* bas, Alo* o, Alo* a, Alo* parent, int32_t index) {
    TracerEdition("remp, entrée dans insererSurCurs, e=# pH=# pB=# o=# a=#"_cp, {e, haut, bas, o, a});
    // The local rules are tried only when the raised path has at most one argument number left,
    // that is, at or just above the raised level.
    Alo* resultat = Numeros(haut) <= 1 ? InsererIci(e, haut, bas, o, a, parent, index) : nullptr;
    if (resultat == nullptr) {
        const Chemin cb = Decouper(bas);
        if (cb.indices.empty()) {
            resultat = CombinerAuCurseur(e, SorteDe(bas), o, a, parent, index);
        } else {
            // Descends into argument b, dropping haut's first element only when it is an integer,
            // and passes e and b as the parent and index; RemplaceNthArg then rebuilds e around
            // the result.
            const int32_t b = cb.indices.front();
            Alo* hautSuivant = EstListe(haut) && EstEntier(Premier(haut)) ? Reste(haut) : haut;
            resultat = RemplaceNthArg(e, b, insererSurCurs(ArgumentExp(e, b), hautSuivant, Reste(bas), o, a, e, b));
        }
    }
    TracerEdition("remp, sortie de insererSurCurs, e=# pH=# pB=# o=# a=# result=#", {e, haut, bas, o, a, resultat});
    return resultat;
}

Insertion InsererAuCurseur(Alo* e, Alo* curseur, Alo* a, Alo* operateur, Alo* reference) {
    Alo* haut = RemonterCurseur(curseur, e);
    // A cursor inside a slot means the slot is replaced by a, with no operator chosen.
    if (SorteDe(haut) == sym::dedans) {
        const ExpressionEtPosition r = remplacer(e, haut, a, false);
        return {r.expression, r.position};
    }
    Alo* bas = DescendreCurseur(curseur, e);
    std::vector<Alo*> candidats = Candidats(e, haut, bas, a, operateur);
    Insertion r = Inserer(e, haut, bas, candidats.front(), a);
    // The result is compared to reference by pointer; on a match, the next candidate is used, and
    // the list is rotated so that it stays first.
    if (r.expression == reference && candidats.size() > 1) {
        std::rotate(candidats.begin(), candidats.begin() + 1, candidats.end());
        r = Inserer(e, haut, bas, candidats.front(), a);
    }
    DerniereInsertion& derniere = Derniere();
    // Only insertions with alternatives are remembered, so changerCollage gives nothing after one
    // that had a single candidate.
    derniere.presente = candidats.size() > 1;
    if (derniere.presente) {
        derniere.e = ExpToStrGroupe(e);
        derniere.haut = Texte(haut);
        derniere.bas = Texte(bas);
        derniere.a = ExpToStrGroupe(a);
        derniere.selection = Texte(r.selection);
        derniere.resultat = ExpToStrGroupe(r.expression);
        derniere.candidats = candidats;
    }
    return r;
}

std::optional<Insertion> changerCollage(Alo* e, Alo* selection) {
    DerniereInsertion& derniere = Derniere();
    TracerEdition("col, changerCollage Express=# posDsExpress=# mode=# selection=", {e, selection});
    // The stored texts of the expression and selection must still match exactly; any other edit in
    // between makes this give nothing.
    if (!derniere.presente || ExpToStrGroupe(e) != derniere.resultat || Texte(selection) != derniere.selection)
        return std::nullopt;
    // The rotation is cyclic, so after the last operator the first one comes back.
    std::rotate(derniere.candidats.begin(), derniere.candidats.begin() + 1, derniere.candidats.end());
    const Insertion r = Inserer(LireExp(derniere.e, false), LireTexte(derniere.haut), LireTexte(derniere.bas),
                                derniere.candidats.front(), LireExp(derniere.a, false));
    // Updating the stored result lets a repeated call keep cycling through the operators.
    derniere.selection = Texte(r.selection);
    derniere.resultat = ExpToStrGroupe(r.expression);
    return r;
}

void OublierDerniereInsertion() { Derniere() = DerniereInsertion(); }

Alo* OperateurDeGlisser(Alo* e, Alo* selection, Alo* curseur) {
    // Raising and then lowering the cursor gives a path to the argument beside which the cursor
    // stands; versE is the node above that argument.
    const Chemin c = Decouper(DescendreCurseur(RemonterCurseur(curseur, e), e));
    if (!EstSorteCurseur(c.fin) || c.indices.empty()) return nullptr;
    const std::vector<int32_t> versE(c.indices.begin(), c.indices.end() - 1);
    const Chemin q = Decouper(selection);
    // The selection must be either a single argument of that node, with a path one longer and no
    // kind at its end, or a multiple selection of its arguments that is not of the `moins` sort.
    const bool unArgument = q.fin == nullptr && q.indices.size() == versE.size() + 1 &&
                            std::equal(versE.begin(), versE.end(), q.indices.begin());
    const bool plusieurs = EstSelectionMultiple(q.fin) && !EstSelectionMoins(q.fin) && q.indices == versE;
    if (!unArgument && !plusieurs) return nullptr;
    Alo* operateur = OperateurDe(NoeudEn(e, versE));
    // The operator must be commutative or have a `commute_en` property.
    if (!Vrai(operateur, sym::commutatif) && get_prop(operateur, sym::commute_en) == nullptr) return nullptr;
    TracerEdition("drag, dans même opérateur commutable"_cp, {operateur});
    return operateur;
}

}  // namespace quorvin
