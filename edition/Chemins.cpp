/*
 * Splits positions into their leading argument numbers and the element that ends them, and builds
 * positions back from such numbers. A position is a plain list: a path of whole numbers from the
 * root, then a cursor kind (devant, derriere, dedans), `operateur`, or an (m …) list. ArgumentsExp
 * decides what counts as the children of a node, and ArgumentExp and NoeudEn walk a path through
 * those children, so every walk into a number or a node follows the same rule. The remaining
 * predicates classify nodes as placeholders, written numbers, leaves or negations for the editing
 * code.
 */
#include "edition/Chemins.h"

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/Marqueurs.h"
#include "expressions/Operateurs.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

// Whole numbers are taken from the front while they last; the first other element becomes fin and
// its tail suite. Example: (1 2 devant) gives indices {1, 2}, fin devant and suite null; (0 (m 1
// 3)) gives {0} and fin (m 1 3); (1 2) leaves fin and suite null.
Chemin Decouper(Alo* position) {
    Chemin c;
    Alo* p = position;
    while (EstListe(p) && EstEntier(Premier(p))) {
        c.indices.push_back(ValeurEntiere(Premier(p)));
        p = Reste(p);
    }
    if (EstListe(p)) {
        c.fin = Premier(p);
        c.suite = Reste(p);
    }
    return c;
}

liste* CheminEnListe(const std::vector<int32_t>& indices) {
    ConstructeurListe l;
    for (int32_t k : indices) l.Ajouter(Entier(k));
    return l.Resultat();
}

liste* Recomposer(const std::vector<int32_t>& indices, std::initializer_list<Alo*> fin) {
    ConstructeurListe l;
    for (int32_t k : indices) l.Ajouter(Entier(k));
    for (Alo* x : fin) l.Ajouter(x);
    return l.Resultat();
}

liste* Recomposer(const std::vector<int32_t>& indices, liste* fin) {
    ConstructeurListe l;
    for (int32_t k : indices) l.Ajouter(Entier(k));
    // Elements of fin are copied until its tail stops being a list, so {0, 2} with (devant) gives
    // (0 2 devant).
    for (Alo* x = fin; EstListe(x); x = Reste(x)) l.Ajouter(Premier(x));
    return l.Resultat();
}

bool EstSorteCurseur(const Alo* x) { return x == sym::devant || x == sym::derriere || x == sym::dedans; }

bool EstSelectionMultiple(const Alo* x) { return EstListe(x) && Premier(x) == sym::m; }

// Only the second element is checked, which tells (m operateur s) apart from (m i j …), whose
// second element is a number.
bool EstSelectionMoins(const Alo* x) { return EstSelectionMultiple(x) && Second(x) == sym::operateur; }

// Non-number elements are skipped, so (m operateur s) yields an empty vector.
std::vector<int32_t> IndicesSelection(const Alo* m) {
    std::vector<int32_t> indices;
    for (Alo* x = Reste(m); EstListe(x); x = Reste(x))
        if (EstEntier(Premier(x))) indices.push_back(ValeurEntiere(Premier(x)));
    return indices;
}

liste* SelectionMultiple(const std::vector<int32_t>& indices) {
    ConstructeurListe l;
    l.Ajouter(sym::m);
    for (int32_t k : indices) l.Ajouter(Entier(k));
    return l.Resultat();
}

bool EstCurseur(Alo* position) { return SorteDe(position) != nullptr; }

// Only the last element decides: (0 2 dedans) gives dedans, while (0 2) and (1 operateur) give
// null; anything that is not a list gives null at once.
Alo* SorteDe(Alo* position) {
    if (!EstListe(position)) return nullptr;
    Alo* dernier = Dernier(static_cast<liste*>(position));
    return EstSorteCurseur(dernier) ? dernier : nullptr;
}

// The list is rebuilt element by element, with sorte in place of the element whose tail is null,
// that is the last one: (1 devant) with derriere becomes (1 derriere).
liste* AvecSorte(Alo* position, Alo* sorte) {
    ConstructeurListe l;
    for (Alo* x = position; EstListe(x); x = Reste(x))
        l.Ajouter(Reste(x) == nullptr ? sorte : Premier(x));
    return l.Resultat();
}

// A whole number takes its children from its own Arguments(). Any other node must be an expression
// that is not zeroaire and whose FArguments is a list. Otherwise null is returned, and EstFeuille
// reads that as a leaf.
liste* ArgumentsExp(Alo* e) {
    if (EstEntier(e)) return static_cast<liste*>(e->Arguments());
    const ExpNonEnt* n = CommeExp(e);
    if (n == nullptr || n->Classe() == ClasseExp::zeroaire || !EstListe(n->FArguments)) return nullptr;
    return static_cast<liste*>(n->FArguments);
}

int32_t NombreArguments(Alo* e) { return Longueur(ArgumentsExp(e)); }

Alo* ArgumentExp(Alo* e, int32_t k) {
    // Negative indices are refused before NiemeReste is called; when NiemeReste gives no rest,
    // null is returned as well.
    if (k < 0) return nullptr;
    liste* reste = NiemeReste(ArgumentsExp(e), k);
    return reste != nullptr ? reste->premier : nullptr;
}

Alo* NoeudEn(Alo* e, const std::vector<int32_t>& indices, std::size_t longueur) {
    // Only the first longueur numbers are followed, and longueur must not exceed indices.size().
    // Once a step finds no argument, e stays null, so a path leaving the tree gives null instead
    // of failing; shorter lengths reach the ancestors of a node.
    for (std::size_t i = 0; i < longueur && e != nullptr; ++i) e = ArgumentExp(e, indices[i]);
    return e;
}

// The slot is a zero-ary var expression whose argument is one of two shared symbols, compared by
// identity.
bool EstPlaceholder(Alo* x) {
    const ExpNonEnt* n = CommeExp(x);
    return n != nullptr && n->Classe() == ClasseExp::zeroaire && n->FOperateur == op::var &&
           (n->FArguments == exs::placeholder || n->FArguments == exs::livre);
}

bool EstNombreEcrit(Alo* x) {
    // Negative whole numbers fall outside, so EstFeuille and EstNaire treat them through their
    // arguments like other nodes.
    if (EstEntier(x)) return ValeurEntiere(x) >= 0;
    const ExpNonEnt* n = CommeExp(x);
    return n != nullptr && n->FOperateur == op::nat;
}

bool EstFeuille(Alo* x) { return EstNombreEcrit(x) || ArgumentsExp(x) == nullptr; }

bool EstNaire(Alo* x) { return EstNombreEcrit(x) || (!EstFeuille(x) && Arite(x) == kAriteN); }

Alo* InfosReconstruites(Alo* e) {
    Alo* infos = e->OperInfos();
    // Only a product whose information list starts with the number 0 loses that first element;
    // every other node keeps its information unchanged.
    if (e->Operateur() != op::multiplier || !EstListe(infos) || Premier(infos) != Entier(0)) return infos;
    return Reste(infos);
}

bool EstNegation(Alo* x) {
    // Marks around the node are looked through first, so a marked minus still counts; a negative
    // whole number counts without being a moins node.
    x = SousMarqueurs(x);
    if (EstEntier(x)) return ValeurEntiere(x) < 0;
    return !EstFeuille(x) && x->Operateur() == op::moins;
}

Alo* ArgumentDeNegation(Alo* x) { return ArgumentExp(SousMarqueurs(x), 0); }

bool EstPartieDeNombre(Alo* x) {
    if (EstEntier(x) || EstChiffre(x)) return true;
    const ExpNonEnt* n = CommeExp(x);
    return n != nullptr && (n->FOperateur == op::nat || n->FOperateur == op::Dec);
}

}  // namespace quorvin
