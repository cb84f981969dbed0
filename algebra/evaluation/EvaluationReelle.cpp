/*
 * Computes approximate long double values of expression nodes. EvNumReelle stores every result on
 * the node, including the impossible sentinel. ValeurAvec evaluates with given variable values,
 * reusing the stored values of subtrees without variables and computing the rest afresh. Both
 * share one operator dispatch, Calculer, which is given a reader for argument values. Overflow and
 * NaN become kReelImpossible through Verifie.
 */
#include "algebra/evaluation/EvaluationReelle.h"

#include <cmath>
#include <limits>

#include "algebra/PuissanceParCarres.h"
#include "algebra/evaluation/EvaluationEntiere.h"
#include "algebra/LectureNoeuds.h"
#include "core/Cp1252.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/ExpoMinMax.h"

namespace quorvin {

namespace {

// Infinities and NaN from the floating unit become the impossible sentinel.
long double Verifie(long double v) { return std::isfinite(v) ? v : kReelImpossible; }

// A digit string read in base 10.
long double ValeurChiffres(const std::string& chiffres) {
    long double v = 0;
    // Has no overflow check of its own; callers pass the result through Verifie.
    for (char c : chiffres) v = v * 10 + (c - '0');
    return v;
}

// Integer part and fractional digits.
long double ValeurDecimale(Alo* entiere, Alo* fraction) {
    const std::string chiffres = ChiffresEcrits(fraction);
    // With whole part "3" and decimals "075": 3 + 75/10³ = 3.075; leading zeros count through the
    // string's length.
    return ValeurChiffres(ChiffresEcrits(entiere)) +
           ValeurChiffres(chiffres) / std::pow(10.0L, static_cast<long double>(chiffres.size()));
}

// The value of node n by its operator, its arguments' values read by `lire`.
template <class Lire>
long double Calculer(Alo* n, Lire lire) {
    Alo* operateur = n->Operateur();
    Alo* arguments = n->Arguments();
    if (operateur == op::chiffre) return ValeurEntiere(arguments);
    if (operateur == op::nat) return Verifie(ValeurChiffres(ChiffresEcrits(n)));
    if (operateur == op::Dec) return Verifie(ValeurDecimale(Argument0(n), Argument1(n)));
    if (EstEnveloppe(operateur) || operateur == op::opAvec) return lire(Argument0(n));
    const bool somme = operateur == op::plus;
    if (somme || operateur == op::multiplier) {
        long double v = somme ? 0 : 1;
        for (Alo* a = arguments; EstListe(a); a = Reste(a)) {
            const long double x = lire(Premier(a));
            // One argument that cannot be evaluated stops the sum or product at once.
            if (x == kReelImpossible) return kReelImpossible;
            v = somme ? v + x : v * x;
        }
        // Overflow to infinity is caught once, at the end.
        return Verifie(v);
    }
    if (operateur == op::moins) {
        const long double x = lire(Argument0(n));
        return x == kReelImpossible ? x : -x;
    }
    if (operateur == op::racine) {
        const long double x = lire(Argument0(n));
        // A negative radicand cannot be evaluated, since only real values are produced.
        return x == kReelImpossible || x < 0 ? kReelImpossible : std::sqrt(x);
    }
    if (EstQuotient(operateur)) {
        const long double x = lire(Argument0(n));
        const long double y = lire(Argument1(n));
        if (x == kReelImpossible || y == kReelImpossible || y == 0) return kReelImpossible;
        return Verifie(x / y);
    }
    if (operateur == op::puissance) {
        // The exponent must be an exact whole number even here, so x^(1/2) cannot be evaluated; a
        // zero base with an exponent below 1 is excluded, as PuissanceReelle requires.
        const int32_t exposant = EvNumInteger(Argument1(n));
        const long double base = lire(Argument0(n));
        if (!EstEntierDefini(exposant) || base == kReelImpossible) return kReelImpossible;
        if (base == 0 && exposant < 1) return kReelImpossible;
        return Verifie(PuissanceReelle(base, exposant));
    }
    return kReelImpossible;
}

long double ValeurAvec(Alo* e, std::span<const ValeurVariable> valeurs) {
    // Subtrees without variables use the stored value of EvNumReelle.
    if (!AUneVariable(e)) return EvNumReelle(e);
    GardeProfondeur garde;
    if (garde.Depassee()) return kReelImpossible;
    if (EstAtomeVariable(e)) {
        for (const ValeurVariable& v : valeurs)
            if (v.nom == e->Arguments()) return v.valeur;
        return kReelImpossible;
    }
    // Results that depend on the given values are not stored on the node.
    return Calculer(e, [valeurs](Alo* a) { return ValeurAvec(a, valeurs); });
}

}  // namespace

long double PuissanceReelle(long double base, int32_t n) {
    // Widened to 64 bits so that negating the most negative int32 cannot overflow.
    int64_t e = n;
    if (e < 0) {
        base = 1 / base;
        e = -e;
    }
    long double resultat = 1;
    // Squaring stops at the first product that is not finite; infinity is then returned, so that a
    // caller's Verifie turns it into the sentinel.
    const bool fini = PuissanceParCarres(base, e, 1.0L,
                                         [](long double x, long double y, long double& r) {
                                             r = x * y;
                                             return std::isfinite(r);
                                         },
                                         resultat);
    return fini ? resultat : std::numeric_limits<long double>::infinity();
}

long double EvNumReelle(Alo* e) {
    if (EstEntier(e)) return ValeurEntiere(e);
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return kReelImpossible;
    const long double connue = n->ValNumReelle();
    // kReelNonEvalue marks a value not computed yet; unlike the integer evaluation, impossible
    // results are stored too.
    if (connue != kReelNonEvalue) return connue;
    // Zeroaire nodes other than digits cannot be evaluated, and that answer is stored at once.
    if (n->Classe() == ClasseExp::zeroaire && !EstChiffre(n)) {
        n->SetValNumReelle(kReelImpossible);
        return kReelImpossible;
    }
    GardeProfondeur garde;
    if (garde.Depassee()) return kReelImpossible;
    const long double v = Calculer(n, EvNumReelle);
    n->SetValNumReelle(v);
    return v;
}

long double ValeurNumExp(Alo* e, std::span<const ValeurVariable> valeurs) { return ValeurAvec(e, valeurs); }

ValeurUneVariable ValeurNumExpUneVar(Alo* e, long double x) {
    if (EstExpression(e) && e->TypeValeur() == sym::booleen)
        return {kReelImpossible, std::string("ValeurNumExpUneVar, erreur : exp booléenne"_cp)};
    Alo* variable = EstExpression(e) ? e->Variable() : nullptr;
    // `multiVar` marks an expression with more than one variable.
    if (variable == sym::multiVar) return {kReelImpossible, "ValeurNumExpUneVar, erreur : plusieurs variables"};
    // Without a variable the name is null, and the expression is evaluated through EvNumReelle
    // without any lookup.
    const ValeurVariable valeur{variable != nullptr ? variable->Arguments() : nullptr, x};
    const long double v = ValeurNumExp(e, {&valeur, 1});
    if (v == kReelImpossible) return {v, "ValeurNumExpUneVar, erreur de calcul"};
    return {v, {}};
}

}  // namespace quorvin
