/*
 * Recognizes and solves linear equations and systems of linear equations of several variables.
 * FormeCanoRelationLineaire turns a relation whose sides have total degree at most 1 into the list
 * form of L − R: vrai when it vanishes and faux when it is a non-zero constant.
 * FormeCanoSystEqLineaire gathers the forms of an "et" of equations through AjouterMembre and
 * passes them to ResolutionSystEqLineaire. That function builds one row per form, reduces the rows
 * by Gauss–Jordan elimination, and returns the number of free variables followed by the reduced
 * rows. Both forms are kept on their node by Gardee, failures included.
 */
#include "algebra/resolution/SystemesLineaires.h"

#include <algorithm>
#include <cmath>

#include "algebra/LectureNoeuds.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "algebra/polynomes/ListesPolynomes.h"
#include "algebra/resolution/SolutionIntervalles.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

using Forme = Polynome<long double>;
using Ligne = std::vector<long double>;  // one coefficient per variable, then the constant term

ExpNonEnt* SansParentheses(Alo* e) {
    ExpNonEnt* n = CommeExp(e);
    while (n != nullptr && EstEnveloppe(n->FOperateur)) n = CommeExp(Argument0(n));
    return n;
}

bool EstLineaire(const Forme& p) {
    // A product such as x·y or a square has total degree 2 and is rejected.
    return std::all_of(p.begin(), p.end(), [](const Monome<long double>& m) { return DegreTotal(m.variables) <= 1; });
}

Alo* CalculerFormeLineaire(ExpNonEnt* n) {
    if (n == nullptr || n->Classe() != ClasseExp::binaire || !EstOperateurRelation(n->FOperateur)) return Echec();
    const auto gauche = PolynomeApproxDe(Argument0(n));
    const auto droite = gauche ? PolynomeApproxDe(Argument1(n)) : std::nullopt;
    if (!droite || !EstLineaire(*gauche) || !EstLineaire(*droite)) return Echec();
    const auto p = SommePolynomes(*gauche, OpposePolynome(*droite));
    if (!p) return Echec();
    // An empty difference is an identity such as x = x (vrai); a non-zero constant, as in x + 1 =
    // x, gives faux.
    if (p->empty()) return sym::vrai;
    if (EstConstant(*p)) return sym::faux;
    return ListeDePolynome(*p);
}

// The variables of the forms in the general order of variables.
std::vector<const symbole*> VariablesOrdonnees(const std::vector<Forme>& formes) {
    std::vector<const symbole*> variables;
    for (const Forme& f : formes)
        for (const Monome<long double>& m : f)
            for (const FacteurMonome& v : m.variables)
                if (std::find(variables.begin(), variables.end(), v.variable) == variables.end())
                    variables.push_back(v.variable);
    // Sorting by VariableAvant makes the column order independent of the order in which variables
    // appear.
    std::sort(variables.begin(), variables.end(), VariableAvant);
    return variables;
}

Ligne LigneDe(const Forme& f, const std::vector<const symbole*>& variables) {
    // One column per variable, with the constant term last.
    Ligne l(variables.size() + 1, 0.0L);
    for (const Monome<long double>& m : f) {
        if (m.variables.empty()) {
            l.back() += m.coefficient;
            continue;
        }
        // Linearity leaves at most one variable per monomial, and that variable is always in the
        // list, since the list was built from the same forms.
        const auto i = std::find(variables.begin(), variables.end(), m.variables[0].variable) - variables.begin();
        l[static_cast<std::size_t>(i)] += m.coefficient;
    }
    return l;
}

// Among rows [debut, fin) the pivot of column j: a coefficient nearest to 1
// in magnitude when one is above 0.5, else the largest; none when all are zero.
std::optional<std::size_t> ChoisirPivot(const std::vector<Ligne>& lignes, std::size_t debut, std::size_t j) {
    std::optional<std::size_t> choix;
    // Among 3, 0.8 and 0.1, 0.8 wins (|0.8 − 1| = 0.2 against 2); among 0.1 and 0.3, 0.3 wins as
    // the largest.
    auto meilleur = [&](std::size_t a, std::size_t b) {
        const long double x = std::fabs(lignes[a][j]), y = std::fabs(lignes[b][j]);
        if (x > 0.5L || y > 0.5L) return (x > 0.5L) && (y <= 0.5L || std::fabs(x - 1) < std::fabs(y - 1));
        return x > y;
    };
    for (std::size_t i = debut; i < lignes.size(); ++i)
        if (!EstNul(lignes[i][j]) && (!choix || meilleur(i, *choix))) choix = i;
    return choix;
}

Forme FormeDeLigne(const Ligne& l, const std::vector<const symbole*>& variables) {
    // The constant term is dropped when it is negligible, as are the negligible coefficients
    // below.
    Forme f = PolynomeConstant(EstNul(l.back()) ? 0.0L : l.back());
    for (std::size_t j = 0; j < variables.size(); ++j) {
        if (EstNul(l[j])) continue;
        const auto terme = EchellePolynome(PolynomeVariable<long double>(variables[j]), l[j]);
        if (terme) f = SommePolynomes(f, *terme).value_or(f);
    }
    return f;
}


// One member of a system: an equation, a boolean without variable, a
// nested "et". Answers false when the system is not linear; sets
// `incompatible` for a member that is false.
bool AjouterMembre(Alo* membre, std::vector<Forme>& formes, bool& incompatible) {
    ExpNonEnt* n = SansParentheses(membre);
    if (n == nullptr) return false;
    if (n->FOperateur == op::et) {
        for (Alo* a = n->FArguments; EstListe(a); a = Reste(a))
            if (!AjouterMembre(Premier(a), formes, incompatible)) return false;
        return true;
    }
    // A member with no variable is judged by its solution set: an empty set marks the system
    // false, but the member is still accepted.
    if (!AUneVariable(n)) {
        const auto s = SolutionsDe(n);
        if (!s) return false;
        incompatible = incompatible || s->empty();
        return true;
    }
    // Apart from nested "et", only equations are allowed.
    if (n->FOperateur != op::egal) return false;
    Alo* forme = FormeCanoRelationLineaire(n);
    if (forme == Echec()) return false;
    if (forme == sym::faux) incompatible = true;
    // A vrai form adds no row.
    if (forme != sym::vrai && forme != sym::faux) formes.push_back(*PolynomeApproxDeListe(forme));
    return true;
}

Alo* CalculerSysteme(ExpNonEnt* n) {
    if (n == nullptr) return Echec();
    std::vector<Forme> formes;
    bool incompatible = false;
    if (!AjouterMembre(n, formes, incompatible)) return Echec();
    // One false member makes the whole system faux, without solving.
    if (incompatible) return sym::faux;
    return ResolutionSystEqLineaire(formes);
}

// Reads a form kept on a node, or computes and keeps it.
Alo* Gardee(ExpNonEnt* n, symbole* cle, Alo* (*calculer)(ExpNonEnt*)) {
    if (n == nullptr) return Echec();
    // A kept failure value is also returned here, so a failure is not computed again.
    if (Alo* memo = get_prop(n, cle)) return memo;
    GardeProfondeur garde;
    if (garde.Depassee()) return Echec();
    Alo* forme = calculer(n);
    put_prop(n, forme, cle);
    return forme;
}

}  // namespace

Alo* FormeCanoRelationLineaire(Alo* e) {
    return Gardee(SansParentheses(e), sym::FormeCanoRelationLineaire, CalculerFormeLineaire);
}

Alo* FormeCanoSystEqLineaire(Alo* e) {
    ExpNonEnt* n = SansParentheses(e);
    // A literal vrai or faux is answered directly, without being kept.
    if (n != nullptr && n->FOperateur == op::bool_ && (n->FArguments == sym::vrai || n->FArguments == sym::faux))
        return n->FArguments;
    return Gardee(n, sym::FormeCanoSystEqLineaire, CalculerSysteme);
}

Alo* ResolutionSystEqLineaire(const std::vector<Forme>& formes) {
    const std::vector<const symbole*> variables = VariablesOrdonnees(formes);
    if (formes.size() > kSystemeMaximum || variables.size() > kSystemeMaximum) return Echec();
    std::vector<Ligne> lignes;
    for (const Forme& f : formes) lignes.push_back(LigneDe(f, variables));
    std::vector<std::size_t> pivots;  // the column of each reduced row
    // Stops once every row has a pivot; a column with no usable entry is skipped and adds a free
    // variable.
    for (std::size_t j = 0; j < variables.size() && pivots.size() < lignes.size(); ++j) {
        const std::size_t rang = pivots.size();
        const auto p = ChoisirPivot(lignes, rang, j);
        if (!p) continue;
        std::swap(lignes[rang], lignes[*p]);
        const long double pivot = lignes[rang][j];
        // The pivot row is moved to position rang and scaled so that its pivot is 1.
        for (long double& c : lignes[rang]) c /= pivot;
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            // Eliminating above the pivot as well gives reduced rows, each carrying one pivot
            // variable.
            if (i == rang || lignes[i][j] == 0) continue;
            const long double facteur = lignes[i][j];
            for (std::size_t k = 0; k < lignes[i].size(); ++k) lignes[i][k] -= facteur * lignes[rang][k];
            // Set to exactly 0 so that rounding leaves no residue in the pivot column.
            lignes[i][j] = 0;
        }
        pivots.push_back(j);
    }
    for (std::size_t i = pivots.size(); i < lignes.size(); ++i)
        if (!EstNul(lignes[i].back())) return sym::faux;
    for (const Ligne& l : lignes)
        if (!std::all_of(l.begin(), l.end(), [](long double c) { return std::isfinite(c); })) return Echec();
    liste* reduites = nullptr;
    // Walking backwards while consing keeps the reduced rows in pivot order.
    for (std::size_t i = pivots.size(); i-- > 0;) reduites = Cons(ListeDePolynome(FormeDeLigne(lignes[i], variables)), reduites);
    // Free variables are the variables minus the rank. For x + y = 2 and x − y = 0, the rank is 2
    // and the result is 0 followed by x − 1 and y − 1.
    return Cons(Entier(static_cast<int64_t>(variables.size() - pivots.size())), reduites);
}

bool EstSystemeLineaire(Alo* e) {
    ExpNonEnt* n = SansParentheses(e);
    if (n == nullptr) return false;
    if (n->FOperateur == op::egal) return FormeCanoRelationLineaire(n) != Echec();
    if (n->FOperateur != op::et) return false;
    for (Alo* a = n->FArguments; EstListe(a); a = Reste(a)) {
        ExpNonEnt* m = SansParentheses(Premier(a));
        if (m == nullptr) return false;
        // A member without a variable must have a solution set; any other member must itself be a
        // linear system.
        const bool booleen = !AUneVariable(m) && SolutionsDe(m).has_value();
        if (!booleen && !EstSystemeLineaire(m)) return false;
    }
    return true;
}

}  // namespace quorvin
