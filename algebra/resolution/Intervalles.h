// Solution sets of one variable: unions of real intervals.
//
// A set is a vector of disjoint intervals in increasing order; no two touch
// so as to form one interval (]1;2] and ]2;3[ are kept as ]1;3[). The empty
// vector is the empty set, the single interval ]-inf;+inf[ the whole line.
// A bound is a finite extended real, included or not, or an infinity, never
// included. A point is [a;a].
//
// Two finite bounds are the same when they are equal within the decimal
// tolerance (`Proche`), so a root found twice by two routes makes one bound.
//
// Kept on nodes (under `IntervallesSolution`), a set is the list of its
// intervals, each ((lower kind) (upper kind)), a bound a decimal or
// `MoinsInfini`, `PlusInfini`, a kind `inclus` or `exclus`.
#pragma once

#include <optional>
#include <vector>

#include "core/Alos.h"

namespace quorvin {

struct Borne {
    long double valeur = 0;
    bool infinie = false;  // minus infinity as a lower bound, plus as an upper one
    bool incluse = false;
};

struct IntervalleReel {
    Borne bas;
    Borne haut;
};

using EnsembleSolutions = std::vector<IntervalleReel>;

Borne BorneFinie(long double valeur, bool incluse);
Borne BorneInfinie();
IntervalleReel Point(long double a);

EnsembleSolutions DroiteEntiere();
bool EstDroiteEntiere(const EnsembleSolutions& e);
// True when every interval is a point (the empty set included).
bool PointsIsoles(const EnsembleSolutions& e);

// The set of any intervals, disjoint or not, in any order: sorted, empty
// intervals dropped, overlapping and touching ones joined.
EnsembleSolutions Normaliser(std::vector<IntervalleReel> intervalles);
EnsembleSolutions UnionIntervalles(const EnsembleSolutions& a, const EnsembleSolutions& b);
EnsembleSolutions Intersection(const EnsembleSolutions& a, const EnsembleSolutions& b);
EnsembleSolutions Complementaire(const EnsembleSolutions& e);
bool Contient(const EnsembleSolutions& e, long double x);
bool MemesEnsembles(const EnsembleSolutions& a, const EnsembleSolutions& b);

// The list form, and back (nothing for a list that is not a set).
liste* ListeDeEnsemble(const EnsembleSolutions& e);
std::optional<EnsembleSolutions> EnsembleDeListe(Alo* l);

}  // namespace quorvin
