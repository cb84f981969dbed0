#!/usr/bin/env python3
"""Normal forms of the same school expressions by quorvin-calcul and by SymPy,
in one run, category by category, in processor time (the machine may be
shared).

Usage: comparaison_sympy.py QUORVIN_CALCUL CORPUS

The corpus (expressions_scolaires.py writes it) gives each expression in both
writings. quorvin-calcul runs "normale" on every expression of a category in
one batch (--lot -); its figure per expression is the processor time of the
batch, less that of an empty batch (the set-up), divided by its lines:
reading, the exact and the approximate normal fractions, the degrees, the
coefficient type, the printed results and the reclaiming of each line's
values; the best of three runs. SymPy's figure per expression is the
processor time of parsing and cancel() (nsimplify() for the numbers with
roots and decimals), in one run, as its cache would make a second one
faster. The ratio is SymPy's time over quorvin-calcul's."""

import re
import resource
import subprocess
import sys
import time

from sympy import Rational, cancel, nsimplify, sqrt
from sympy.parsing.sympy_parser import parse_expr


def processeur_enfants():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def lot(calcul, expressions):
    """The processor time of one batch run, and its output."""
    texte = "".join(f"normale\t{e}\n" for e in expressions)
    debut = processeur_enfants()
    fin = subprocess.run([calcul, "--lot", "-"], input=texte.encode(), capture_output=True, check=True)
    duree = processeur_enfants() - debut
    trouve = re.search(r"(\d+) lignes en ([0-9.]+) ms", fin.stderr.decode())
    if not trouve or int(trouve.group(1)) != len(expressions):
        sys.exit(f"unexpected summary from {calcul}: {fin.stderr.decode()}")
    return duree, fin.stdout.decode().splitlines()


def quorvin(calcul, expressions):
    mise_en_place = min(lot(calcul, [])[0] for _ in range(3))
    duree = min(lot(calcul, expressions)[0] for _ in range(3))
    sorties = lot(calcul, expressions)[1]
    echecs = sum(1 for s in sorties if s.startswith("erreur") or s.startswith("FractionNormale: erreur"))
    return (duree - mise_en_place) * 1e6 / len(expressions), echecs


def sympy(formes, categorie):
    simplifier = nsimplify if categorie == "radicaux" else cancel
    debut = time.process_time()
    for forme in formes:
        simplifier(parse_expr(forme, local_dict={"Rational": Rational, "sqrt": sqrt}))
    return (time.process_time() - debut) * 1e6 / len(formes)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    calcul, corpus = sys.argv[1], sys.argv[2]
    categories = {}
    with open(corpus, encoding="ascii") as fichier:
        for ligne in fichier.read().splitlines():
            categorie, saisie, forme = ligne.split("\t")
            categories.setdefault(categorie, []).append((saisie, forme))
    print("Normal form per expression, reading included (microseconds of processor time)")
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
