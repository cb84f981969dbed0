#!/usr/bin/env python3
"""Solution sets of the same school equations and inequations by
quorvin-calcul ("resoudre") and by SymPy's solveset over the reals, in one
run, category by category, in processor time (the machine may be shared).

Usage: comparaison_sympy_resolution.py QUORVIN_CALCUL CORPUS

The corpus (relations_scolaires.py writes it) gives each relation in both
writings. The figures are taken as comparaison_sympy.py takes them for the
normal forms: quorvin-calcul's from its batch summary (reading, solving,
printing the set, reclaiming), the best of three runs; SymPy's from parsing
and solveset() of each relation, in one run. The ratios are SymPy's times
over quorvin-calcul's, for the means and for the medians."""

import statistics
import sys
import time

from sympy import Eq, S, Symbol, solveset
from sympy.parsing.sympy_parser import parse_expr

from comparaison_sympy import quorvin

X = Symbol("x")


def sympy(formes):
    """Processor time of each relation."""
    durees = []
    for forme in formes:
        debut = time.process_time()
        solveset(parse_expr(forme, local_dict={"Eq": Eq, "x": X}), X, domain=S.Reals)
        durees.append((time.process_time() - debut) * 1e6)
    return durees


def imprimer(nom, relations, calcul, durees):
    """One row: quorvin-calcul's and SymPy's means and medians, their ratios."""
    qm, qd, echecs = quorvin(calcul, relations, "resoudre", "solutions")
    sm, sd = statistics.mean(durees), statistics.median(durees)
    print(f"{nom:26}{len(relations):>5}{qm:>10.1f}{qd:>10.1f}{sm:>10.1f}{sd:>10.1f}{sm / qm:>7.0f}{sd / qd:>7.0f}"
          f"{echecs:>10}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    calcul, corpus = sys.argv[1], sys.argv[2]
    categories = {}
    with open(corpus, encoding="ascii") as fichier:
        for texte in fichier.read().splitlines():
            categorie, saisie, forme = texte.split("\t")
            categories.setdefault(categorie, []).append((saisie, forme))
    print("Solution set per relation, reading included: microseconds of processor time, mean and median")
    print(f"{'category':26}{'n':>5}{'quorvin-calcul':>20}{'SymPy':>20}{'ratio':>14}{'failures':>10}")
    toutes, relations = [], []
    for categorie, lignes in categories.items():
        durees = sympy([f for _, f in lignes])
        imprimer(categorie, [s for s, _ in lignes], calcul, durees)
        toutes += durees
        relations += [s for s, _ in lignes]
    imprimer("all", relations, calcul, toutes)


if __name__ == "__main__":
    main()
