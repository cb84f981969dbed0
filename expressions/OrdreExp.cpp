/*
 * Orders two expressions by trying keys in turn, and the first key on which they differ decides.
 * The keys are defined integer values, then canonical fractions compared exactly, then approximate
 * values when neither has a variable, then the presence of variables, then polynomial degree, and
 * finally the operator and the arguments.
 */
#include "expressions/OrdreExp.h"

#include <numeric>
#include <optional>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "expressions/Exps.h"
#include "expressions/ServicesAlgebre.h"
#include "expressions/Profondeur.h"
#include "expressions/SymbolesExpressions.h"

namespace quorvin {

namespace {

struct Fraction {
    int64_t p;
    int64_t q;
};

// A quotient of two whole numbers in lowest terms with a denominator above 1.
std::optional<Fraction> FractionCanonique(Alo* x) {
    if (!EstExpression(x) || (x->Operateur() != op::diviser && x->Operateur() != op::deuxpoints)) return std::nullopt;
    Alo* p = Premier(x->Arguments());
    Alo* q = Second(x->Arguments());
    // A denominator of 1 or less is refused, so 3/1 and 2/(-3) are not canonical; this keeps every
    // denominator positive for the cross products below.
    if (!EstEntier(p) || !EstEntier(q) || ValeurEntiere(q) <= 1) return std::nullopt;
    if (std::gcd(ValeurEntiere(p), ValeurEntiere(q)) != 1) return std::nullopt;
    return Fraction{ValeurEntiere(p), ValeurEntiere(q)};
}

// The polynomial degree used by the order (the algebra's), none when it is
// undefined.
std::optional<int32_t> Degre(Alo* x) {
    const int32_t d = servicesAlgebre.degrePolynome(x);
    if (d >= kEntierIndefini) return std::nullopt;
    return d;
}

}  // namespace

bool InfExpressions(const Alo* ca, const Alo* cb) {
    const NiveauDeParcours niveau;
    Alo* a = const_cast<Alo*>(ca);
    Alo* b = const_cast<Alo*>(cb);
    const int32_t ea = a->ValNumInteger();
    const int32_t eb = b->ValNumInteger();
    // When both sides have a defined integer value, that value alone decides.
    if (ea < kEntierIndefini && eb < kEntierIndefini) return ea < eb;
    const auto fa = FractionCanonique(a);
    const auto fb = FractionCanonique(b);
    // Both denominators are above 1, so cross-multiplying keeps the order: 1/2 comes before 2/3
    // because 1·3 < 2·2.
    if (fa && fb) return fa->p * fb->q < fb->p * fa->q;
    const bool variablesA = a->Variable() != nullptr;
    const bool variablesB = b->Variable() != nullptr;
    if (!variablesA && !variablesB) return a->ValNumReelle() < b->ValNumReelle();
    // An expression without variables comes before one with them.
    if (variablesA != variablesB) return !variablesA;
    const auto da = Degre(a);
    const auto db = Degre(b);
    if (da != db) {
        // A defined degree comes before an undefined one.
        if (!da || !db) return da.has_value();
        return *da < *db;
    }
    if (a->Operateur() == b->Operateur()) {
        if (!EstListe(a->Arguments()) || !EstListe(b->Arguments())) return Inf(a->Arguments(), b->Arguments());
        // With the same operator, the argument lists decide, compared element by element by inf1.
        return a->Arguments()->inf1(*b->Arguments());
    }
    return Inf(a->Operateur(), b->Operateur());
}

}  // namespace quorvin
