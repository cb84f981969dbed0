/*
 * Implements the interval-set operations. Each operation builds a raw vector of intervals and
 * hands it to Normaliser, which drops empty intervals, sorts by lower bound and merges overlapping
 * or touching ones, so every result keeps the disjoint increasing form. Finite bounds are compared
 * with Proche, so values within the tolerance count as one bound and inclusion breaks the tie.
 * Conversion to and from node lists closes the file.
 */
#include "algebra/resolution/Intervalles.h"

#include <algorithm>

#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

// Negative when lower bound a starts before lower bound b.
int ComparerBas(const Borne& a, const Borne& b) {
    // An infinite lower bound comes first, and two infinite ones are equal. At the same value an
    // included bound starts earlier, so [1 comes before ]1.
    if (a.infinie || b.infinie) return (b.infinie ? 1 : 0) - (a.infinie ? 1 : 0);
    if (!Proche(a.valeur, b.valeur)) return a.valeur < b.valeur ? -1 : 1;
    return (b.incluse ? 1 : 0) - (a.incluse ? 1 : 0);
}

// Negative when upper bound a ends before upper bound b.
int ComparerHaut(const Borne& a, const Borne& b) {
    // The mirror of ComparerBas: an infinite upper bound ends last, and at the same value an
    // included bound ends after an excluded one.
    if (a.infinie || b.infinie) return (a.infinie ? 1 : 0) - (b.infinie ? 1 : 0);
    if (!Proche(a.valeur, b.valeur)) return a.valeur < b.valeur ? -1 : 1;
    return (a.incluse ? 1 : 0) - (b.incluse ? 1 : 0);
}

bool EstVide(const IntervalleReel& i) {
    if (i.bas.infinie || i.haut.infinie) return false;
    // Bounds within Proche make the point [a;a] only when both are included; ]a;a] is empty.
    if (Proche(i.bas.valeur, i.haut.valeur)) return !(i.bas.incluse && i.haut.incluse);
    return i.bas.valeur > i.haut.valeur;
}

// Whether an interval ending at `haut` and one starting at `bas` (not
// before it) overlap or touch, so that they form one interval.
bool SeRejoignent(const Borne& haut, const Borne& bas) {
    if (haut.infinie || bas.infinie) return true;
    // Distinct values join only when the next interval starts inside the current one. Equal values
    // join unless both bounds are excluded, so ]1;2[ and ]2;3[ stay apart and keep the gap at 2.
    if (!Proche(haut.valeur, bas.valeur)) return bas.valeur < haut.valeur;
    return haut.incluse || bas.incluse;
}

Alo* AloDeBorne(const Borne& b, bool basse) {
    Alo* valeur = b.infinie ? (basse ? sym::MoinsInfini : sym::PlusInfini) : Decimal(b.valeur);
    // An infinite bound is always written exclus, whatever its incluse flag.
    return Liste2(valeur, b.infinie || !b.incluse ? sym::exclus : sym::inclus);
}

std::optional<Borne> BorneDeAlo(Alo* l, bool basse) {
    if (!EstListe(l) || Longueur(static_cast<liste*>(l)) != 2) return std::nullopt;
    Alo* valeur = Premier(l);
    Alo* genre = Second(l);
    if (genre != sym::inclus && genre != sym::exclus) return std::nullopt;
    // Infinity is accepted only on its own side. An infinity marked inclus is read back as an
    // infinite bound, which is never included.
    if (valeur == (basse ? sym::MoinsInfini : sym::PlusInfini)) return BorneInfinie();
    if (!EstNombre(valeur)) return std::nullopt;
    const long double v = EstEntier(valeur) ? ValeurEntiere(valeur) : ValeurDecimale(valeur);
    return BorneFinie(v, genre == sym::inclus);
}

}  // namespace

Borne BorneFinie(long double valeur, bool incluse) { return {valeur, false, incluse}; }
Borne BorneInfinie() { return {0, true, false}; }
IntervalleReel Point(long double a) { return {BorneFinie(a, true), BorneFinie(a, true)}; }

EnsembleSolutions DroiteEntiere() { return {{BorneInfinie(), BorneInfinie()}}; }

bool EstDroiteEntiere(const EnsembleSolutions& e) {
    return e.size() == 1 && e[0].bas.infinie && e[0].haut.infinie;
}

bool PointsIsoles(const EnsembleSolutions& e) {
    return std::all_of(e.begin(), e.end(), [](const IntervalleReel& i) {
        return !i.bas.infinie && !i.haut.infinie && Proche(i.bas.valeur, i.haut.valeur);
    });
}

EnsembleSolutions Normaliser(std::vector<IntervalleReel> intervalles) {
    std::erase_if(intervalles, EstVide);
    // Sorting by lower bound alone lets one forward pass merge: each interval either extends the
    // last kept one or starts a new one.
    std::sort(intervalles.begin(), intervalles.end(),
              [](const IntervalleReel& a, const IntervalleReel& b) { return ComparerBas(a.bas, b.bas) < 0; });
    EnsembleSolutions resultat;
    for (const IntervalleReel& i : intervalles) {
        if (!resultat.empty() && SeRejoignent(resultat.back().haut, i.bas)) {
            // The upper bound only grows, so an interval inside the last one, such as [2;3] after
            // [1;5], changes nothing.
            if (ComparerHaut(resultat.back().haut, i.haut) < 0) resultat.back().haut = i.haut;
        } else {
            resultat.push_back(i);
        }
    }
    return resultat;
}

EnsembleSolutions UnionIntervalles(const EnsembleSolutions& a, const EnsembleSolutions& b) {
    std::vector<IntervalleReel> tous(a);
    tous.insert(tous.end(), b.begin(), b.end());
    return Normaliser(std::move(tous));
}

EnsembleSolutions Intersection(const EnsembleSolutions& a, const EnsembleSolutions& b) {
    std::vector<IntervalleReel> communs;
    for (const IntervalleReel& i : a)
        for (const IntervalleReel& j : b)
            communs.push_back({ComparerBas(i.bas, j.bas) >= 0 ? i.bas : j.bas,
                               ComparerHaut(i.haut, j.haut) <= 0 ? i.haut : j.haut});
    return Normaliser(std::move(communs));
}

EnsembleSolutions Complementaire(const EnsembleSolutions& e) {
    std::vector<IntervalleReel> trous;
    Borne debut = BorneInfinie();
    bool ouvert = true;  // the gap before the first interval starts at minus infinity
    for (const IntervalleReel& i : e) {
        // Each gap ends where an interval starts, with inclusion flipped, so an interval starting
        // at [1 makes the gap end at 1, excluded.
        if (!i.bas.infinie) trous.push_back({debut, BorneFinie(i.bas.valeur, !i.bas.incluse)});
        // An interval reaching plus infinity leaves no gap after it; for the empty set the single
        // gap is the whole line.
        ouvert = !i.haut.infinie;
        if (ouvert) debut = BorneFinie(i.haut.valeur, !i.haut.incluse);
    }
    if (ouvert) trous.push_back({debut, BorneInfinie()});
    return Normaliser(std::move(trous));
}

bool Contient(const EnsembleSolutions& e, long double x) {
    return std::any_of(e.begin(), e.end(), [x](const IntervalleReel& i) {
        // Membership is tested as a non-empty intersection with [x;x], so an x within Proche of an
        // included bound counts as inside.
        return !Intersection({i}, {Point(x)}).empty();
    });
}

bool MemesEnsembles(const EnsembleSolutions& a, const EnsembleSolutions& b) {
    // Equal when the sizes match and each bound matches its counterpart under the same tolerance.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const IntervalleReel& i, const IntervalleReel& j) {
        return ComparerBas(i.bas, j.bas) == 0 && ComparerHaut(i.haut, j.haut) == 0;
    });
}

liste* ListeDeEnsemble(const EnsembleSolutions& e) {
    liste* l = nullptr;
    for (auto i = e.rbegin(); i != e.rend(); ++i) l = Cons(Liste2(AloDeBorne(i->bas, true), AloDeBorne(i->haut, false)), l);
    return l;
}

std::optional<EnsembleSolutions> EnsembleDeListe(Alo* l) {
    if (!EstListeOuVide(l)) return std::nullopt;
    EnsembleSolutions e;
    for (Alo* x = l; EstListe(x); x = Reste(x)) {
        Alo* i = Premier(x);
        // Each interval must be a two-element list of valid bounds, and one bad entry rejects the
        // whole list. The result is returned as read, without Normaliser.
        if (!EstListe(i) || Longueur(static_cast<liste*>(i)) != 2) return std::nullopt;
        const auto bas = BorneDeAlo(Premier(i), true);
        const auto haut = BorneDeAlo(Second(i), false);
        if (!bas || !haut) return std::nullopt;
        e.push_back({*bas, *haut});
    }
    return e;
}

}  // namespace quorvin
