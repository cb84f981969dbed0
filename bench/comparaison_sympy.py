#!/usr/bin/env python3
"""Normal forms of the same school expressions by quorvin-calcul and by SymPy,
in one run, category by category, in processor time (the machine may be
shared).

Usage: comparaison_sympy.py QUORVIN_CALCUL CORPUS

The corpus (expressions_scolaires.py writes it) gives each expression in both
writings. quorvin-calcul runs "normale" on every expression of a category in
one batch (--lot -); its figure per expression is the processor time of the
batch as the tool reports it (its set-up left out), divided by its lines:
reading, the exact and the approximate normal fractions, the degrees, the
coefficient type, the printed results and the reclaiming of each line's
values; the best of three runs. SymPy's figure per expression is the
processor time of parsing and cancel() (nsimplify() for the numbers with
roots and decimals), in one run, as its cache would make a second one
faster. The ratios are SymPy's times over quorvin-calcul's, for the means
and for the medians."""

import re
import statistics
import subprocess
import sys
import time

from sympy import Rational, cancel, nsimplify, sqrt
from sympy.parsing.sympy_parser import parse_expr


def quorvin(calcul, expressions, commande="normale", champ="FractionNormale"):
    """Processor time per expression as the tool counts it, its set-up left
    out: the mean over the batch and the median of the lines, the best of
    three runs; and the failures (a line in error, or `champ` in error)."""
    texte = "".join(f"{commande}\t{e}\n" for e in expressions)
    moyenne, mediane, echecs = None, None, 0
    for _ in range(3):
        fin = subprocess.run([calcul, "--lot", "-"], input=texte.encode(), capture_output=True, check=True)
        bilan = fin.stderr.decode()
        total = re.search(r"(\d+) lignes en [0-9.]+ ms \(processeur ([0-9.]+) ms\)", bilan)
        ligne = re.search(commande + r" ([0-9.]+) ", bilan)
        if not total or not ligne or int(total.group(1)) != len(expressions):
            sys.exit(f"unexpected summary from {calcul}: {bilan}")
        m = float(total.group(2)) * 1000 / len(expressions)
        moyenne = m if moyenne is None else min(moyenne, m)
        mediane = float(ligne.group(1)) if mediane is None else min(mediane, float(ligne.group(1)))
        sorties = fin.stdout.decode().splitlines()
        echecs = sum(1 for s in sorties if s.startswith("erreur") or s.startswith(f"{champ}: erreur"))
    return moyenne, mediane, echecs


def sympy(formes, categorie):
    """Processor time of each expression."""
    simplifier = nsimplify if categorie == "radicaux" else cancel
    durees = []
    for forme in formes:
        debut = time.process_time()
        simplifier(parse_expr(forme, local_dict={"Rational": Rational, "sqrt": sqrt}))
        durees.append((time.process_time() - debut) * 1e6)
    return durees


def comparer(calcul, corpus, titre, mesurer_sympy, commande="normale", champ="FractionNormale"):
    """Reads the corpus, then prints one row per category and one for all:
    quorvin-calcul's and SymPy's means and medians, their ratios, and
    quorvin-calcul's failures. `mesurer_sympy(formes, categorie)` gives
    SymPy's time of each form."""
    categories = {}
    with open(corpus, encoding="ascii") as fichier:
        for texte in fichier.read().splitlines():
            categorie, saisie, forme = texte.split("\t")
            categories.setdefault(categorie, []).append((saisie, forme))

    def imprimer(nom, textes, durees):
        qm, qd, echecs = quorvin(calcul, textes, commande, champ)
        sm, sd = statistics.mean(durees), statistics.median(durees)
        print(f"{nom:26}{len(textes):>5}{qm:>10.1f}{qd:>10.1f}{sm:>10.1f}{sd:>10.1f}{sm / qm:>7.0f}{sd / qd:>7.0f}"
              f"{echecs:>10}")

    print(titre + ": microseconds of processor time, mean and median")
    print(f"{'category':26}{'n':>5}{'quorvin-calcul':>20}{'SymPy':>20}{'ratio':>14}{'failures':>10}")
    toutes, textes = [], []
    for categorie, lignes in categories.items():
        durees = mesurer_sympy([f for _, f in lignes], categorie)
        imprimer(categorie, [s for s, _ in lignes], durees)
        toutes += durees
        textes += [s for s, _ in lignes]
    imprimer("all", textes, toutes)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    comparer(sys.argv[1], sys.argv[2], "Normal form per expression, reading included", sympy)


if __name__ == "__main__":
    main()
