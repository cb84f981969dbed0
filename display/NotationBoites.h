// A short notation for box trees, read with the program's text notation, so
// that boxes can be built and looked at before expressions are converted
// (the tests, `quorvin-editeur --render-boites`).
//
//   "x"                      a text box in the formula font
//   (texte "…") (titre "…") (commentaire "…")
//                            text boxes in the text font
//   (F a b …)                a row
//   (E n a b …)              a stack whose baseline is child n (from 0);
//   (EL n …) (C n …) (CL n …)
//                            the same for the lines of a formula, centred,
//                            centred lines
//   (K g d h b x) (KE g d h b x)
//                            x within margins left, right, top, bottom;
//                            KE frames it
//   (S (nom x) …)            x, … over one another, each under its name
//   barre ouvrante fermante fermante-seule accolade debut-racine barre-racine
//                            the drawn glyphs
//   plus moins fois egal different inferieur superieur inferieur-egal
//   superieur-egal fleche entre-essais
//                            the signs of operations and relations, the
//                            arrow, the stroke between two attempts
//   (equivalence k) (fourche-debut k) (fourche-milieu k) (fourche-fin k)
//   (fourche-bas k)          the marks between steps, of kind k (2 to 7)
//   (bouton l h b "…")       a button of that size and caption
//   (fraction a b)           a over b with a bar: (CL 1 a barre b)
//   (racine a)               (F debut-racine (C 1 barre-racine a))
//   (blanc l h b) vide (dessin l h b)
//                            a blank of that size, nothing, a crossed box
//   (taille n x)             x at n points (1 to 144)
//   (encre c x)              x in the colour c (0xBBGGRR, in decimal); its
//                            container passes its own ink down to it,
//                            except grey and the marks of faulty arguments
//
// In each container, the children that are neither drawn boxes nor texts of
// operator characters ("+", "=" …) show the arguments 0, 1, … in order, so
// that positions reach them.
//
// At the top, (calques x (curseur P) (selection P) (contour P)) adds the
// editor's layers for the positions P (in the notation of positions, for
// instance (1 0 derriere) or ((m 0 2))), the cursor drawn black.
//
// A text that is not this notation raises erreur_gene with a message saying
// what is wrong and where; nothing is drawn.
#pragma once

#include <string_view>

namespace quorvin {

class TBoite;
class TBoitesSuperposees;

struct BoitesLues {
    TBoite* racine = nullptr;
    // The layers, or null.
    TBoitesSuperposees* calques = nullptr;
};

// The boxes of the text at `taillePolice` points in the normal ink, laid out.
// They are counted values with no reference: hold them (AjouterRef) or let
// the next purge take them.
BoitesLues LireBoites(std::string_view texte, int taillePolice);

}  // namespace quorvin
