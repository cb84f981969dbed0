#!/usr/bin/env python3
"""Writes the corpus of school equations and inequations that the solving
benchmarks read: donnees/relations_scolaires.txt, one relation a line, as
"category<TAB>typed form<TAB>SymPy form". Deterministic: run it again after
changing it, and commit the file.

Categories, 200 relations each: linear equations, polynomial equations of
degree 1 to 4 (expanded or factored), linear inequations, polynomial
inequations, and rational equations and inequations. The sides come from the generators
of the school expressions (expressions_scolaires.py)."""

import expressions_scolaires as ecole

hasard = ecole.hasard
hasard.seed(16)

OPERATEURS = [("<", "<"), ("<=", "<="), (">", ">"), (">=", ">=")]


def lineaire():
    return ecole.somme([(ecole.coefficient(), [("x", 1)]), (ecole.coefficient(), [])])


def relation(gauche, droite, inegalite):
    """Both writings of gauche op droite, op = or one of the inequalities."""
    if not inegalite:
        return f"{gauche[0]}={droite[0]}", f"Eq({gauche[1]}, {droite[1]})"
    saisie, sympy = hasard.choice(OPERATEURS)
    return f"{gauche[0]}{saisie}{droite[0]}", f"({gauche[1]}) {sympy} ({droite[1]})"


def constante():
    c = str(ecole.coefficient(nul=True))
    return c, c


def polynome():
    return ecole.factorise() if hasard.random() < 0.5 else ecole.developpe_une_variable()


CATEGORIES = [
    ("equation_lineaire", lambda: relation(lineaire(), lineaire(), False)),
    ("equation_polynomiale", lambda: relation(polynome(), constante(), False)),
    ("inequation_lineaire", lambda: relation(lineaire(), lineaire(), True)),
    ("inequation_polynomiale", lambda: relation(polynome(), constante(), True)),
    ("rationnelle", lambda: relation(ecole.fraction(), constante(), hasard.random() < 0.6)),
]


if __name__ == "__main__":
    ecole.ecrire_corpus(CATEGORIES, "relations_scolaires.txt")
