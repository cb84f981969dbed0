/*
 * Implements the numeric builtins. Each one takes the list of its evaluated arguments and answers
 * a whole number, a decimal or ValeurErreur() for a bad argument. Helpers in the anonymous
 * namespace do three jobs: check the argument shape (all numbers, or exactly two), widen either
 * kind to long double, and truncate decimals to 32-bit whole numbers. Div and Modulo share one
 * template and differ only in their lambda. Somme, Produit and Quotient answer a whole number when
 * the result allows it, and turn non-finite results into errors. FonctionsNombres exposes the
 * table pairing each name with its function and text.
 */
#include "core/FonctionsNombres.h"

#include <array>
#include <cmath>

#include "core/Cp1252.h"
#include "core/Listes.h"
#include "core/Nombres.h"

namespace quorvin {

namespace {

// Widens either kind of number to long double, so mixed arguments can be combined in one
// computation.
long double Reel(const Alo* x) { return EstEntier(x) ? ValeurEntiere(x) : ValeurDecimale(x); }

bool TousNombres(const liste* l) {
    for (; l != nullptr; l = l->reste)
        if (!EstNombre(l->premier)) return false;
    return true;
}

// The two arguments, when there are exactly two numbers.
bool DeuxNombres(const liste* l, const Alo*& a, const Alo*& b) {
    // The length is checked first, so when TousNombres runs there are exactly two cells and
    // l->reste is not null.
    if (Longueur(l) != 2 || !TousNombres(l)) return false;
    a = l->premier;
    b = l->reste->premier;
    return true;
}

// Infinity or NaN, for example from an overflowing product, becomes the error value instead of a
// decimal.
Alo* DecimalFini(long double x) { return std::isfinite(x) ? Decimal(x) : ValeurErreur(); }

// A number truncated toward zero, when it is a whole number below the limit.
bool EntierTronque(const Alo* x, int32_t& n) {
    // A whole number passes unchanged; only decimals are truncated and checked against the limit.
    if (EstEntier(x)) {
        n = ValeurEntiere(x);
        return true;
    }
    const long double t = std::trunc(ValeurDecimale(x));
    // The negated comparison also rejects NaN, because NaN compares false with everything.
    if (!(std::fabs(t) < kLimiteEntiers)) return false;
    n = static_cast<int32_t>(t);
    return true;
}

template <class Operation>
Alo* OperationEntiere(const liste* arguments, Operation operation) {
    const Alo* a = nullptr;
    const Alo* b = nullptr;
    int32_t dividende = 0;
    int32_t diviseur = 0;
    // The zero test runs after truncation, so a divisor of 0.5 truncates to 0 and answers the
    // error value.
    if (!DeuxNombres(arguments, a, b) || !EntierTronque(a, dividende) || !EntierTronque(b, diviseur) || diviseur == 0)
        return ValeurErreur();
    return Entier(operation(dividende, diviseur));
}

// Each text begins with an example that the function answers.
constexpr std::array kFonctions = {
    FonctionDocumentee{"+", Somme,
                       "(+ 1 2.5 0.5) fournit 4 : la somme de ses arguments, entière quand elle tombe juste"_cp},
    FonctionDocumentee{"*", Produit, "(* 2 3 4) fournit 24 : le produit de ses arguments"},
    FonctionDocumentee{"-", Oppose, "(- 5) fournit -5 : l'opposé de son argument"_cp},
    FonctionDocumentee{"/", Quotient,
                       "(/ 7 2) fournit 3.5 : le quotient de ses deux arguments, "
                       "entier quand la division tombe juste"_cp},
    FonctionDocumentee{"Div", DivisionEntiere,
                       "(Div 7 2) fournit 3 : le quotient entier de ses deux arguments, tronqués vers zéro"_cp},
    FonctionDocumentee{"Modulo", Modulo,
                       "(Modulo -7 2) fournit -1 : le reste de la division entière, du signe du premier argument"_cp},
};

}  // namespace

// Every argument is checked before any addition. An empty list sums to 0 and answers whole 0.
Alo* Somme(liste* arguments) {
    if (!TousNombres(arguments)) return ValeurErreur();
    long double somme = 0;
    for (const liste* c = arguments; c != nullptr; c = c->reste) somme += Reel(c->premier);
    if (!std::isfinite(somme)) return ValeurErreur();
    // An integral sum becomes whole. In (+ 1 2.5 0.5) the sum is 4.0, which equals its truncation,
    // so the answer is Entier(4).
    if (somme != std::trunc(somme)) return Decimal(somme);
    return std::fabs(somme) < kLimiteEntiers ? Entier(static_cast<int64_t>(somme)) : ValeurErreur();
}

// Whole and decimal factors are kept apart, so whole factors multiply exactly. An empty list
// answers Entier(1).
Alo* Produit(liste* arguments) {
    Alo* entiers = Entier(1);
    long double decimaux = 1;
    for (const liste* c = arguments; c != nullptr; c = c->reste) {
        if (EstEntier(c->premier)) entiers = ProduitEntiers(entiers, c->premier);
        else if (EstDecimal(c->premier)) decimaux *= ValeurDecimale(c->premier);
        else return ValeurErreur();
    }
    // An error produced by ProduitEntiers is only tested after the loop has finished.
    if (EstValeurErreur(entiers)) return ValeurErreur();
    // When the decimal factors multiply to exactly 1, the whole product is returned as is: (* 2
    // 0.5 2.0) answers whole 2.
    if (decimaux == 1) return entiers;
    // Otherwise the whole product is combined with the decimal product in long double. A
    // non-finite result becomes the error value.
    return DecimalFini(ValeurEntiere(entiers) * decimaux);
}

Alo* Oppose(liste* arguments) {
    // Exactly one argument is required; zero or several answer the error value.
    if (Longueur(arguments) != 1) return ValeurErreur();
    const Alo* x = arguments->premier;
    // The whole value is negated in 64 bits before Entier receives it.
    if (EstEntier(x)) return Entier(-static_cast<int64_t>(ValeurEntiere(x)));
    if (EstDecimal(x)) return Decimal(-ValeurDecimale(x));
    return ValeurErreur();
}

Alo* Quotient(liste* arguments) {
    const Alo* a = nullptr;
    const Alo* b = nullptr;
    // Reel makes the zero test catch both 0 and 0.0.
    if (!DeuxNombres(arguments, a, b) || Reel(b) == 0) return ValeurErreur();
    // Only two whole numbers that divide exactly stay whole: (/ 6 3) answers 2. (/ 7 2) leaves
    // remainder 1 and falls through to the decimal 3.5.
    if (EstEntier(a) && EstEntier(b) && ValeurEntiere(a) % ValeurEntiere(b) == 0)
        return Entier(ValeurEntiere(a) / ValeurEntiere(b));
    return DecimalFini(Reel(a) / Reel(b));
}

Alo* DivisionEntiere(liste* arguments) {
    // Integer division in C++ truncates toward zero: 7 / 2 is 3 and -7 / 2 is -3.
    return OperationEntiere(arguments, [](int32_t a, int32_t b) { return a / b; });
}

Alo* Modulo(liste* arguments) {
    // The remainder takes the sign of the dividend: -7 % 2 is -1, as in the documented example.
    return OperationEntiere(arguments, [](int32_t a, int32_t b) { return a % b; });
}

std::span<const FonctionDocumentee> FonctionsNombres() { return kFonctions; }

}  // namespace quorvin
