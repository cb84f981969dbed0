/*
 * Computes the exact 32-bit whole value of an expression node, or a sentinel for undefined,
 * overflow or not whole. EvNumInteger checks the node, returns the value kept on it if there is
 * one, and otherwise calls Calculer, which picks a helper by operator and evaluates the arguments
 * through EvNumInteger again. Sums, products and digit strings accumulate in 64 bits and are
 * checked after each step. Only defined results are stored back on the node.
 */
#include "algebra/evaluation/EvaluationEntiere.h"

#include <cmath>

#include "algebra/LectureNoeuds.h"
#include "core/Nombres.h"
#include "expressions/ExpoMinMax.h"

namespace quorvin {

namespace {

int32_t Chiffres(const std::string& chiffres) {
    int64_t v = 0;
    for (char c : chiffres) {
        v = v * 10 + (c - '0');
        // Checked after each digit, so v is below 2^31 before the next multiplication by 10 and
        // int64 never overflows.
        if (!TientSur32Bits(v)) return kEntierDebordement;
    }
    return static_cast<int32_t>(v);
}

int32_t SommeOuProduit(Alo* arguments, bool somme) {
    int64_t v = somme ? 0 : 1;
    for (Alo* a = arguments; EstListe(a); a = Reste(a)) {
        const int32_t x = EvNumInteger(Premier(a));
        // An argument that EstEntierDefini rejects makes the result undefined rather than passing
        // on its own sentinel.
        if (!EstEntierDefini(x)) return kEntierIndefini;
        // Both factors are below 2^31 in magnitude after the previous check, so the 64-bit product
        // fits.
        v = somme ? v + x : v * x;
        if (!TientSur32Bits(v)) return kEntierDebordement;
    }
    return static_cast<int32_t>(v);
}

int32_t Racine(int32_t x) {
    if (!EstEntierDefini(x)) return kEntierIndefini;
    if (x < 0) return kEntierNonEntier;
    // The floating estimate is corrected by the two loops: for 49 the result is 7, and for 48 the
    // estimate 6 fails the final test, so 48 is not whole.
    auto r = static_cast<int64_t>(std::sqrt(static_cast<long double>(x)));
    while (r * r > x) --r;
    while ((r + 1) * (r + 1) <= x) ++r;
    return r * r == x ? static_cast<int32_t>(r) : kEntierNonEntier;
}

int32_t Decimal(Alo* entiere, Alo* fraction) {
    // A decimal is whole only when all its fractional digits are zeros: 12.00 gives 12, and 12.50
    // is not whole.
    if (ChiffresEcrits(fraction).find_first_not_of('0') != std::string::npos) return kEntierNonEntier;
    return EvNumInteger(entiere);
}

int32_t Quotient(int32_t x, int32_t y) {
    if (!EstEntierDefini(x) || !EstEntierDefini(y)) return kEntierIndefini;
    // A zero divisor and an inexact division both give the not-whole sentinel; for example, 7/2.
    return y != 0 && x % y == 0 ? x / y : kEntierNonEntier;
}

int32_t Puissance(int32_t b, int32_t n) {
    if (!EstEntierDefini(b) || !EstEntierDefini(n)) return kEntierIndefini;
    if (b == 0 && n <= 0) return kEntierDebordement;
    if (n < 0) {
        // With a negative exponent only bases 1 and -1 stay whole: (-1)^-3 = -1.
        if (b == 1) return 1;
        if (b == -1) return n % 2 == 0 ? 1 : -1;
        return kEntierNonEntier;
    }
    const auto puissance = PuissanceNaturelle(b, n);
    // PuissanceNaturelle gives nothing on overflow.
    return puissance ? *puissance : kEntierDebordement;
}

int32_t Calculer(Alo* n) {
    Alo* operateur = n->Operateur();
    if (operateur == op::chiffre) return ValeurEntiere(n->Arguments());
    if (operateur == op::nat) return Chiffres(ChiffresEcrits(n));
    // Wrappers and `opAvec` take the value of their first argument.
    if (EstEnveloppe(operateur) || operateur == op::opAvec) return EvNumInteger(Argument0(n));
    if (operateur == op::plus || operateur == op::multiplier) return SommeOuProduit(n->Arguments(), operateur == op::plus);
    if (operateur == op::moins) {
        const int32_t x = EvNumInteger(Argument0(n));
        return EstEntierDefini(x) ? -x : kEntierIndefini;
    }
    if (operateur == op::racine) return Racine(EvNumInteger(Argument0(n)));
    if (operateur == op::Dec) return Decimal(Argument0(n), Argument1(n));
    if (EstQuotient(operateur)) return Quotient(EvNumInteger(Argument0(n)), EvNumInteger(Argument1(n)));
    if (operateur == op::puissance) return Puissance(EvNumInteger(Argument0(n)), EvNumInteger(Argument1(n)));
    return kEntierIndefini;
}

}  // namespace

int32_t EvNumInteger(Alo* e) {
    if (EstEntier(e)) return ValeurEntiere(e);
    ExpNonEnt* n = CommeExp(e);
    // Variables and zeroaire nodes other than digits are undefined, and nothing is stored on the
    // node.
    if (n == nullptr || n->Variable() != nullptr ||
        (n->Classe() == ClasseExp::zeroaire && n->Operateur() != op::chiffre))
        return kEntierIndefini;
    // The undefined value is also the mark of a value not computed yet: it
    // is computed again, through arguments that are themselves undefined.
    const int32_t connue = n->ValNumInteger();
    if (connue != kEntierIndefini) return connue;
    GardeProfondeur garde;
    if (garde.Depassee()) return kEntierIndefini;
    const int32_t v = Calculer(n);
    // Undefined results are not stored, so such nodes are computed again on every call.
    if (v != kEntierIndefini) n->SetValNumInteger(v);
    return v;
}

}  // namespace quorvin
