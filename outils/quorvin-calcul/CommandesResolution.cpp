// resoudre REL: the solution set of a relation of one variable, or the
// reduced form of a system of linear equations.
#include <cmath>

#include "algebra/LectureNoeuds.h"
#include "algebra/polynomes/ListesPolynomes.h"
#include "algebra/resolution/EcritureEnsembles.h"
#include "algebra/resolution/SolutionIntervalles.h"
#include "algebra/resolution/SystemesLineaires.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"
#include "outils/quorvin-calcul/CommandesCalcul.h"

namespace quorvin {

namespace {

constexpr std::string_view kEchec = "erreur";

// A reduced equation solved for its pivot, the first of its variables in
// the general order: "x = 1 - 2*z".
std::string TexteEquationReduite(const Polynome<long double>& p) {
    // Only the first variable of each monomial is considered; the pivot is the one that comes
    // earliest by VariableAvant.
    const symbole* pivot = nullptr;
    for (const Monome<long double>& m : p)
        if (!m.variables.empty() && (pivot == nullptr || VariableAvant(m.variables[0].variable, pivot)))
            pivot = m.variables[0].variable;
    std::string droite;
    // Every other monomial moves to the right side with its sign flipped, in the polynomial's
    // order: with pivot x and monomials 2z then -1 it gives "-2*z + 1".
    for (const Monome<long double>& m : p) {
        if (!m.variables.empty() && m.variables[0].variable == pivot) continue;
        const long double c = -m.coefficient;
        const std::string valeur = TexteNombreSolution(std::fabs(c));
        droite += droite.empty() ? (c < 0 ? "-" : "") : (c < 0 ? " - " : " + ");
        if (m.variables.empty()) {
            droite += valeur;
        } else {
            // A coefficient of 1 is left out before a variable.
            if (valeur != "1") droite += valeur + "*";
            droite += m.variables[0].variable->nomAffiche;
        }
    }
    // Without any variable the left side is "0"; with nothing moved the right side is "0".
    return std::string(pivot != nullptr ? pivot->nomAffiche : "0") + " = " + (droite.empty() ? "0" : droite);
}

ResultatCommande Systeme(Alo* e) {
    // Failure, falsity and truth (or an answer that is not a list) are answered before any
    // equation is read.
    Alo* forme = FormeCanoSystEqLineaire(e);
    if (forme == Echec()) return {{"solutions", std::string(kEchec)}};
    if (forme == sym::faux) return {{"solutions", "faux"}};
    if (forme == sym::vrai || !EstListe(forme)) return {{"solutions", "vrai"}, {"libres", "0"}};
    std::string equations;
    // The first item of the form is the number of free variables, written under "libres"; the
    // remaining items are the reduced equations, joined with " et ".
    for (Alo* r = Reste(forme); EstListe(r); r = Reste(r)) {
        const auto p = PolynomeApproxDeListe(Premier(r));
        // One equation that cannot be read as an approximate polynomial fails the whole answer.
        if (!p) return {{"solutions", std::string(kEchec)}};
        equations += (equations.empty() ? "" : " et ") + TexteEquationReduite(*p);
    }
    return {{"solutions", equations.empty() ? "vrai" : equations}, {"libres", std::to_string(ValeurEntiere(Premier(forme)))}};
}

}  // namespace

ResultatCommande CommandeResoudre(const ContexteCommande& contexte, std::span<const std::string> arguments) {
    Alo* e = LireArgumentExpression(contexte, arguments[0]);
    // An expression whose variable is multiVar is treated as a system; anything else goes to
    // SolutionsDe as a relation of one variable.
    if (AUneVariable(e) && e->Variable() == sym::multiVar) return Systeme(e);
    const auto s = SolutionsDe(e);
    return {{"solutions", s ? TexteEnsemble(*s) : std::string(kEchec)}};
}

}  // namespace quorvin
