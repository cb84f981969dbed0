// Properties of the equivalence on random input: expressions, relations and
// systems rewritten by valid algebra (expansion, factoring of a chosen
// product, moving a term across a relation, multiplying both sides by a
// non-zero constant, dividing an inequation by a negative number, swapping
// the equations of a system, renaming the variables) are judged equivalent;
// the same with one slip (a sign, a coefficient, a dropped solution, a
// multiplication by an expression that can be zero) are judged not
// equivalent.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "algebra/equivalence/Equivalence.h"
#include "algebra/equivalence/ModesComparaison.h"
#include "core/SymbolesPredefinis.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

using test::Formule;

constexpr int kTirages = 150;

class Tirages {
public:
    explicit Tirages(unsigned graine) : hasard_(graine) {}
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard_); }
    int NonNul(int a, int b) {
        for (;;)
            if (const int n = Entre(a, b); n != 0) return n;
    }

private:
    std::mt19937 hasard_;
};

// A whole number as a factor or a term: in brackets when negative.
std::string N(long long n) { return n < 0 ? "(" + std::to_string(n) + ")" : std::to_string(n); }

class ProprieteEquivalence : public test::TestAlgebre {
protected:
    // Judged for a problem type, both ways round.
    void Juger(Alo* type, const std::string& e, const std::string& f, bool attendu) {
        Alo* a = Formule(e);
        Alo* b = Formule(f);
        EXPECT_EQ(EquivalentPourType(type, a, b), attendu) << e << "  /  " << f;
        EXPECT_EQ(EquivalentPourType(type, b, a), attendu) << f << "  /  " << e;
    }
    Tirages t_{20261216};
};

// a(x+b)(x+c) = a x^2 + a(b+c) x + abc; the slip changes one coefficient.
TEST_F(ProprieteEquivalence, DevelopperUnProduit) {
    for (int i = 0; i < kTirages; ++i) {
        const long long a = t_.NonNul(-5, 5), b = t_.Entre(-9, 9), c = t_.Entre(-9, 9);
        long long coefficients[3] = {a, a * (b + c), a * b * c};
        const std::string produit = N(a) + "*(x+" + N(b) + ")*(x+" + N(c) + ")";
        const auto developpe = [&] {
            return N(coefficients[0]) + "*x^2+" + N(coefficients[1]) + "*x+" + N(coefficients[2]);
        };
        Juger(sym::TpbDevelopper, produit, developpe(), true);
        coefficients[t_.Entre(0, 2)] += t_.Entre(0, 1) == 0 ? 1 : -1;
        Juger(sym::TpbDevelopper, produit, developpe(), false);
    }
}

// a x y + a b x = a x (y + b); the slip forgets to distribute a.
TEST_F(ProprieteEquivalence, FactoriserUnProduitChoisi) {
    for (int i = 0; i < kTirages; ++i) {
        const long long a = t_.NonNul(2, 9) * (t_.Entre(0, 1) == 0 ? 1 : -1), b = t_.NonNul(-9, 9);
        const std::string developpe = N(a) + "*x*y+" + N(a * b) + "*x";
        Juger(sym::TpbFactoriser, developpe, N(a) + "*x*(y+" + N(b) + ")", true);
        Juger(sym::TpbFactoriser, developpe, N(a) + "*x*y+" + N(b) + "*x", false);
    }
}

// a x + b = c as a x = c - b, then k(a x + b) = k c; the slips change the
// sign of the moved term, or multiply by x - r, which adds the root r.
TEST_F(ProprieteEquivalence, TransformerUneEquation) {
    for (int i = 0; i < kTirages; ++i) {
        const long long a = t_.NonNul(-9, 9), b = t_.NonNul(-9, 9), c = t_.Entre(-9, 9), k = t_.NonNul(-6, 6);
        const std::string equation = N(a) + "*x+" + N(b) + "=" + N(c);
        Juger(sym::TpbResoudre, equation, N(a) + "*x=" + N(c) + "-" + N(b), true);
        Juger(sym::TpbResoudre, equation, N(k) + "*(" + N(a) + "*x+" + N(b) + ")=" + N(k) + "*" + N(c), true);
        Juger(sym::TpbResoudre, equation, N(a) + "*x=" + N(c) + "+" + N(b), false);
        // x - r with r not the root (c - b) / a: r a != c - b.
        long long r = t_.Entre(-9, 9);
        if (r * a == c - b) ++r;
        Juger(sym::TpbResoudre, equation,
              "(x-" + N(r) + ")*(" + N(a) + "*x+" + N(b) + ")=(x-" + N(r) + ")*" + N(c), false);
    }
}

// a x + b < c: divided by a, the sense turns when a < 0; the slip keeps it.
TEST_F(ProprieteEquivalence, DiviserUneInequation) {
    for (int i = 0; i < kTirages; ++i) {
        const long long a = t_.NonNul(-9, 9), b = t_.Entre(-9, 9), c = t_.Entre(-9, 9);
        const std::string inequation = N(a) + "*x+" + N(b) + "<" + N(c);
        const std::string borne = "(" + N(c) + "-" + N(b) + ")/" + N(a);
        Juger(sym::TpbResoudre, inequation, std::string("x") + (a > 0 ? "<" : ">") + borne, true);
        Juger(sym::TpbResoudre, inequation, std::string("x") + (a > 0 ? ">" : "<") + borne, false);
    }
}

// (x - r)(x - s) = 0 as "x = r ou x = s"; the slip drops one solution.
TEST_F(ProprieteEquivalence, NePerdreAucuneSolution) {
    for (int i = 0; i < kTirages; ++i) {
        const long long r = t_.Entre(-9, 9), s = r + t_.NonNul(-5, 5);
        const std::string equation = "(x-" + N(r) + ")*(x-" + N(s) + ")=0";
        Juger(sym::TpbResoudre, equation, "x=" + N(r) + " ou x=" + N(s), true);
        Juger(sym::TpbResoudre, equation, "x=" + N(r), false);
    }
}

// A determinate system of two equations: swapped, with an equation
// multiplied by a constant, its variables renamed; the slip changes a
// right-hand side.
TEST_F(ProprieteEquivalence, TransformerUnSysteme) {
    for (int i = 0; i < kTirages; ++i) {
        const long long a1 = t_.NonNul(-6, 6), b1 = t_.Entre(-6, 6), a2 = t_.Entre(-6, 6), b2 = t_.NonNul(-6, 6);
        if (a1 * b2 == a2 * b1) continue;  // not determinate
        const long long c1 = t_.Entre(-9, 9), c2 = t_.Entre(-9, 9), k = t_.NonNul(-4, 4);
        const auto equation = [](long long a, long long b, long long c, const char* x, const char* y) {
            return N(a) + "*" + x + "+" + N(b) + "*" + y + "=" + N(c);
        };
        const std::string systeme = equation(a1, b1, c1, "x", "y") + " et " + equation(a2, b2, c2, "x", "y");
        Juger(sym::TpbResoudre, systeme, equation(a2, b2, c2, "x", "y") + " et " + equation(a1, b1, c1, "x", "y"),
              true);
        Juger(sym::TpbResoudre, systeme,
              equation(k * a1, k * b1, k * c1, "x", "y") + " et " + equation(a2, b2, c2, "x", "y"), true);
        Juger(sym::TpbResoudre, systeme, equation(a1, b1, c1 + 1, "x", "y") + " et " + equation(a2, b2, c2, "x", "y"),
              false);
        const std::string renomme = equation(a2, b2, c2, "v", "u") + " et " + equation(a1, b1, c1, "v", "u");
        EXPECT_TRUE(ComparerSelonMode(sym::Equiv_subst, Formule(systeme), Formule(renomme), sym::TpbResoudre).accepte)
            << systeme << "  /  " << renomme;
    }
}

}  // namespace
}  // namespace quorvin
