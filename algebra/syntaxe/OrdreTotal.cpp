/*
 * InfTotal asks Inf first, both ways, and falls back to ComparerStructure only when neither side
 * comes first. ComparerStructure walks both nodes in step, recursing into their arguments under a
 * depth guard.
 */
#include "algebra/syntaxe/OrdreTotal.h"

#include <compare>
#include <string>

#include "algebra/LectureNoeuds.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "expressions/Exps.h"

namespace quorvin {

namespace {

std::strong_ordering ComparerTextes(const Alo* a, const Alo* b) { return Texte(a) <=> Texte(b); }

std::strong_ordering ComparerStructure(Alo* a, Alo* b) {
    if (a == b) return std::strong_ordering::equal;
    // Whole numbers come before every other object and among themselves by value.
    if (EstEntier(a) || EstEntier(b)) {
        if (EstEntier(a) && EstEntier(b)) return ValeurEntiere(a) <=> ValeurEntiere(b);
        return EstEntier(a) ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    ExpNonEnt* x = CommeExp(a);
    ExpNonEnt* y = CommeExp(b);
    // When either side is not a node, their texts decide.
    if (x == nullptr || y == nullptr) return ComparerTextes(a, b);
    GardeProfondeur garde;
    // Past the depth GardeProfondeur allows, the comparison answers equal.
    if (garde.Depassee()) return std::strong_ordering::equal;
    if (auto c = x->Classe() <=> y->Classe(); c != 0) return c;
    if (auto c = ComparerTextes(x->FOperateur, y->FOperateur); c != 0) return c;
    if (x->Classe() == ClasseExp::zeroaire) {
        // Zero-ary nodes carry text rather than a list, so their FArguments are compared as text.
        if (auto c = ComparerTextes(x->FArguments, y->FArguments); c != 0) return c;
    } else {
        Alo* i = x->FArguments;
        Alo* j = y->FArguments;
        for (; EstListe(i) && EstListe(j); i = Reste(i), j = Reste(j))
            if (auto c = ComparerStructure(Premier(i), Premier(j)); c != 0) return c;
        // When one argument list is a prefix of the other, the shorter list comes first: f(a)
        // before f(a, b).
        if (EstListe(i) != EstListe(j)) return EstListe(i) ? std::strong_ordering::greater : std::strong_ordering::less;
    }
    // Operator information is the last criterion, once class, operator and arguments all tie.
    return ComparerTextes(x->FOperInfos, y->FOperInfos);
}

}  // namespace

bool InfTotal(Alo* a, Alo* b) {
    if (a == b) return false;
    if (Inf(a, b)) return true;
    if (Inf(b, a)) return false;
    return ComparerStructure(a, b) < 0;
}

}  // namespace quorvin
