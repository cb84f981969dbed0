#include "algebra/polynomes/ExistenceFractionApprochee.h"

#include <algorithm>
#include <cmath>

#include "algebra/LectureNoeuds.h"
#include "algebra/evaluation/EvaluationReelle.h"
#include "algebra/polynomes/Polynomes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

// Far enough below the largest extended real that sums and products of
// coefficients bounded by it stay finite.
constexpr long double kCoefficientSur = 1E+4000L;

// Upper bounds on a fraction (N, D): numbers of monomials and largest
// coefficient magnitudes, the latter at least 1 so that a product never
// bounds below one of its factors; whether D is the constant 1.
struct Bornes {
    std::size_t n = 0;
    std::size_t d = 1;
    long double mn = 1;
    long double md = 1;
    bool dUn = true;
};

Bornes Constante(long double v) {
    return {EstCoefficientNul(v) ? 0u : 1u, 1, std::max(std::fabs(v), 1.0L), 1, true};
}

// The number of monomials of a kept polynomial and its largest coefficient.
void Mesurer(Alo* polynome, std::size_t& taille, long double& maximum) {
    taille = 0;
    maximum = 1;
    for (Alo* m = polynome; EstListe(m); m = Reste(m), ++taille) {
        Alo* c = Premier(Premier(m));
        maximum = std::max(maximum, std::fabs(EstEntier(c) ? static_cast<long double>(ValeurEntiere(c)) : ValeurDecimale(c)));
    }
}

bool EstPolynomeUn(Alo* polynome) {
    if (!EstListe(polynome) || Reste(polynome) != nullptr) return false;
    Alo* monome = Premier(polynome);
    if (!EstListe(monome) || Reste(monome) != nullptr) return false;
    Alo* c = Premier(monome);
    return EstEntier(c) ? ValeurEntiere(c) == 1 : ValeurDecimale(c) == 1;
}

enum class Lecture { existe, echoue, inconnue };

// The bounds of an argument's fraction from what is kept: a whole number or
// a node without variable by its value, a node with variables by its kept
// fraction.
Lecture BornesArgument(Alo* a, Bornes& b) {
    if (EstEntier(a)) {
        b = Constante(ValeurEntiere(a));
        return Lecture::existe;
    }
    if (CommeExp(a) == nullptr) return Lecture::inconnue;
    if (!AUneVariable(a)) {
        const long double v = EvNumReelle(a);
        if (v == kReelImpossible) return Lecture::echoue;
        b = Constante(v);
        return Lecture::existe;
    }
    Alo* gardee = get_prop(a, sym::FractionNormaleApprox);
    if (gardee == nullptr) return Lecture::inconnue;
    if (gardee == Echec()) return Lecture::echoue;
    Mesurer(Premier(gardee), b.n, b.mn);
    Mesurer(Second(gardee), b.d, b.md);
    b.dUn = EstPolynomeUn(Second(gardee));
    return Lecture::existe;
}

// p·q of sizes at most a and b with coefficients at most ma and mb.
bool Produit(std::size_t a, long double ma, std::size_t b, long double mb, std::size_t& taille, long double& m) {
    taille = a * b;
    m = ma * mb * static_cast<long double>(std::max<std::size_t>(std::min(a, b), 1));
    return taille <= kMonomesMaximum && m <= kCoefficientSur;
}

// The bounds after one step of the accumulation over the arguments, as the
// fraction's computation takes it; false when they do not hold.
bool Cumuler(Bornes& r, const Bornes& g, bool somme) {
    if (!somme) {
        return Produit(r.n, r.mn, g.n, g.mn, r.n, r.mn) && Produit(r.d, r.md, g.d, g.md, r.d, r.md) &&
               ((r.dUn = r.dUn && g.dUn), true);
    }
    if (r.dUn && g.dUn) {
        r.n += g.n;
        r.mn += g.mn;
        return r.n <= kMonomesMaximum && r.mn <= kCoefficientSur;
    }
    std::size_t n1 = 0, n2 = 0;
    long double m1 = 0, m2 = 0;
    if (!Produit(r.n, r.mn, g.d, g.md, n1, m1) || !Produit(g.n, g.mn, r.d, r.md, n2, m2)) return false;
    r.n = n1 + n2;
    r.mn = m1 + m2;
    r.dUn = false;
    return r.n <= kMonomesMaximum && r.mn <= kCoefficientSur && Produit(r.d, r.md, g.d, g.md, r.d, r.md);
}

}  // namespace

std::optional<bool> ExistenceFractionApprochee(ExpNonEnt* n) {
    // The computation reads the arguments' forms one level below the node's.
    GardeProfondeur noeud;
    GardeProfondeur arguments;
    if (arguments.Depassee()) return std::nullopt;
    if (!AUneVariable(n)) return EvNumReelle(n) != kReelImpossible;
    Alo* operateur = n->Operateur();
    const bool somme = operateur == op::plus;
    const bool seul = EstEnveloppe(operateur) || operateur == op::opAvec || operateur == op::moins;
    if (!seul && !somme && operateur != op::multiplier) return std::nullopt;
    Bornes r;
    bool premier = true;
    bool inconnue = false;
    for (Alo* a = n->Arguments(); EstListe(a); a = Reste(a)) {
        Bornes b;
        switch (BornesArgument(Premier(a), b)) {
            case Lecture::echoue:
                return false;
            case Lecture::inconnue:
                inconnue = true;
                break;
            case Lecture::existe:
                if (premier) r = b;
                else if (!inconnue && !Cumuler(r, b, somme)) inconnue = true;
                break;
        }
        premier = false;
        if (seul) break;
    }
    if (inconnue || premier) return std::nullopt;
    return true;
}

}  // namespace quorvin
