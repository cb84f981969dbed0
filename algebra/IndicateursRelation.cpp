/*
 * Computes four whole-number indicators for a relation, a connective of relations or an "and"
 * system. Each is undefined (kEntierIndefini) when the shape does not fit. Single relations are
 * graded by their polynomial degree, taken from the algebra's service table, or by which side is a
 * bare variable. Connectives add up their parts by calling the same indicator recursively, and the
 * third indicator grades a system by eliminating variables that occur in a single relation.
 */
#include "algebra/IndicateursRelation.h"

#include <algorithm>
#include <vector>

#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/Exps.h"
#include "expressions/ServicesAlgebre.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

constexpr int32_t kIndefini = kEntierIndefini;

using Indicateur = int32_t (*)(Alo* e);

// The node when it is an expression of class `classe`, else nullptr.
ExpNonEnt* DeClasse(Alo* e, ClasseExp classe) {
    ExpNonEnt* n = CommeExp(e);
    return n != nullptr && n->Classe() == classe ? n : nullptr;
}

bool MultiVariable(Alo* e) { return e->Variable() == sym::multiVar; }

bool EstConnecteur(Alo* x) { return EstExpression(x) && (x->Operateur() == op::et || x->Operateur() == op::ou); }

// The polynomial degree of a relation of one variable; undefined for
// anything else.
int32_t DegreRelation(ExpNonEnt* r) {
    // Only an operator whose relationnel property is the true symbol, used on a relation of a
    // single variable, gets a degree.
    if (MultiVariable(r) || get_prop(r->FOperateur, sym::relationnel) != sym::vrai) return kIndefini;
    return servicesAlgebre.degrePolynome(r);
}

// The indicator of a relation of two sides, `selonDegre` giving it from the
// degree; opAvec answers its first argument's.
int32_t DeRelation(Alo* e, Indicateur memeIndicateur, int32_t (*selonDegre)(ExpNonEnt* r, int32_t d)) {
    ExpNonEnt* r = DeClasse(e, ClasseExp::binaire);
    if (r == nullptr) return kIndefini;
    // For opAvec, the answer is the same indicator of its first argument.
    if (r->FOperateur == op::opAvec) return memeIndicateur(Premier(r->FArguments));
    const int32_t d = DegreRelation(r);
    return d == kIndefini ? kIndefini : selonDegre(r, d);
}

// The sum over the relations of a connective of one variable, plus 1 for
// each nested connective.
int32_t DeConnecteur(Alo* e, Indicateur memeIndicateur) {
    ExpNonEnt* c = DeClasse(e, ClasseExp::naire);
    if (c == nullptr || !EstConnecteur(c) || MultiVariable(c)) return kIndefini;
    int32_t somme = 0;
    for (Alo* a = c->FArguments; EstListe(a); a = Reste(a)) {
        // Any undefined part makes the whole undefined. With indicator 1, (x = 2 or x² = 1) gives
        // 0 + 3 = 3, and a nested connective among the parts adds 1 more.
        const int32_t i = memeIndicateur(Premier(a));
        if (i == kIndefini) return kIndefini;
        somme += i + (EstConnecteur(Premier(a)) ? 1 : 0);
    }
    return somme;
}

// A relation of the system being eliminated: its sides, once exchanged, and
// its variables.
struct Equation {
    Alo* gauche;
    std::vector<Alo*> variables;
    bool plusieurs;
};

std::vector<Alo*> VariablesDe(Alo* e) {
    std::vector<Alo*> v;
    // The node's variable list copied into a vector, in its order.
    for (Alo* x = e->Variables(); EstListe(x); x = Reste(x)) v.push_back(Premier(x));
    return v;
}

// The relation with its sides exchanged when its right side is a bare
// variable and its left side is not a variable that comes before it.
Alo* Orientee(Alo* relation, const std::vector<Alo*>& ordre) {
    ExpNonEnt* r = DeClasse(relation, ClasseExp::binaire);
    if (r == nullptr || r->Variable() == nullptr) return relation;
    Alo* gauche = Premier(r->FArguments);
    Alo* droite = Second(r->FArguments);
    if (!EstAtomeVariable(droite)) return relation;
    // rang is the position in `ordre`, or its size when the variable is absent, so an unlisted
    // variable ranks last.
    const auto rang = [&](Alo* v) { return std::find(ordre.begin(), ordre.end(), v) - ordre.begin(); };
    // With the order (x y), "x = y" stays as it is, while "y = x" and "3 = x" are turned around
    // into "x = y" and "x = 3".
    if (EstAtomeVariable(gauche) && rang(gauche) < rang(droite)) return relation;
    // The turned relation uses the operator named by the commute_en property when it is set, else
    // the same operator.
    Alo* inverse = get_prop(r->FOperateur, sym::commute_en);
    return CreerExp(inverse != nullptr ? inverse : r->FOperateur, nullptr, Liste2(droite, gauche));
}

int32_t Elimination(ExpNonEnt* systeme) {
    std::vector<Alo*> libres = VariablesDe(systeme);
    std::vector<Equation> restantes;
    for (Alo* a = systeme->FArguments; EstListe(a); a = Reste(a)) {
        Alo* relation = Orientee(Premier(a), libres);
        const ExpNonEnt* n = CommeExp(relation);
        // The left side after orientation, or nullptr when the relation is not an expression or is
        // zeroaire.
        Alo* gauche = n != nullptr && n->Classe() != ClasseExp::zeroaire ? Premier(n->FArguments) : nullptr;
        restantes.push_back({gauche, VariablesDe(relation), MultiVariable(relation)});
    }
    bool gaucheVariable = true;
    // Each round takes the first free variable that occurs in exactly one remaining relation, then
    // drops that relation and all its variables from the free list. It stops when no free variable
    // occurs only once. For example, with (x y), x = 2 and y = x+1: y occurs once, so y = x+1 goes
    // and x and y leave the free list; x = 2 remains, which gives 1+1 = 2.
    for (;;) {
        const auto seule = [&](Alo* v) {
            return std::count_if(restantes.begin(), restantes.end(), [&](const Equation& q) {
                       return std::find(q.variables.begin(), q.variables.end(), v) != q.variables.end();
                   }) == 1;
        };
        const auto variable = std::find_if(libres.begin(), libres.end(), seule);
        if (variable == libres.end()) break;
        const auto choisie = std::find_if(restantes.begin(), restantes.end(), [&](const Equation& q) {
            return std::find(q.variables.begin(), q.variables.end(), *variable) != q.variables.end();
        });
        // This stays true only while every eliminated relation had a bare variable as its left
        // side.
        gaucheVariable = gaucheVariable && EstAtomeVariable(choisie->gauche);
        std::erase_if(libres, [&](Alo* v) {
            return std::find(choisie->variables.begin(), choisie->variables.end(), v) != choisie->variables.end();
        });
        restantes.erase(choisie);
    }
    // When every relation was eliminated, the answer is 0 if all had a bare variable on the left,
    // else 1. Otherwise it is 1, plus 1 for each leftover relation of one variable and 2 for each
    // leftover relation of several.
    if (restantes.empty()) return gaucheVariable ? 0 : 1;
    int32_t indicateur = 1;
    for (const Equation& q : restantes) indicateur += q.plusieurs ? 2 : 1;
    return indicateur;
}

}  // namespace

int32_t IndicateurRelation1(Alo* e) {
    if (DeClasse(e, ClasseExp::naire) != nullptr) return DeConnecteur(e, IndicateurRelation1);
    // Degree 0 counts 0, and a degree d of 2 or more counts 2d−1 (3 for a quadratic). Degree 1
    // counts 0 when one side is a bare variable and the other has no variable, else 1: x = 5 gives
    // 0 and 2x = 5 gives 1.
    return DeRelation(e, IndicateurRelation1, [](ExpNonEnt* r, int32_t d) -> int32_t {
        if (d == 0) return 0;
        if (d >= 2) return 2 * d - 1;
        Alo* gauche = Premier(r->FArguments);
        Alo* droite = Second(r->FArguments);
        const bool resolue = (EstAtomeVariable(gauche) && droite->Variable() == nullptr) ||
                             (EstAtomeVariable(droite) && gauche->Variable() == nullptr);
        return resolue ? 0 : 1;
    });
}

int32_t IndicateurRelation2(Alo* e) {
    if (DeClasse(e, ClasseExp::naire) != nullptr) return DeConnecteur(e, IndicateurRelation2);
    // Degree 0 counts 1 here, and any other degree counts 2d−1, so degree 1 always counts 1.
    return DeRelation(e, IndicateurRelation2, [](ExpNonEnt*, int32_t d) { return d == 0 ? 1 : 2 * d - 1; });
}

int32_t IndicateurRelation3(Alo* e) {
    if (ExpNonEnt* systeme = DeClasse(e, ClasseExp::naire))
        return systeme->FOperateur == op::et ? Elimination(systeme) : kIndefini;
    return DeRelation(e, IndicateurRelation3, [](ExpNonEnt* r, int32_t) -> int32_t {
        // Only equalities are graded. No variable gives 0, variables on both sides give 2, and
        // otherwise the answer is 0 when the left side is a bare variable and 1 when it is not.
        if (r->FOperateur != op::egal) return kIndefini;
        Alo* gauche = Premier(r->FArguments);
        Alo* droite = Second(r->FArguments);
        if (r->Variable() == nullptr) return 0;
        if (gauche->Variable() != nullptr && droite->Variable() != nullptr) return 2;
        return EstAtomeVariable(gauche) ? 0 : 1;
    });
}

int32_t IndicateurRelation4(Alo* e) {
    if (ExpNonEnt* systeme = DeClasse(e, ClasseExp::naire))
        return systeme->FOperateur == op::et ? 2 * Longueur(static_cast<liste*>(systeme->FArguments)) + 1 : kIndefini;
    return DeRelation(e, IndicateurRelation4,
                      [](ExpNonEnt* r, int32_t) { return r->FOperateur == op::egal ? 2 : kIndefini; });
}

}  // namespace quorvin
