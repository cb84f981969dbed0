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

import sys
import time

from sympy import Eq, S, Symbol, solveset
from sympy.parsing.sympy_parser import parse_expr

from comparaison_sympy import comparer

X = Symbol("x")


def sympy(formes, _categorie):
    """Processor time of each relation."""
    durees = []
    for forme in formes:
        debut = time.process_time()
        solveset(parse_expr(forme, local_dict={"Eq": Eq, "x": X}), X, domain=S.Reals)
        durees.append((time.process_time() - debut) * 1e6)
    return durees


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    comparer(sys.argv[1], sys.argv[2], "Solution set per relation, reading included", sympy, "resoudre", "solutions")


if __name__ == "__main__":
    main()
