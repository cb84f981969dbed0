#!/usr/bin/env python3
"""Normal forms of the same school expressions by quorvin-calcul and by SymPy,
in one run, category by category.

Usage: comparaison_sympy.py QUORVIN_CALCUL CORPUS

The corpus (expressions_scolaires.py writes it) gives each expression in both
writings. quorvin-calcul runs "normale" on every expression of a category in
one batch (--lot -); its figure per expression is the batch's total time
divided by its lines: reading, the exact and the approximate normal
fractions, the degrees, the coefficient type, the printed results and the
reclaiming of each line's values. SymPy's figure per expression is the
parsing and cancel() (nsimplify() for the numbers with roots and decimals),
measured around each expression. The ratio is SymPy's time over
quorvin-calcul's."""

import re
import subprocess
import sys
import time

from sympy import Rational, cancel, nsimplify, sqrt
from sympy.parsing.sympy_parser import parse_expr


def quorvin(calcul, expressions):
    lot = "".join(f"normale\t{e}\n" for e in expressions)
    fin = subprocess.run([calcul, "--lot", "-"], input=lot.encode(), capture_output=True, check=True)
    bilan = fin.stderr.decode()
    trouve = re.search(r"(\d+) lignes en ([0-9.]+) ms", bilan)
    if not trouve or int(trouve.group(1)) != len(expressions):
        sys.exit(f"unexpected summary from {calcul}: {bilan}")
    sorties = fin.stdout.decode().splitlines()
    echecs = sum(1 for s in sorties if s.startswith("erreur") or s.startswith("FractionNormale: erreur"))
    return float(trouve.group(2)) * 1000 / len(expressions), echecs


def sympy(formes, categorie):
    simplifier = nsimplify if categorie == "radicaux" else cancel
    debut = time.perf_counter()
    for forme in formes:
        simplifier(parse_expr(forme, local_dict={"Rational": Rational, "sqrt": sqrt}))
    return (time.perf_counter() - debut) * 1e6 / len(formes)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    calcul, corpus = sys.argv[1], sys.argv[2]
    categories = {}
    with open(corpus, encoding="ascii") as fichier:
        for ligne in fichier.read().splitlines():
            categorie, saisie, forme = ligne.split("\t")
            categories.setdefault(categorie, []).append((saisie, forme))
    print("Normal form per expression, reading included (microseconds)")
    print(f"{'category':28}{'n':>6}{'quorvin-calcul':>16}{'SymPy':>12}{'ratio':>9}{'failures':>10}")
    totaux = [0, 0.0, 0.0, 0]
    for categorie, lignes in categories.items():
        q, echecs = quorvin(calcul, [s for s, _ in lignes])
        s = sympy([f for _, f in lignes], categorie)
        print(f"{categorie:28}{len(lignes):>6}{q:>16.1f}{s:>12.1f}{s / q:>9.0f}{echecs:>10}")
        totaux[0] += len(lignes)
        totaux[1] += q * len(lignes)
        totaux[2] += s * len(lignes)
        totaux[3] += echecs
    n, q, s, echecs = totaux
    print(f"{'all':28}{n:>6}{q / n:>16.1f}{s / n:>12.1f}{s / q:>9.0f}{echecs:>10}")


if __name__ == "__main__":
    main()
