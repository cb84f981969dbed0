/*
 * Both normal forms share one computation, Calculer, which takes the recursive norm and a flag for
 * dropping neutral elements. FormeDe keeps each result on its node through FormeGardee. Calculer
 * normalises the arguments first, then flattens them for n-ary operators and drops neutral
 * elements when asked. It then sorts them with InfTotal when the operator allows, answering the
 * original node when nothing changed and a new node otherwise.
 */
#include "algebra/syntaxe/NormesAc.h"

#include <algorithm>
#include <vector>

#include "algebra/FormesGardees.h"
#include "algebra/LectureNoeuds.h"
#include "algebra/syntaxe/OrdreTotal.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/Marqueurs.h"

namespace quorvin {

namespace {

using Norme = Alo* (*)(Alo* e);

bool EstProduit(Alo* operateur) { return operateur == op::multiplier || operateur == op::multiplierImplicite; }

// A whole number or a digit atom of that value.
bool Vaut(Alo* x, int32_t valeur) {
    if (EstEntier(x)) return ValeurEntiere(x) == valeur;
    // A digit atom holds its value in its argument, not in itself.
    return EstChiffre(x) && ValeurEntiere(x->Arguments()) == valeur;
}

// The markers are looked through only to recognise the operator; the unmarked node's own arguments
// are the ones pushed. For example, with c then a+b under a marker, normalising c+(a+b) lists c,
// a, b. A zero-ary node of the same operator stays whole.
void AjouterAplati(std::vector<Alo*>& arguments, Alo* operateur, Alo* forme) {
    Alo* dessous = SousMarqueurs(forme);
    ExpNonEnt* n = CommeExp(dessous);
    if (n == nullptr || n->FOperateur != operateur || n->Classe() == ClasseExp::zeroaire) {
        arguments.push_back(forme);
        return;
    }
    for (Alo* a = n->FArguments; EstListe(a); a = Reste(a)) arguments.push_back(Premier(a));
}

// Drops the neutral elements of a sum or a product; a product holding 0
// becomes (0).
void OterNeutres(std::vector<Alo*>& arguments, Alo* operateur) {
    if (EstProduit(operateur)) {
        // Zero is tested before ones are removed, so 0*1*x becomes (0) in one step.
        if (std::any_of(arguments.begin(), arguments.end(), [](Alo* a) { return Vaut(a, 0); })) {
            arguments = {Entier(0)};
            return;
        }
        std::erase_if(arguments, [](Alo* a) { return Vaut(a, 1); });
        // An emptied product such as 1*1 stands as 1; an emptied sum such as 0+0 stands as 0.
        if (arguments.empty()) arguments.push_back(Entier(1));
    } else if (operateur == op::plus) {
        std::erase_if(arguments, [](Alo* a) { return Vaut(a, 0); });
        if (arguments.empty()) arguments.push_back(Entier(0));
    }
}

// True only when the node's argument list holds exactly these nodes, in this order and count; the
// node is then its own form.
bool MemesArguments(ExpNonEnt* n, const std::vector<Alo*>& arguments) {
    Alo* a = n->FArguments;
    for (Alo* x : arguments) {
        if (!EstListe(a) || Premier(a) != x) return false;
        a = Reste(a);
    }
    return !EstListe(a);
}

liste* ListeDe(const std::vector<Alo*>& elements) {
    ConstructeurListe l;
    for (Alo* x : elements) l.Ajouter(x);
    return l.Resultat();
}

Alo* Calculer(ExpNonEnt* n, Norme norme, bool neutres) {
    if (n->Classe() == ClasseExp::zeroaire) return n;
    // A bracket with arguments is replaced by the form of its first argument, so (a) and a share a
    // form.
    if (n->FOperateur == op::parenthese && EstListe(n->FArguments)) return norme(Argument0(n));
    // Digit strings (nat) are not treated as n-ary here, so their arguments are not flattened and
    // not sorted by this rule.
    const bool naire = n->Classe() == ClasseExp::naire && n->FOperateur != op::nat;
    std::vector<Alo*> arguments;
    for (Alo* a = n->FArguments; EstListe(a); a = Reste(a)) {
        Alo* forme = norme(Premier(a));
        if (naire) AjouterAplati(arguments, n->FOperateur, forme);
        else arguments.push_back(forme);
    }
    if (neutres) OterNeutres(arguments, n->FOperateur);
    // Collapsing to one argument happens only for NormeAC01, and only for sums and products: 1*x
    // gives x, but f(x) stays f(x).
    if (neutres && arguments.size() == 1 && (EstProduit(n->FOperateur) || n->FOperateur == op::plus))
        return arguments.front();
    if (naire || get_prop(n->FOperateur, sym::commutatif) == sym::vrai)
        std::stable_sort(arguments.begin(), arguments.end(), InfTotal);
    return MemesArguments(n, arguments) ? n : CreerExp(n->FOperateur, n->FOperInfos, ListeDe(arguments));
}

// The form kept under `cle`; a node that is its own form keeps `idem`
// rather than itself.
Alo* FormeDe(Alo* e, symbole* cle, Norme norme, bool neutres) {
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return e;
    return FormeGardee(
        n, cle, e, [n](Alo* memo) { return memo == sym::idem ? n : memo; },
        [norme, neutres](ExpNonEnt* x) { return Calculer(x, norme, neutres); },
        [n](Alo* forme) { return forme == n ? sym::idem : forme; });
}

}  // namespace

Alo* NormeAc(Alo* e) { return FormeDe(e, sym::NormeAc, NormeAc, false); }

Alo* NormeAC01(Alo* e) { return FormeDe(e, sym::NormeAC01, NormeAC01, true); }

}  // namespace quorvin
