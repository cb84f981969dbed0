// From expressions to boxes, and back from a point to a position.
//
// `Convertir` builds, recursively, the box tree that shows an expression:
// the arrangement and the glyphs follow the expression's operator, every
// container and text leaf it makes shows its expression
// (`ExpressionRepresentee`), and every container records which child shows
// which argument (its argument map). The reverse walk, from a point to the
// nearest position of the expression, is `PositionLaPlusProche` of the
// containers (UBoites.h), which follows those maps.
//
// The marks between the steps of a worksheet show how each step compares
// with the given step of its series: by default the algebra's equivalence
// for the worksheet's problem type; the comparison is a value of the
// conversion's options.
#pragma once

#include "display/Couleurs.h"

namespace quorvin {

class Alo;
class TBoite;
class TBoites;
class liste;

// How a step compares with the given step of its series.
struct ControleEtapes {
    bool bienFormees;  // both steps are well formed
    bool equivalentes;
};
using ComparaisonEtapes = ControleEtapes (*)(Alo* typeProbleme, Alo* donnee, Alo* etape);

// Both steps well formed for the problem type, then equivalent for it (no
// type: any problem).
ControleEtapes ControleParEquivalence(Alo* typeProbleme, Alo* donnee, Alo* etape);

struct OptionsConversion {
    ComparaisonEtapes comparer = &ControleParEquivalence;
    // The problem type of the worksheet the steps belong to; null for none.
    Alo* typeProbleme = nullptr;
    // The version of the exercise list in use: below 3, a step with an
    // annotation shows its instruction above it.
    int versionListe = 3;
    // Editing exercise lists: attempts are separated by a blank, not by a
    // stroke.
    bool editionListe = false;
};

// The box of the expression at that font size and ink, not laid out for
// the ink; null for a value that cannot be shown.
TBoite* Convertir(Alo* e, int taillePolice, Couleur encre, const OptionsConversion& options = {});
// At the formula font size in the normal ink, laid out: the common entry.
TBoite* Convertir(Alo* e, const OptionsConversion& options = {});

// The size of an exponent of a base at `taille` points.
int TailleExposant(int taille);

// After an edit: the child of the container that shows the argument at the
// position is made again from the new expression (the expression the
// container now shows), and every container on the way is laid out again,
// so that no size or argument map is stale. Answers the list cell that holds
// the new child; null when the position leads to no child.
liste* RemplacerBoiteArgument(TBoites* conteneur, Alo* nouvelle, Alo* position,
                              const OptionsConversion& options = {});

}  // namespace quorvin
