#!/usr/bin/env python3
"""Writes the corpus of school expressions that the normal-form benchmarks
read: donnees/expressions_scolaires.txt, one expression a line, as
"category<TAB>typed form<TAB>SymPy form". Deterministic: run it again after
changing it, and commit the file.

Categories: expanded polynomials of degree at most 4 in one and two
variables, factored polynomials, rational fractions (with and without
common factors, sums of fractions), and numbers with square roots and
decimals."""

import os
import random

hasard = random.Random(15)


def coefficient(minimum=-9, maximum=9, nul=False):
    while True:
        c = hasard.randint(minimum, maximum)
        if c != 0 or nul:
            return c


def monome(c, variables, premier):
    """Both writings of c * variables, variables a list of (name, exponent)."""
    signe = "" if c > 0 and premier else ("+" if c > 0 else "-")
    a = abs(c)
    partie_saisie = "".join(v + (f"^{e}" if e > 1 else "") for v, e in variables)
    partie_sympy = "*".join(v + (f"**{e}" if e > 1 else "") for v, e in variables)
    if not variables:
        return signe + str(a), signe + str(a)
    saisie = signe + ("" if a == 1 else str(a)) + partie_saisie
    sympy = signe + ("" if a == 1 else f"{a}*") + partie_sympy
    return saisie, sympy


def somme(termes):
    saisie, sympy = "", ""
    for i, (c, variables) in enumerate(termes):
        s, y = monome(c, variables, i == 0)
        saisie += s
        sympy += y
    return saisie, sympy


def developpe_une_variable():
    degre = hasard.randint(2, 4)
    termes = [(coefficient(), [("x", d)] if d else []) for d in range(degre, -1, -1) if d == degre or hasard.random() < 0.7]
    return somme(termes)


def developpe_deux_variables():
    termes = []
    for dx, dy in [(2, 0), (1, 1), (0, 2), (1, 0), (0, 1), (0, 0), (2, 1), (1, 2)]:
        if hasard.random() < 0.6 or not termes:
            variables = [v for v in (("x", dx), ("y", dy)) if v[1] > 0]
            termes.append((coefficient(), variables))
    return somme(termes)


def facteur_lineaire():
    a, b = coefficient(1, 4), coefficient()
    s, y = somme([(a, [("x", 1)]), (b, [])])
    return f"({s})", f"({y})"


def factorise():
    facteurs = [facteur_lineaire() for _ in range(hasard.randint(1, 3))]
    constante = coefficient(1, 5)
    saisie = "" if constante == 1 else str(constante)
    sympy = str(constante)
    degre = 0
    for i, (s, y) in enumerate(facteurs):
        restants = len(facteurs) - i - 1
        puissance = 2 if degre + 2 + restants <= 4 and hasard.random() < 0.3 else 1
        degre += puissance
        saisie += s + (f"^{puissance}" if puissance > 1 else "")
        sympy += "*" + y + (f"**{puissance}" if puissance > 1 else "")
    return saisie, sympy


def fraction():
    commun = facteur_lineaire()
    haut = [facteur_lineaire() for _ in range(hasard.randint(0, 1))]
    bas = [facteur_lineaire() for _ in range(hasard.randint(0, 1))]
    if hasard.random() < 0.5:
        haut.append(commun)
        bas.append(commun)
    else:
        bas.append(commun)
    if not haut:
        haut = [(str(coefficient(1, 9)), str(coefficient(1, 9)))]
    saisie_haut = "(" + "".join(s for s, _ in haut) + ")"
    sympy_haut = "(" + "*".join(y for _, y in haut) + ")"
    saisie_bas = "(" + "".join(s for s, _ in bas) + ")"
    sympy_bas = "(" + "*".join(y for _, y in bas) + ")"
    if hasard.random() < 0.3:
        a, b = facteur_lineaire(), facteur_lineaire()
        n1, n2 = coefficient(1, 5), coefficient(1, 5)
        return f"{n1}/{a[0]}+{n2}/{b[0]}", f"{n1}/{a[1]}+{n2}/{b[1]}"
    return f"{saisie_haut}/{saisie_bas}", f"{sympy_haut}/{sympy_bas}"


def radicaux():
    n = hasard.choice([2, 3, 5, 6, 7])
    a, b, c, d = (coefficient(1, 9) for _ in range(4))
    carre = hasard.choice([2, 3, 5])
    formes = [
        (f"{a}rac{n * 4}-rac{n}", f"{a}*sqrt({n * 4})-sqrt({n})"),
        (f"({a}+rac{n})^2", f"({a}+sqrt({n}))**2"),
        (f"1/({a}+rac{n})", f"1/({a}+sqrt({n}))"),
        (f"({a}-rac{n})/({b}+rac{n})", f"({a}-sqrt({n}))/({b}+sqrt({n}))"),
        (f"rac({a * a + n * b * b}-{2 * a * b}rac{n})", f"sqrt({a * a + n * b * b}-{2 * a * b}*sqrt({n}))"),
        (f"rac{a * carre}*rac{b * carre}", f"sqrt({a * carre})*sqrt({b * carre})"),
        (f"{a},{b}+{c}/{d}", f"{a}.{b}+Rational({c},{d})"),
        (f"({a},{b}-{c})*{d},5", f"({a}.{b}-{c})*{d}.5"),
    ]
    return hasard.choice(formes)


CATEGORIES = [
    ("developpe", developpe_une_variable),
    ("developpe_deux_variables", developpe_deux_variables),
    ("factorise", factorise),
    ("fraction", fraction),
    ("radicaux", radicaux),
]


def ecrire_corpus(categories, nom):
    """Writes donnees/NOM: 200 distinct lines per category, each
    "category<TAB>typed form<TAB>SymPy form"."""
    lignes, vues = [], set()
    for categorie, generer in categories:
        compte = 0
        while compte < 200:
            saisie, sympy = generer()
            if saisie in vues:
                continue
            vues.add(saisie)
            lignes.append(f"{categorie}\t{saisie}\t{sympy}")
            compte += 1
    chemin = os.path.join(os.path.dirname(os.path.abspath(__file__)), "donnees", nom)
    with open(chemin, "w", encoding="ascii", newline="\n") as fichier:
        fichier.write("\n".join(lignes) + "\n")


if __name__ == "__main__":
    ecrire_corpus(CATEGORIES, "expressions_scolaires.txt")
