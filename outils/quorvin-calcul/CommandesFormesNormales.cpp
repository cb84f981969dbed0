// normale EXPR: the normal forms of an expression.
#include "algebra/polynomes/Degres.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "algebra/polynomes/PolyVersExp.h"
#include "algebra/polynomes/PolyVersTexte.h"
#include "algebra/polynomes/TypeCoefficients.h"
#include "core/Alos.h"
#include "core/Temporaire.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "outils/quorvin-calcul/CommandesCalcul.h"
#include "outils/quorvin-calcul/FormatsCalcul.h"

namespace quorvin {

namespace {

// Written in the place of any form the engine could not compute, so one failure leaves the other
// fields intact.
constexpr std::string_view kEchec = "erreur";

// Written straight from the polynomials when the coefficients are whole or
// for a number, else printed from the expression.
std::string TexteFractionNormale(const ContexteCommande& contexte, const FractionPolynomes<CoefficientExact>& f) {
    // Holds the printing form chosen by the context while either path below writes the fraction.
    Temporaire mode(impressionEchange, contexte.echange);
    if (auto texte = TexteFractionDirecte(f)) return std::move(*texte);
    // No direct text: the fraction is turned back into an expression and printed in the context's
    // linear form.
    return TexteExpression(contexte, ExpressionDeFraction(f));
}

}  // namespace

ResultatCommande CommandeNormale(const ContexteCommande& contexte, std::span<const std::string> arguments) {
    Alo* e = LireArgumentExpression(contexte, arguments[0]);
    // The four computations are independent; an empty result, or Echec for the coefficient type,
    // becomes "erreur" in its own field only.
    const auto exacte = FractionExacteDe(e);
    const auto approchee = FractionApproxDe(e);
    const auto degres = DegresFormelsDe(e);
    Alo* type = TypeCoefficients(e);
    // The formal degrees are written as "numerator denominator" separated by a space, e.g. "2 1".
    return {{"FractionNormale", exacte ? TexteFractionNormale(contexte, *exacte) : std::string(kEchec)},
            {"FractionNormaleApprox", approchee ? TexteFraction(*approchee) : std::string(kEchec)},
            {"DegreFormelFrac", degres ? std::to_string(degres->numerateur) + " " + std::to_string(degres->denominateur)
                                       : std::string(kEchec)},
            {"TypeCoefficients", type != Echec() ? Texte(type) : std::string(kEchec)}};
}

}  // namespace quorvin
