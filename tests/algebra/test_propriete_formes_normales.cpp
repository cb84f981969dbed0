// Property of the normal forms on random polynomial and rational
// expressions in one and two variables: the approximate normal fraction N/D
// evaluated at random points equals the expression's value there (relative
// 1E-9), and the exact normal fraction, printed, reads back as a node with
// the same exact normal fraction; written straight from its polynomials
// (whole coefficients), it is the printed text.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "algebra/evaluation/EvaluationReelle.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "algebra/polynomes/PolyVersExp.h"
#include "algebra/polynomes/PolyVersTexte.h"
#include "core/Cp1252.h"
#include "core/atomes.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "tests/algebra/AlgebrePrete.h"

namespace quorvin {
namespace {

// Expression texts and evaluation points are drawn from one shared mt19937, so a given seed fixes
// the whole sequence of expressions and points.
class Generateur {
public:
    // The order of the names fixes the order of the coordinates returned by Point.
    Generateur(unsigned graine, std::vector<std::string> variables)
        : hasard_(graine), variables_(std::move(variables)) {}

    // A random expression written as typed: sums, differences, products,
    // natural powers, quotients, whole, decimal and fractional constants.
    std::string Expression(int profondeur) {
        // A leaf is returned at depth 0, or otherwise with probability 1/4, so Expression(4) nests
        // at most four operators deep.
        if (profondeur == 0 || Tirage(4) == 0) return Feuille();
        // Tirage(6) gives 0 to 5, and 5 goes to the negation in default. Every operand is
        // bracketed, so the text parses with the drawn structure whatever the precedences.
        switch (Tirage(6)) {
            case 0:
                return "(" + Expression(profondeur - 1) + ")+(" + Expression(profondeur - 1) + ")";
            case 1:
                return "(" + Expression(profondeur - 1) + ")-(" + Expression(profondeur - 1) + ")";
            case 2:
                return "(" + Expression(profondeur - 1) + ")*(" + Expression(profondeur - 1) + ")";
            case 3:
                // Exponents are 0 to 3, so ^0 and ^1 also occur.
                return "(" + Expression(profondeur - 1) + ")^" + std::to_string(Tirage(4));
            case 4:
                // The divisor can be the leaf 0 or vanish at some points. Verifier skips the
                // points where the value is impossible.
                return "(" + Expression(profondeur - 1) + ")/(" + Expression(profondeur - 1) + ")";
            default:
                return "-(" + Expression(profondeur - 1) + ")";
        }
    }

    // One coordinate per variable, each uniform in [-2, 2), in the order of the constructor's
    // names.
    std::vector<long double> Point() {
        std::uniform_real_distribution<double> valeur(-2.0, 2.0);
        std::vector<long double> point;
        for (std::size_t i = 0; i < variables_.size(); ++i) point.push_back(valeur(hasard_));
        return point;
    }

private:
    // Uniform on 0 to n-1, so n must be at least 1.
    int Tirage(int n) { return std::uniform_int_distribution<int>(0, n - 1)(hasard_); }

    // Cases 0 to 2, each with probability 1/5, give a whole number 0 to 9, a decimal with a comma,
    // or a fraction with 1 to 9 above and below. The remaining 2/5 picks a variable.
    std::string Feuille() {
        switch (Tirage(5)) {
            case 0:
                return std::to_string(Tirage(10));
            case 1:
                return std::to_string(Tirage(10)) + "," + std::to_string(1 + Tirage(99));
            case 2:
                return std::to_string(1 + Tirage(9)) + "/" + std::to_string(1 + Tirage(9));
            default:
                return variables_[static_cast<std::size_t>(Tirage(static_cast<int>(variables_.size())))];
        }
    }

    std::mt19937 hasard_;
    std::vector<std::string> variables_;
};

// Sums the monomials. Each factor multiplies the coefficient by value^exponent of the variable
// whose node pointer matches; a factor with no matching value contributes 1.
long double Valeur(const Polynome<long double>& p, const std::vector<ValeurVariable>& valeurs) {
    long double somme = 0;
    for (const Monome<long double>& m : p) {
        long double terme = m.coefficient;
        for (const FacteurMonome& f : m.variables)
            for (const ValeurVariable& v : valeurs)
                if (v.nom == static_cast<const Alo*>(f.variable)) terme *= std::pow(v.valeur, static_cast<long double>(f.exposant));
        somme += terme;
    }
    return somme;
}

// Counts checked against the minimum thresholds in the tests.
struct Bilan {
    int approchees = 0;
    int points = 0;
    int exactes = 0;
    int ecritesDirectement = 0;
};

Bilan Verifier(unsigned graine, std::vector<std::string> noms, int nombre) {
    Generateur generateur(graine, noms);
    std::vector<const Alo*> symboles;
    // symboles[j] is the node compared by pointer in Valeur, and it lines up with noms[j] and
    // point[j].
    for (const std::string& nom : noms) symboles.push_back(CreerVariable(nom)->Arguments());
    Bilan bilan;
    for (int i = 0; i < nombre; ++i) {
        const std::string texte = generateur.Expression(4);
        Alo* e = LireExp(texte, false);
        if (const auto f = FractionApproxDe(e)) {
            ++bilan.approchees;
            // Eight random points per expression, so points is at most 8 times approchees.
            for (int k = 0; k < 8; ++k) {
                const std::vector<long double> point = generateur.Point();
                std::vector<ValeurVariable> valeurs;
                for (std::size_t j = 0; j < noms.size(); ++j) valeurs.push_back({symboles[j], point[j]});
                const long double v = ValeurNumExp(e, valeurs);
                const long double d = Valeur(f->denominateur, valeurs);
                // Points where the expression has no real value, or where D is within 1e-6 of
                // zero, are skipped and not counted.
                if (v == kReelImpossible || std::fabs(d) < 1e-6L) continue;
                const long double w = Valeur(f->numerateur, valeurs) / d;
                // Relative tolerance with a floor of 1: at v = 1000 a gap of 1e-6 passes, and near
                // zero the bound is 1e-9 absolute.
                EXPECT_LE(std::fabs(v - w), 1e-9L * std::max({std::fabs(v), std::fabs(w), 1.0L}))
                    << texte << " at the point " << static_cast<double>(point[0]) << ": " << static_cast<double>(v)
                    << " against " << static_cast<double>(w);
                ++bilan.points;
            }
        }
        // The exact fraction is printed through its expression. When direct text exists it must
        // match the printed text, and the printed text, read back, must give the same normal
        // fraction.
        if (const auto exacte = FractionExacteDe(e)) {
            ++bilan.exactes;
            const std::string ecrite = ExpToStr(ExpressionDeFraction(*exacte));
            if (const auto directe = TexteFractionDirecte(*exacte)) {
                ++bilan.ecritesDirectement;
                EXPECT_EQ(Cp1252VersUtf8(*directe), Cp1252VersUtf8(ecrite)) << texte;
            }
            Alo* relue = LireExp(ecrite, false);
            // The round trip compares the texts of the two normal fractions, not the nodes.
            EXPECT_EQ(Texte(FractionNormale(relue)), Texte(FractionNormale(e)))
                << texte << " written " << Cp1252VersUtf8(ecrite);
        }
    }
    return bilan;
}

class ProprieteFormesNormales : public test::TestAlgebre {};

// 400 expressions of depth 4. For example, more than 2000 points of at most 3200 must be tried.
TEST_F(ProprieteFormesNormales, UneVariable) {
    const Bilan bilan = Verifier(20240601, {"x"}, 400);
    // Most random expressions have both forms, and most points are tried.
    EXPECT_GT(bilan.approchees, 300);
    EXPECT_GT(bilan.exactes, 250);
    EXPECT_GT(bilan.points, 2000);
    EXPECT_GT(bilan.ecritesDirectement, 150);
}

// The same thresholds with two variables and another seed.
TEST_F(ProprieteFormesNormales, DeuxVariables) {
    const Bilan bilan = Verifier(17, {"x", "y"}, 400);
    EXPECT_GT(bilan.approchees, 300);
    EXPECT_GT(bilan.exactes, 250);
    EXPECT_GT(bilan.points, 2000);
    EXPECT_GT(bilan.ecritesDirectement, 150);
}

}  // namespace
}  // namespace quorvin
