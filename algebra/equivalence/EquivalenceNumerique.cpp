#include "algebra/equivalence/EquivalenceNumerique.h"

#include <optional>

#include "algebra/LectureNoeuds.h"
#include "algebra/evaluation/DecompositionQRac.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "algebra/resolution/SolutionIntervalles.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

// How two coefficients are compared: exactly, or within a tolerance
// (relative above 1, absolute below, as `Proche`).
struct Egalite {
    long double tolerance = 0;

    bool operator()(const CoefficientExact& a, const CoefficientExact& b) const { return a.valeur == b.valeur; }
    bool operator()(long double a, long double b) const { return Proche(a, b, tolerance); }
};

constexpr Egalite kExacte{};
constexpr Egalite kDecimale{1E-10L};
constexpr Egalite kExacteAuDelaDe32Bits{kToleranceExacte};

template <class C>
bool MemesPolynomes(const Polynome<C>& p, const Polynome<C>& q, Egalite egaux) {
    if (p.size() != q.size()) return false;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].variables != q[i].variables || !egaux(p[i].coefficient, q[i].coefficient)) return false;
    return true;
}

// Whether f and g are the same rational function; nothing when a product
// cannot be computed.
template <class C>
std::optional<bool> MemesFractions(const FractionPolynomes<C>& f, const FractionPolynomes<C>& g, Egalite egaux) {
    if (f.numerateur.empty() || g.numerateur.empty()) return f.numerateur.empty() && g.numerateur.empty();
    const auto a = ProduitPolynomes(f.numerateur, g.denominateur);
    const auto b = ProduitPolynomes(g.numerateur, f.denominateur);
    if (!a || !b) return std::nullopt;
    return MemesPolynomes(*a, *b, egaux);
}

// Whole numbers, decimals, fractions and quadratic irrationals only,
// whatever the size of their numbers.
bool DeGenreExact(Alo* e) { return DecompQRacVariablesUnite(e).exact; }

bool PlusieursVariables(Alo* e) { return AUneVariable(e) && e->Variable() == sym::multiVar; }

// Whether both domains are the same; nothing when one cannot be computed.
std::optional<bool> MemesDomaines(Alo* e, Alo* f) {
    const auto de = DomaineDe(e);
    const auto df = de ? DomaineDe(f) : std::nullopt;
    if (!df) return std::nullopt;
    return MemesEnsembles(*de, *df);
}

}  // namespace

bool DomainesDifferents(Alo* e, Alo* f) {
    return !PlusieursVariables(e) && !PlusieursVariables(f) && MemesDomaines(e, f) == false;
}

bool PolynomesProches(const Polynome<long double>& p, const Polynome<long double>& q) {
    return MemesPolynomes(p, q, kDecimale);
}

bool EquivalentesNum(Alo* e, Alo* f) {
    if (!PlusieursVariables(e) && !PlusieursVariables(f) && MemesDomaines(e, f) != true) return false;
    if (const auto fe = FractionExacteDe(e)) {
        if (const auto ff = FractionExacteDe(f)) {
            if (const auto exact = MemesFractions(*fe, *ff, kExacte)) return *exact;
        }
    }
    const auto ae = FractionApproxDe(e);
    const auto af = ae ? FractionApproxDe(f) : std::nullopt;
    if (!af) return false;
    const Egalite egaux = DeGenreExact(e) && DeGenreExact(f) ? kExacteAuDelaDe32Bits : kDecimale;
    return MemesFractions(*ae, *af, egaux).value_or(false);
}

}  // namespace quorvin
