#include "algebra/polynomes/ExistenceFractionApprochee.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "algebra/LectureNoeuds.h"
#include "algebra/evaluation/EvaluationReelle.h"
#include "algebra/polynomes/Polynomes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exp0aires.h"

namespace quorvin {

namespace {

// Far enough below the largest extended real that sums and products of
// coefficients bounded by it stay finite.
constexpr long double kCoefficientSur = 1E+4000L;

// Upper bounds on a polynomial: its number of monomials and its largest
// coefficient magnitude, the latter at least 1 so that a product never
// bounds below one of its factors; whether it is the constant 1, which a
// product gives back without computing.
struct Borne {
    std::size_t taille = 1;
    long double maximum = 1;
    bool un = true;
};

struct Bornes {
    Borne n;
    Borne d;
};

Borne BorneConstante(long double v) {
    return {EstCoefficientNul(v) ? 0u : 1u, std::max(std::fabs(v), 1.0L), v == 1};
}

// A kept polynomial measured.
Borne Mesurer(Alo* polynome) {
    Borne b{0, 1, false};
    for (Alo* m = polynome; EstListe(m); m = Reste(m), ++b.taille) {
        Alo* c = Premier(Premier(m));
        const long double v = EstEntier(c) ? static_cast<long double>(ValeurEntiere(c)) : ValeurDecimale(c);
        b.maximum = std::max(b.maximum, std::fabs(v));
        b.un = b.taille == 0 && Reste(Premier(m)) == nullptr && v == 1;
    }
    b.un = b.un && b.taille == 1;
    return b;
}

enum class Lecture { existe, echoue, inconnue };

// Nodes without a kept fraction are bounded from their own arguments this
// many levels down; a node that the check found to have a fraction always
// has arguments with kept ones, so chains of such nodes stay short.
constexpr int32_t kNiveauxBornes = 3;

Lecture BornesNoeud(ExpNonEnt* n, Bornes& r, int32_t niveaux);

// The bounds of an argument's fraction from what is kept: a whole number or
// a node without variable by its value, a node with variables by its kept
// fraction, or else from its own arguments.
Lecture BornesArgument(Alo* a, Bornes& b, int32_t niveaux) {
    if (EstEntier(a)) {
        b = {BorneConstante(ValeurEntiere(a)), Borne{}};
        return Lecture::existe;
    }
    ExpNonEnt* n = CommeExp(a);
    if (n == nullptr) return Lecture::inconnue;
    if (!AUneVariable(a)) {
        const long double v = EvNumReelle(a);
        if (v == kReelImpossible) return Lecture::echoue;
        b = {BorneConstante(v), Borne{}};
        return Lecture::existe;
    }
    Alo* gardee = get_prop(a, sym::FractionNormaleApprox);
    if (gardee == nullptr) return niveaux > 0 ? BornesNoeud(n, b, niveaux - 1) : Lecture::inconnue;
    if (gardee == Echec()) return Lecture::echoue;
    b = {Mesurer(Premier(gardee)), Mesurer(Second(gardee))};
    return Lecture::existe;
}

// p·q: false when a bound does not hold.
bool Produit(const Borne& p, const Borne& q, Borne& r) {
    if (p.un || q.un) {
        r = p.un ? q : p;
        return true;
    }
    const std::size_t facteurs = std::max<std::size_t>(std::min(p.taille, q.taille), 1);
    r = {p.taille * q.taille, p.maximum * q.maximum * static_cast<long double>(facteurs), false};
    return r.taille <= kMonomesMaximum && r.maximum <= kCoefficientSur;
}

bool Somme(const Borne& p, const Borne& q, Borne& r) {
    r = {p.taille + q.taille, p.maximum + q.maximum, false};
    return r.taille <= kMonomesMaximum && r.maximum <= kCoefficientSur;
}

// One step of the accumulation over the arguments of a sum or a product.
bool Cumuler(Bornes& r, const Bornes& g, bool somme) {
    if (!somme) return Produit(r.n, g.n, r.n) && Produit(r.d, g.d, r.d);
    if (r.d.un && g.d.un) return Somme(r.n, g.n, r.n);
    Borne nd, dn;
    return Produit(r.n, g.d, nd) && Produit(g.n, r.d, dn) && Somme(nd, dn, r.n) && Produit(r.d, g.d, r.d);
}

// A failing argument makes the fraction fail, wherever it stands.
Lecture SommeOuProduit(Alo* arguments, bool somme, Bornes& r, int32_t niveaux) {
    bool premier = true;
    bool inconnue = false;
    for (Alo* a = arguments; EstListe(a); a = Reste(a)) {
        Bornes b;
        switch (BornesArgument(Premier(a), b, niveaux)) {
            case Lecture::echoue:
                return Lecture::echoue;
            case Lecture::inconnue:
                inconnue = true;
                break;
            case Lecture::existe:
                if (premier) r = b;
                else if (!inconnue && !Cumuler(r, b, somme)) inconnue = true;
                break;
        }
        premier = false;
    }
    return inconnue || premier ? Lecture::inconnue : Lecture::existe;
}

// The bounds of the fraction of a node with variables, as its computation
// builds it from its arguments' fractions.
Lecture BornesNoeud(ExpNonEnt* n, Bornes& r, int32_t niveaux) {
    // The computation of the node's form, and those of its arguments when
    // they are not kept, each one level deeper.
    GardeProfondeur noeud;
    GardeProfondeur arguments;
    if (arguments.Depassee()) return Lecture::inconnue;
    if (EstAtomeVariable(n)) {
        r = {Borne{1, 1, false}, Borne{}};
        return Lecture::existe;
    }
    Alo* operateur = n->Operateur();
    if (EstEnveloppe(operateur) || operateur == op::opAvec || operateur == op::moins) {
        const Lecture l = BornesArgument(Argument0(n), r, niveaux);
        if (operateur == op::moins) r.n.un = false;
        return l;
    }
    if (operateur == op::plus || operateur == op::multiplier)
        return SommeOuProduit(n->Arguments(), operateur == op::plus, r, niveaux);
    return Lecture::inconnue;
}

}  // namespace

std::optional<bool> ExistenceFractionApprochee(ExpNonEnt* n) {
    if (!AUneVariable(n)) {
        GardeProfondeur noeud;
        if (noeud.Depassee()) return std::nullopt;
        return EvNumReelle(n) != kReelImpossible;
    }
    Bornes bornes;
    switch (BornesNoeud(n, bornes, kNiveauxBornes)) {
        case Lecture::existe:
            return true;
        case Lecture::echoue:
            return false;
        case Lecture::inconnue:
            break;
    }
    return std::nullopt;
}

}  // namespace quorvin
