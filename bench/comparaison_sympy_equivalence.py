#!/usr/bin/env python3
"""Equivalence of the same school answer pairs by quorvin-calcul
("equiv Equiv") and by SymPy, in one run, category by category, in
processor time (the machine may be shared); then every pair on which they
disagree, and every pair on which either misses the mathematical answer.

Usage: comparaison_sympy_equivalence.py QUORVIN_CALCUL CORPUS [SECONDS]

The corpus (paires_scolaires.py writes it) gives each pair in both
writings, with the answer of mathematics. quorvin-calcul checks every pair
of a category in one batch (--lot -); its figure per pair is the processor
time of the batch as the tool reports it (its set-up left out), divided by
its lines: reading both expressions, checking, printing the verdict and
reclaiming the line's values; the best of three runs. SymPy's figure per
pair is the processor time of parsing both and comparing them, in one run:
simplify(a - b) == 0 for expressions, equal solveset over the reals for
relations (the union of the sets for "ou"), equal linsolve for systems. A
SymPy check longer than SECONDS (default 5) of real time is stopped and
counted as "no answer"."""

import re
import signal
import statistics
import subprocess
import sys
import time

from sympy import Eq, Or, S, Symbol, Union, linsolve, simplify, solveset, sqrt
from sympy.parsing.sympy_parser import parse_expr

X, Y = Symbol("x"), Symbol("y")
LOCAL = {"Eq": Eq, "Or": Or, "sqrt": sqrt, "x": X, "y": Y}


class TropLong(Exception):
    pass


def _alarme(_signal, _cadre):
    raise TropLong()


def ensemble(relation):
    if isinstance(relation, Or):
        return Union(*[ensemble(r) for r in relation.args])
    return solveset(relation, X, domain=S.Reals)


def comparer_sympy(genre, a, b):
    ea, eb = parse_expr(a, local_dict=LOCAL), parse_expr(b, local_dict=LOCAL)
    if genre == "expr":
        return simplify(ea - eb) == 0
    if genre == "rel":
        return ensemble(ea) == ensemble(eb)
    return linsolve(ea, [X, Y]) == linsolve(eb, [X, Y])


def sympy(paires, limite):
    """Each pair's verdict ("oui", "non" or "sans_reponse") and processor time."""
    signal.signal(signal.SIGALRM, _alarme)
    resultats = []
    for genre, a, b in paires:
        debut = time.process_time()
        signal.setitimer(signal.ITIMER_REAL, limite)
        try:
            verdict = "oui" if comparer_sympy(genre, a, b) else "non"
        except TropLong:
            verdict = "sans_reponse"
        except Exception:  # a form SymPy cannot compare
            verdict = "erreur"
        finally:
            signal.setitimer(signal.ITIMER_REAL, 0)
        resultats.append((verdict, (time.process_time() - debut) * 1e6))
    return resultats


def quorvin(calcul, paires):
    """Each pair's verdict, and the processor time per pair as the tool
    counts it: the mean over the batch and the median of the lines, the
    best of three runs."""
    texte = "".join(f"equiv\tEquiv\t{a}\t{b}\n" for a, b in paires)
    moyenne, mediane, verdicts = None, None, []
    for _ in range(3):
        fin = subprocess.run([calcul, "--lot", "-"], input=texte.encode(), capture_output=True, check=True)
        bilan = fin.stderr.decode()
        total = re.search(r"(\d+) lignes en [0-9.]+ ms \(processeur ([0-9.]+) ms\)", bilan)
        ligne = re.search(r"equiv ([0-9.]+) ", bilan)
        if not total or not ligne or int(total.group(1)) != len(paires):
            sys.exit(f"unexpected summary from {calcul}: {bilan}")
        m = float(total.group(2)) * 1000 / len(paires)
        moyenne = m if moyenne is None else min(moyenne, m)
        mediane = float(ligne.group(1)) if mediane is None else min(mediane, float(ligne.group(1)))
        verdicts = [s.split("\t")[0] for s in fin.stdout.decode().splitlines()]
    return moyenne, mediane, verdicts


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    calcul, corpus = sys.argv[1], sys.argv[2]
    limite = float(sys.argv[3]) if len(sys.argv) == 4 else 5.0
    categories = {}
    with open(corpus, encoding="ascii") as fichier:
        for texte in fichier.read().splitlines():
            categorie, attendu, genre, e, f, se, sf = texte.split("\t")
            categories.setdefault(categorie, []).append((attendu, genre, e, f, se, sf))

    print("Equivalence per pair, reading included: microseconds of processor time, mean and median")
    print(f"{'category':15}{'n':>5}{'quorvin-calcul':>20}{'SymPy':>22}{'ratio':>14}"
          f"{'right Q':>9}{'right S':>9}{'no answer S':>13}")
    desaccords, toutes_q, toutes_s, total_q, total_s, n_total, sans_reponse = [], [], [], 0, 0, 0, 0
    for categorie, paires in categories.items():
        qm, qd, verdicts_q = quorvin(calcul, [(e, f) for _, _, e, f, _, _ in paires])
        resultats_s = sympy([(g, se, sf) for _, g, _, _, se, sf in paires], limite)
        durees = [d for _, d in resultats_s]
        sm, sd = statistics.mean(durees), statistics.median(durees)
        justes_q = sum(1 for p, v in zip(paires, verdicts_q) if v == p[0])
        justes_s = sum(1 for p, (v, _) in zip(paires, resultats_s) if v == p[0])
        muets = sum(1 for v, _ in resultats_s if v in ("sans_reponse", "erreur"))
        print(f"{categorie:15}{len(paires):>5}{qm:>10.1f}{qd:>10.1f}{sm:>11.1f}{sd:>11.1f}{sm / qm:>7.0f}"
              f"{sd / qd:>7.0f}{justes_q:>9}{justes_s:>9}{muets:>13}")
        toutes_q.append((qm, len(paires)))
        toutes_s += durees
        total_q += justes_q
        total_s += justes_s
        n_total += len(paires)
        sans_reponse += muets
        for p, vq, (vs, _) in zip(paires, verdicts_q, resultats_s):
            if vq != vs or vq != p[0]:
                desaccords.append((categorie, p[0], vq, vs, p[2], p[3]))
    qm = sum(m * k for m, k in toutes_q) / n_total
    sm = statistics.mean(toutes_s)
    print(f"{'all':15}{n_total:>5}{qm:>10.1f}{'':>10}{sm:>11.1f}{statistics.median(toutes_s):>11.1f}{sm / qm:>7.0f}"
          f"{'':>7}{total_q:>9}{total_s:>9}{sans_reponse:>13}")
    print()
    print(f"Pairs where the two differ or miss mathematics' answer ({len(desaccords)}):")
    print(f"{'category':15}{'maths':>6}{'Q':>6}{'SymPy':>14}  pair")
    for categorie, attendu, vq, vs, e, f in desaccords:
        print(f"{categorie:15}{attendu:>6}{vq:>6}{vs:>14}  {e}   |   {f}")


if __name__ == "__main__":
    main()
