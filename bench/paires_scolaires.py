#!/usr/bin/env python3
"""Writes the corpus of school answer pairs that the equivalence benchmark
reads: donnees/paires_scolaires.txt, one pair a line, as
"category<TAB>expected<TAB>kind<TAB>typed E1<TAB>typed E2<TAB>SymPy E1<TAB>SymPy E2",
expected being "oui" or "non" as mathematics answers, kind "expr", "rel" or
"syst" (how SymPy compares them). Deterministic: run it again after changing
it, and commit the file.

Categories, 70 pairs each, half of them equivalent: expansions, factorings
of two variables, rational fractions (with the values a simplification
loses), decimal numbers (as written, against fractions and powers of ten),
square roots, square roots against their decimal values, equations (terms moved, both sides divided, solutions
split), inequations (divided by a negative number), linear systems (against
their solution, swapped, scaled). The wrong answers carry one slip: a sign,
a coefficient, a dropped solution, a sense kept."""

import os
import random
from fractions import Fraction

hasard = random.Random(17)
PAR_CATEGORIE = 70


def c(minimum=-9, maximum=9, nul=False):
    while True:
        n = hasard.randint(minimum, maximum)
        if n != 0 or nul:
            return n


def n(v):
    """A whole number as a factor: in brackets when negative (both writings)."""
    return f"({v})" if v < 0 else str(v)


def fraction(f):
    f = Fraction(f)
    return str(f.numerator) if f.denominator == 1 else f"({f.numerator})/{f.denominator}"


def developpement(juste):
    a, b, d = c(), c(nul=True), c(nul=True)
    k = [a, a * (b + d), a * b * d]
    if not juste:
        k[hasard.randrange(3)] += hasard.choice([-1, 1])
    e = f"{n(a)}*(x+{n(b)})*(x+{n(d)})"
    f = f"{n(k[0])}*x^2+{n(k[1])}*x+{n(k[2])}"
    return "expr", e, f, e, f.replace("^", "**")


def factorisation(juste):
    a, b = c(2, 9) * hasard.choice([-1, 1]), c()
    e = f"{n(a)}*x*y+{n(a * b)}*x"
    f = f"{n(a)}*x*(y+{n(b)})" if juste else f"{n(a)}*x*(y+{n(b + hasard.choice([-1, 1]))})"
    return "expr", e, f, e, f


def fractions_rationnelles(juste):
    b = c()
    choix = hasard.randrange(3)
    if choix == 0:  # the simplification loses the value b: not equivalent
        e, f = f"(x^2-{n(b * b)})/(x-{n(b)})", f"x+{n(b)}"
        juste = False
    elif choix == 1:
        e = f"(x^2-{n(b * b)})/(x-{n(b)})"
        f = f"(x+{n(b)})*(x-{n(b)})/(x-{n(b)})" if juste else f"(x-{n(b)})*(x-{n(b)})/(x-{n(b)})"
    else:
        p, q = c(), c()
        e = f"{n(p)}/x+{n(q)}/x"
        f = f"{n(p + q)}/x" if juste else f"{n(p + q + 1)}/x"
    return "expr", e, f, e.replace("^", "**"), f.replace("^", "**"), juste


def decimaux(juste):
    choix = hasard.randrange(4)
    if choix == 0:  # a sum of decimals
        p, q = hasard.randint(1, 99), hasard.randint(1, 99)
        s = p * 10 + q if juste else p * 10 + q + 1
        e, f = f"0,{p:02d}+0,{q:03d}", f"0,{s:03d}" if s < 1000 else f"1,{s - 1000:03d}"
    elif choix == 1:  # a power of ten
        m = hasard.randint(101, 999)
        e, f = f"{m * 10 if juste else m * 10 + 1}", f"{m // 100},{m % 100:02d}*10^3"
    elif choix == 2:  # a fraction with a finite decimal writing
        q = hasard.choice([2, 4, 5, 8, 20, 25])
        p = hasard.randint(1, q - 1)
        v = Fraction(p, q) if juste else Fraction(p, q) + Fraction(1, 1000)
        e, f = f"{p}/{q}", decimal(v)
    else:  # a third and its truncation, never equal
        p = hasard.choice([1, 2])
        e, f = f"{p}/3", "0," + str(p) * hasard.randint(3, 12)
        juste = False
    return "expr", e, f, sympy_decimal(e), sympy_decimal(f), juste


def decimal(v):
    entier, reste = divmod(v, 1)
    chiffres = ""
    while reste:
        reste *= 10
        chiffre, reste = divmod(reste, 1)
        chiffres += str(int(chiffre))
    return f"{int(entier)},{chiffres}" if chiffres else str(int(entier))


def sympy_decimal(texte):
    return texte.replace(",", ".").replace("^", "**")


def racines(juste):
    a, b = hasard.choice([2, 3, 5, 6, 7]), hasard.randint(2, 5)
    if hasard.random() < 0.5:
        e, f = f"rac({a * b * b})", f"{b if juste else b + 1}*rac({a})"
    else:
        e, f = f"rac({a})*rac({a})+{b}", f"{a + b if juste else a + b + 1}"
    return "expr", e, f, e.replace("rac", "sqrt"), f.replace("rac", "sqrt")


def approchees(juste):
    """A square root against its decimal value to 6 or 12 digits, never
    equal; or the root squared against its square."""
    a = hasard.choice([2, 3, 5, 6, 7, 10, 11])
    if juste:
        e, f = f"rac({a})^2", str(a)
    else:
        e, f = f"rac({a})", f"{a ** 0.5:.{hasard.choice([6, 12])}f}".replace(".", ",")
    return "expr", e, f, e.replace("rac", "sqrt").replace("^", "**"), f.replace(",", ".")


def equations(juste):
    choix = hasard.randrange(3)
    if choix == 0:  # a x + b = d, the term moved and both sides divided
        a, b, d = c(), c(), c(nul=True)
        racine = Fraction(d - b, a) if juste else Fraction(d + b, a)
        e, f = f"{n(a)}*x+{n(b)}={n(d)}", f"x={fraction(racine)}"
        return "rel", e, f, f"Eq({n(a)}*x+{n(b)}, {n(d)})", f"Eq(x, {fraction(racine)})"
    if choix == 1:  # a x + b = d as a x = d - b
        a, b, d = c(), c(), c(nul=True)
        e, f = f"{n(a)}*x+{n(b)}={n(d)}", f"{n(a)}*x={n(d - b if juste else d + b)}"
        return "rel", e, f, f"Eq({n(a)}*x+{n(b)}, {n(d)})", f"Eq({n(a)}*x, {n(d - b if juste else d + b)})"
    r = hasard.randint(1, 9)  # x^2 = r^2: two solutions, or one dropped
    e = f"x^2={r * r}"
    if juste:
        return "rel", e, f"x={r} ou x={-r}", f"Eq(x**2, {r * r})", f"Or(Eq(x, {r}), Eq(x, {-r}))"
    return "rel", e, f"x={r}", f"Eq(x**2, {r * r})", f"Eq(x, {r})"


def inequations(juste):
    a, b, d = c(), c(nul=True), c(nul=True)
    sens = "<" if a > 0 else ">"
    if not juste:
        sens = ">" if sens == "<" else "<"
    borne = fraction(Fraction(d - b, a))
    e, f = f"{n(a)}*x+{n(b)}<{n(d)}", f"x{sens}{borne}"
    return "rel", e, f, f"{n(a)}*x+{n(b)}<{n(d)}", f"x{sens}{borne}"


def systemes(juste):
    while True:
        a1, b1, a2, b2 = c(-6, 6), c(-6, 6), c(-6, 6), c(-6, 6)
        if a1 * b2 != a2 * b1:
            break
    p, q = c(-5, 5, nul=True), c(-5, 5, nul=True)
    c1, c2 = a1 * p + b1 * q, a2 * p + b2 * q
    equation = lambda a, b, k: (f"{n(a)}*x+{n(b)}*y={n(k)}", f"Eq({n(a)}*x+{n(b)}*y, {n(k)})")
    e1, e2 = equation(a1, b1, c1), equation(a2, b2, c2)
    if hasard.random() < 0.5:  # against the solution
        qq = q if juste else q + 1
        f = (f"x={n(p)} et y={n(qq)}", f"[Eq(x, {n(p)}), Eq(y, {n(qq)})]")
    else:  # swapped, the first scaled
        k = c(-4, 4)
        f1 = equation(k * a1, k * b1, k * c1 if juste else k * c1 + 1)
        f = (f"{e2[0]} et {f1[0]}", f"[{e2[1]}, {f1[1]}]")
    return "syst", f"{e1[0]} et {e2[0]}", f[0], f"[{e1[1]}, {e2[1]}]", f[1]


CATEGORIES = [("developpement", developpement), ("factorisation", factorisation),
              ("fractions", fractions_rationnelles), ("decimaux", decimaux), ("racines", racines),
              ("approchees", approchees),
              ("equations", equations), ("inequations", inequations), ("systemes", systemes)]


def main():
    lignes = []
    for nom, generateur in CATEGORIES:
        for i in range(PAR_CATEGORIE):
            paire = generateur(i % 2 == 0)
            juste = paire[5] if len(paire) == 6 else i % 2 == 0
            genre, e, f, se, sf = paire[:5]
            lignes.append("\t".join([nom, "oui" if juste else "non", genre, e, f, se, sf]))
    chemin = os.path.join(os.path.dirname(os.path.abspath(__file__)), "donnees", "paires_scolaires.txt")
    with open(chemin, "w", encoding="ascii", newline="\n") as fichier:
        fichier.write("\n".join(lignes) + "\n")


if __name__ == "__main__":
    main()
