/*
 * Computes the exact rational value of a node, with every variable counting as 1. It works
 * recursively by operator. FormeGardee keeps each result on its node under DecompQ as a
 * four-element list, which Lire reads back. A non-rational structure clears exact, and an overflow
 * or a failed operation clears tient. A non-exact argument makes the whole non-exact even after an
 * overflow. DecompQ answers non-exact for any node holding a variable.
 */
#include "algebra/evaluation/DecompositionQ.h"

#include <string>

#include "algebra/evaluation/Arithmetique.h"
#include "algebra/evaluation/EvaluationEntiere.h"
#include "algebra/FormesGardees.h"
#include "algebra/FormesPartagees.h"
#include "algebra/LectureNoeuds.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"
#include "expressions/ExpoMinMax.h"

namespace quorvin {

namespace {

// kNonExacte clears both flags; kNeTientPas is of an exact kind but did not fit.
constexpr DecompositionQ kNonExacte{};
constexpr DecompositionQ kNeTientPas{0, 0, true, false};

DecompositionQ Connue(Rationnel r) { return {r.p, r.q, true, true}; }
// A missing rational result from an operation means it did not fit.
DecompositionQ Connue(std::optional<Rationnel> r) { return r ? Connue(*r) : kNeTientPas; }

// A digit string as a whole number below 2^62, or nothing.
std::optional<int64_t> NombreChiffres(const std::string& chiffres) {
    int64_t v = 0;
    for (char c : chiffres) {
        // Each multiply-and-add step is checked for 64-bit overflow before it is kept.
        if (__builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, c - '0', &v)) return std::nullopt;
    }
    return v;
}

// i,d1…dk as (i·10^k + d1…dk) / 10^k, trailing zeros of the digits dropped.
DecompositionQ Decimal(Alo* entiere, Alo* fraction) {
    std::string chiffres = ChiffresEcrits(fraction);
    // Trailing zeros go: "500" becomes "5"; all zeros gives npos+1 = 0, so "000" becomes empty.
    chiffres.erase(std::min(chiffres.size(), chiffres.find_last_not_of('0') + 1));
    const auto i = NombreChiffres(ChiffresEcrits(entiere));
    const auto f = NombreChiffres(chiffres);
    int64_t puissance = 1;
    int64_t numerateur = 0;
    // Example: 3,25 gives the digits "25", puissance 100 and numerateur 3·100+25 = 325, so 325/100
    // is handed to FaireRationnel.
    for (std::size_t k = 0; k < chiffres.size(); ++k)
        if (__builtin_mul_overflow(puissance, 10, &puissance)) return kNeTientPas;
    if (!i || !f || __builtin_mul_overflow(*i, puissance, &numerateur) ||
        __builtin_add_overflow(numerateur, *f, &numerateur))
        return kNeTientPas;
    return Connue(FaireRationnel(numerateur, puissance));
}

DecompositionQ SommeOuProduit(Alo* arguments, bool somme) {
    Rationnel v{somme ? 0 : 1, 1};
    bool tient = true;
    // The loop goes on after an overflow, so that a later non-exact argument still makes the
    // result non-exact rather than non-fitting.
    for (Alo* a = arguments; EstListe(a); a = Reste(a)) {
        const DecompositionQ x = DecompQVariablesUnite(Premier(a));
        if (!x.exact) return kNonExacte;
        if (!tient || !x.tient) {
            tient = false;
            continue;
        }
        const auto r = somme ? SommeRationnels(v, x.Valeur()) : ProduitRationnels(v, x.Valeur());
        if (r) v = *r;
        else tient = false;
    }
    return tient ? Connue(v) : kNeTientPas;
}

DecompositionQ Racine(const DecompositionQ& x) {
    // A root is taken only of a known value.
    if (!x.Connue()) return kNonExacte;
    Quadratique r;
    switch (RacineQuadratique(QuadratiqueRationnel(x.Valeur()), r)) {
        case Issue::exacte:
            // An exact root with an irrational part is not rational, so it is non-exact here.
            return r.EstRationnel() ? Connue(r.a) : kNonExacte;
        case Issue::deborde:
            return kNeTientPas;
        case Issue::nonExacte:
            break;
    }
    return kNonExacte;
}

DecompositionQ Quotient(Alo* dividende, Alo* diviseur) {
    const DecompositionQ x = DecompQVariablesUnite(dividende);
    DecompositionQ y = DecompQVariablesUnite(diviseur);
    if (!x.exact || !y.exact) return kNonExacte;
    // Exactness is checked before fit, so a non-exact side wins over an overflow.
    if (!x.tient || !y.tient) return kNeTientPas;
    // Example: x−1 counts 0 when x counts 1, but since it is not identically 0 it is taken as 1 to
    // keep the quotient known.
    if (DiviseurCompteUn(diviseur)) y = Connue(Rationnel{1, 1});
    return Connue(QuotientRationnels(x.Valeur(), y.Valeur()));
}

DecompositionQ Puissance(Alo* base, Alo* exposant) {
    const DecompositionQ b = DecompQVariablesUnite(base);
    // An exponent that is not a defined whole number makes the power non-exact.
    const int32_t n = EvNumInteger(exposant);
    if (!b.exact || !EstEntierDefini(n)) return kNonExacte;
    if (!b.tient) return kNeTientPas;
    // 0 raised to 0 or to a negative power does not fit.
    if (b.p == 0 && n <= 0) return kNeTientPas;
    return Connue(PuissanceRationnel(b.Valeur(), n));
}

DecompositionQ CalculerSelonOperateur(Alo* n) {
    Alo* operateur = n->Operateur();
    // A chiffre node holds its value directly as its arguments.
    if (operateur == op::chiffre) return Connue(Rationnel{ValeurEntiere(n->Arguments()), 1});
    if (operateur == op::var) return Connue(Rationnel{1, 1});
    if (operateur == op::nat) {
        const auto v = NombreChiffres(ChiffresEcrits(n));
        // A written whole number beyond 32 bits is exact but does not fit.
        return v && TientSur32Bits(*v) ? Connue(Rationnel{static_cast<int32_t>(*v), 1}) : kNeTientPas;
    }
    if (operateur == op::Dec) return Decimal(Argument0(n), Argument1(n));
    if (EstEnveloppe(operateur)) return DecompQVariablesUnite(Argument0(n));
    if (operateur == op::moins) {
        DecompositionQ x = DecompQVariablesUnite(Argument0(n));
        // Negation flips p only; q and both flags carry through unchanged.
        x.p = -x.p;
        return x;
    }
    if (operateur == op::racine) return Racine(DecompQVariablesUnite(Argument0(n)));
    if (EstQuotient(operateur)) return Quotient(Argument0(n), Argument1(n));
    if (operateur == op::puissance) return Puissance(Argument0(n), Argument1(n));
    if (operateur == op::plus || operateur == op::multiplier) return SommeOuProduit(n->Arguments(), operateur == op::plus);
    return kNonExacte;
}

// (0, 0) in place of p and q unless both flags hold.
DecompositionQ Calculer(Alo* n) {
    const DecompositionQ d = CalculerSelonOperateur(n);
    // Zeroing p and q unless the value is known keeps the stored list in one form.
    return d.Connue() ? d : DecompositionQ{0, 0, d.exact, d.tient};
}

DecompositionQ Lire(Alo* memo) {
    // The flags are stored as the presence of a third and a fourth element.
    const bool exact = Troisieme(memo) != nullptr;
    const bool tient = Quatrieme(memo) != nullptr;
    return {ValeurEntiere(Premier(memo)), ValeurEntiere(Second(memo)), exact, tient};
}

}  // namespace

DecompositionQ DecompQVariablesUnite(Alo* e) {
    // Whole numbers answer directly, without a stored form.
    if (EstEntier(e)) return Connue(Rationnel{ValeurEntiere(e), 1});
    ExpNonEnt* n = CommeExp(e);
    if (n == nullptr) return kNonExacte;
    return FormeGardee(n, sym::DecompQ, kNonExacte, Lire, Calculer, [](const DecompositionQ& d) {
        const bool connue = d.Connue();
        return ListeDecompQ(connue ? d.p : 0, connue ? d.q : 0, d.exact, d.tient);
    });
}

DecompositionQ DecompQ(Alo* e) { return AUneVariable(e) ? kNonExacte : DecompQVariablesUnite(e); }

bool DiviseurCompteUn(Alo* diviseur) {
    if (!AUneVariable(diviseur)) return false;
    const DecompositionQ y = DecompQVariablesUnite(diviseur);
    // Only a divisor that counts exactly 0 is considered.
    if (!y.Connue() || y.p != 0) return false;
    Alo* fraction = FractionNormaleApprox(diviseur);
    // A normal fraction whose first element is not null is taken as not identically 0.
    return fraction != Echec() && Premier(fraction) != nullptr;
}

}  // namespace quorvin
