/*
 * Turns the engine's results into the text of command fields: sentinel values become words,
 * rationals "p" or "p/q", and approximate polynomials are written monomial by monomial,
 * coefficients on twelve significant digits through TexteDouzeChiffres. TextePolynome drives
 * TexteMonome, and TexteFraction brackets a numerator or denominator of several monomials through
 * EntreParentheses.
 */
#include "outils/quorvin-calcul/FormatsCalcul.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/atomes.h"
#include "expressions/Exps.h"
#include "outils/quorvin-calcul/DouzeChiffres.h"

namespace quorvin {

namespace {

// The first monomial carries only a minus sign, later ones " + " or " - ". A coefficient of 1 is
// dropped before variables and an exponent of 1 is not written: -1·x²·y as first monomial gives
// "-x^2*y".
std::string TexteMonome(const Monome<long double>& m, bool premier) {
    const long double c = m.coefficient;
    std::string texte = premier ? (c < 0 ? "-" : "") : (c < 0 ? " - " : " + ");
    const std::string valeur = TexteDouzeChiffres(std::fabs(c));
    const bool unite = valeur == "1" && !m.variables.empty();
    if (!unite) texte += valeur;
    for (std::size_t i = 0; i < m.variables.size(); ++i) {
        if (i > 0 || !unite) texte += '*';
        texte += m.variables[i].variable->nomAffiche;
        if (m.variables[i].exposant != 1) texte += '^' + std::to_string(m.variables[i].exposant);
    }
    return texte;
}

// True only for the single constant monomial with coefficient exactly 1.
bool EstUn(const Polynome<long double>& p) {
    return p.size() == 1 && p[0].variables.empty() && p[0].coefficient == 1;
}

// A polynomial of several monomials between brackets.
std::string EntreParentheses(const Polynome<long double>& p) {
    return p.size() > 1 ? "(" + TextePolynome(p) + ")" : TextePolynome(p);
}

}  // namespace

std::string TexteReel(long double v) {
    if (v == kReelNonEvalue) return "non_evalue";
    if (v == kReelImpossible) return "non_evaluable";
    char tampon[64];
    // Up to 18 significant digits, more than the twelve used for polynomial coefficients.
    std::snprintf(tampon, sizeof tampon, "%.18Lg", v);
    return tampon;
}

std::string TexteEntier(int32_t v) {
    switch (v) {
        case kEntierIndefini:
            return "indefini";
        case kEntierDebordement:
            return "debordement";
        case kEntierNonEntier:
            return "non_entier";
        default:
            return std::to_string(v);
    }
}

std::string TexteRationnel(Rationnel r) {
    // A denominator of 1 is left out: 3/1 gives "3".
    return r.q == 1 ? std::to_string(r.p) : std::to_string(r.p) + "/" + std::to_string(r.q);
}

std::string TexteDecompQ(const DecompositionQ& d) {
    if (!d.exact) return "non_exacte";
    if (!d.tient) return "ne_tient_pas";
    return TexteRationnel(d.Valeur());
}

std::string TexteDecompQRac(const DecompositionQRac& d) {
    if (!d.exact) return "non_exacte";
    if (!d.tient) return "ne_tient_pas";
    return "a=" + TexteRationnel(d.valeur.a) + " b=" + TexteRationnel(d.valeur.b) +
           " alpha=" + std::to_string(d.valeur.alpha);
}

std::string TextePolynome(const Polynome<long double>& p) {
    if (p.empty()) return "0";
    std::string texte;
    // The last stored monomial is written first and gets the sign rules of a first term.
    for (auto m = p.rbegin(); m != p.rend(); ++m) texte += TexteMonome(*m, m == p.rbegin());
    return texte;
}

std::string TexteFraction(const FractionPolynomes<long double>& f) {
    // A denominator that is not exactly 1 is written even when constant: (x + 1)/2 gives "(x + 1)
    // / 2".
    if (EstUn(f.denominateur)) return TextePolynome(f.numerateur);
    return EntreParentheses(f.numerateur) + " / " + EntreParentheses(f.denominateur);
}

}  // namespace quorvin
