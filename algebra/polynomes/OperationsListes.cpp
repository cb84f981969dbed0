/*
 * Bridges list-form polynomials to the arithmetic of Polynomes.h. Each entry point reads its
 * arguments with the approximate or exact reader, computes, and writes the result back as a list.
 * A failed read or computation comes out as the failure value through `Liste`. The two `Lire`
 * overloads are chosen by the type of a dummy second argument, which lets the templates select the
 * reader with `C{}`.
 */
#include "algebra/polynomes/OperationsListes.h"

#include "algebra/polynomes/ListesPolynomes.h"
#include "core/Listes.h"
#include "expressions/Exps.h"

namespace quorvin {

namespace {

std::optional<Polynome<long double>> Lire(Alo* l, long double) { return PolynomeApproxDeListe(l); }
std::optional<Polynome<CoefficientExact>> Lire(Alo* l, const CoefficientExact&) { return PolynomeExactDeListe(l); }

template <class C>
Alo* Liste(const std::optional<Polynome<C>>& r) {
    if (!r) return Echec();
    return ListeDePolynome(*r);
}

template <class C, class Operation>
Alo* Binaire(Alo* p, Alo* q, Operation operation) {
    const auto a = Lire(p, C{});
    // q is read only when p was read, and the operation runs only when both were; the first
    // failure carries through to `Liste`.
    const auto b = a ? Lire(q, C{}) : std::nullopt;
    const auto r = b ? operation(*a, *b) : std::nullopt;
    return Liste(r);
}

template <class C>
Alo* Puissance(Alo* p, int32_t n) {
    const auto a = Lire(p, C{});
    // `PuissancePolynome` itself refuses negative n, which then becomes the failure value.
    const auto r = a ? PuissancePolynome(*a, n) : std::nullopt;
    return Liste(r);
}

}  // namespace

Alo* SommePolyMultiVarApprox(Alo* p, Alo* q) { return Binaire<long double>(p, q, SommePolynomes<long double>); }
Alo* ProduitPolyMultiVarApprox(Alo* p, Alo* q) { return Binaire<long double>(p, q, ProduitPolynomes<long double>); }
Alo* PuissancePolyMultiVarApprox(Alo* p, int32_t n) { return Puissance<long double>(p, n); }

// Scaling by a decimal constant exists only for approximate polynomials.
Alo* EchellePolyMultiVarApprox(Alo* p, long double c) {
    const auto a = PolynomeApproxDeListe(p);
    const auto r = a ? EchellePolynome(*a, c) : std::nullopt;
    return Liste(r);
}

Alo* SommePolyMultiVar(Alo* p, Alo* q) {
    return Binaire<CoefficientExact>(p, q, SommePolynomes<CoefficientExact>);
}
Alo* ProduitPolyMultiVar(Alo* p, Alo* q) {
    return Binaire<CoefficientExact>(p, q, ProduitPolynomes<CoefficientExact>);
}
Alo* PuissancePolyMultiVar(Alo* p, int32_t n) { return Puissance<CoefficientExact>(p, n); }

}  // namespace quorvin
