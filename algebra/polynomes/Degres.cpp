/*
 * Computes formal degrees by recursion over a node's operator, each result kept under
 * DegreFormelFrac through FormeGardee. Leaves give (0, 0) or (1, 0). Sums, relations, products and
 * `et`/`ou` fold their arguments' pairs with Cumuler. Quotients and powers combine their operands'
 * pairs, and unary operators and wrappers pass on their argument's pair. Arithmetic is done in 64
 * bits, and Faire rejects any part outside 32 bits. DegrePoly reduces the pair to one polynomial
 * degree.
 */
#include "algebra/polynomes/Degres.h"

#include <algorithm>

#include "algebra/evaluation/Arithmetique.h"
#include "algebra/evaluation/EvaluationEntiere.h"
#include "algebra/FormesGardees.h"
#include "algebra/FormesPartagees.h"
#include "algebra/LectureNoeuds.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"

namespace quorvin {

namespace {

using Degres = std::optional<DegresFormels>;

Degres Faire(int64_t n, int64_t d) {
    // Either part outside 32 bits leaves the node without degrees.
    if (!TientSur32Bits(n) || !TientSur32Bits(d)) return std::nullopt;
    return DegresFormels{static_cast<int32_t>(n), static_cast<int32_t>(d)};
}

bool EstRelation(Alo* operateur) {
    return operateur == op::egal || operateur == op::different || operateur == op::inferieur ||
           operateur == op::inferieurOuEgal || operateur == op::superieur || operateur == op::superieurOuEgal;
}

// Sums and relations: (max(dn1 + dd2, dn2 + dd1), dd1 + dd2); products:
// (dn1 + dn2, dd1 + dd2); `et`, `ou`: the largest of each.
enum class Cumul { somme, produit, maximum };

Degres Cumuler(Alo* arguments, Cumul cumul) {
    Degres r;
    for (Alo* a = arguments; EstListe(a); a = Reste(a)) {
        const Degres x = DegresFormelsDe(Premier(a));
        if (!x) return std::nullopt;
        if (!r) {
            r = x;
            continue;
        }
        const int64_t n1 = r->numerateur, d1 = r->denominateur, n2 = x->numerateur, d2 = x->denominateur;
        switch (cumul) {
            case Cumul::somme:
                // The common denominator n1/d1 + n2/d2 = (n1·d2 + n2·d1)/(d1·d2) in degrees. For x
                // + 1/x, (1, 0) and (0, 1) give (max(1 + 1, 0 + 0), 0 + 1) = (2, 1), the degrees
                // of (x² + 1)/x.
                r = Faire(std::max(n1 + d2, n2 + d1), d1 + d2);
                break;
            case Cumul::produit:
                // For x · (1/x), (1, 0) and (0, 1) give (1, 1); nothing cancels.
                r = Faire(n1 + n2, d1 + d2);
                break;
            case Cumul::maximum:
                r = Faire(std::max(n1, n2), std::max(d1, d2));
                break;
        }
        if (!r) return std::nullopt;
    }
    return r;
}

Degres Puissance(Alo* base, Alo* exposant) {
    const int32_t n = EvNumInteger(exposant);
    const Degres b = DegresFormelsDe(base);
    if (!b || !EstEntierDefini(n)) return std::nullopt;
    // The exponent's magnitude is taken in 64 bits. A negative exponent swaps the two parts: (x +
    // 1)^−2 from (1, 0) gives (0, 2).
    const int64_t m = n < 0 ? -static_cast<int64_t>(n) : n;
    return n < 0 ? Faire(m * b->denominateur, m * b->numerateur) : Faire(m * b->numerateur, m * b->denominateur);
}

Degres Calculer(Alo* n) {
    Alo* operateur = n->Operateur();
    // Digits, booleans, naturals and decimals are constants: (0, 0).
    if (operateur == op::chiffre || operateur == op::bool_ || operateur == op::nat || operateur == op::Dec)
        return DegresFormels{0, 0};
    if (operateur == op::var) return DegresFormels{1, 0};
    if (operateur == op::plus || EstRelation(operateur)) return Cumuler(n->Arguments(), Cumul::somme);
    if (operateur == op::multiplier) return Cumuler(n->Arguments(), Cumul::produit);
    if (operateur == op::et || operateur == op::ou) return Cumuler(n->Arguments(), Cumul::maximum);
    if (EstQuotient(operateur)) {
        const Degres a = DegresFormelsDe(Argument0(n));
        const Degres b = a ? DegresFormelsDe(Argument1(n)) : std::nullopt;
        if (!b) return std::nullopt;
        // Dividing (an, ad) by (bn, bd) gives (an + bd, ad + bn). For 1/x, (0, 0) and (1, 0) give
        // (0, 1).
        return Faire(static_cast<int64_t>(a->numerateur) + b->denominateur,
                     static_cast<int64_t>(a->denominateur) + b->numerateur);
    }
    if (operateur == op::puissance) return Puissance(Argument0(n), Argument1(n));
    if (operateur == op::moins || operateur == op::non || EstEnveloppe(operateur) || operateur == op::opAvec)
        return DegresFormelsDe(Argument0(n));
    if (operateur == op::racine) {
        const Degres a = DegresFormelsDe(Argument0(n));
        // A root is accepted only of a constant, whose pair (0, 0) it keeps. A root of anything
        // else falls through to no degree.
        if (a && a->numerateur == 0 && a->denominateur == 0) return a;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DegresFormels> DegresFormelsDe(Alo* e) {
    if (EstEntier(e)) return DegresFormels{0, 0};
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return std::nullopt;
    return FormeGardee(
        n, sym::DegreFormelFrac, Degres(),
        [](Alo* memo) -> Degres {
            if (memo == Echec()) return std::nullopt;
            // A kept pair is the two-element list (dn dd).
            return DegresFormels{ValeurEntiere(Premier(memo)), ValeurEntiere(Second(memo))};
        },
        Calculer,
        [](const Degres& d) -> Alo* { return d ? ListeDegres(d->numerateur, d->denominateur) : Echec(); });
}

Alo* DegreFormelFrac(Alo* e) {
    // An integer answers the shared (0 0) list without looking up a property.
    if (EstEntier(e)) return ListeZeroZero();
    const Degres d = DegresFormelsDe(e);
    if (!d) return Echec();
    Alo* memo = get_prop(e, sym::DegreFormelFrac);
    return memo != nullptr ? memo : ListeDegres(d->numerateur, d->denominateur);
}

int32_t DegrePoly(Alo* e) {
    const Degres d = DegresFormelsDe(e);
    // A pair with a nonzero denominator degree has no polynomial degree. x/x, at (1, 1), gives the
    // undefined sentinel even though it cancels.
    return d && d->denominateur == 0 ? d->numerateur : kEntierIndefini;
}

}  // namespace quorvin
