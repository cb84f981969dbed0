#!/usr/bin/env python3
"""Solution sets of the same school equations and inequations by
quorvin-calcul ("resoudre") and by SymPy's solveset over the reals, in one
run, category by category, in processor time (the machine may be shared).

Usage: comparaison_sympy_resolution.py QUORVIN_CALCUL CORPUS [LIMIT_SECONDS]

The corpus (relations_scolaires.py writes it) gives each relation in both
writings. The figures are taken as comparaison_sympy.py takes them for the
normal forms: quorvin-calcul's from its batch summary (reading, solving,
printing the set, reclaiming), the best of three runs; SymPy's from parsing
and solveset() of each relation, in one run. The ratios are SymPy's times
over quorvin-calcul's, for the means and for the medians.

SymPy is stopped on a relation after LIMIT_SECONDS of processor time (5 by
default), so that the whole corpus runs: that relation counts for the limit,
so SymPy's figures and the ratios of a category where it was stopped are
lower bounds; the number of relations stopped is printed per category."""

import signal
import sys
import time

from sympy import Eq, S, Symbol, solveset
from sympy.parsing.sympy_parser import parse_expr

from comparaison_sympy import comparer

X = Symbol("x")
LIMITE = 5.0
ARRETS = {}


class TropLong(BaseException):
    """Raised in SymPy's computation when its processor time passes the limit
    (not an Exception, which SymPy might catch)."""


def arreter(_signal, _cadre):
    raise TropLong()


def sympy(formes, categorie):
    """Processor time of each relation, the limit for those stopped."""
    durees = []
    signal.signal(signal.SIGPROF, arreter)
    for forme in formes:
        debut = time.process_time()
        try:
            try:
                signal.setitimer(signal.ITIMER_PROF, LIMITE)
                solveset(parse_expr(forme, local_dict={"Eq": Eq, "x": X}), X, domain=S.Reals)
            finally:
                signal.setitimer(signal.ITIMER_PROF, 0)
        except TropLong:
            ARRETS[categorie] = ARRETS.get(categorie, 0) + 1
        durees.append((time.process_time() - debut) * 1e6)
    return durees


def main():
    global LIMITE
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    if len(sys.argv) == 4:
        LIMITE = float(sys.argv[3])
    comparer(sys.argv[1], sys.argv[2], "Solution set per relation, reading included", sympy, "resoudre", "solutions")
    arrets = ", ".join(f"{categorie} {n}" for categorie, n in ARRETS.items()) or "none"
    print(f"SymPy stopped after {LIMITE:g} s of processor time on: {arrets}")


if __name__ == "__main__":
    main()
