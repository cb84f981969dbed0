/*
 * Implements the shared editing-test helpers on top of the expression reader, the cursor-level
 * functions and the printer.
 */
#include "tests/edition/OutilsEdition.h"

#include <gtest/gtest.h>

#include "core/Base.h"
#include "core/EntreesSorties.h"
#include "edition/NiveauxCurseur.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"

namespace quorvin::test {

Alo* F(std::string_view texte) { return LireExpAvecCurseur(texte).expression; }

Alo* C(std::string_view texte) {
    const ExpAvecCurseur lue = LireExpAvecCurseur(texte);
    // The reader's cursor is lowered with DescendreCurseur so it has the same form the editor
    // keeps.
    return DescendreCurseur(lue.position, lue.expression);
}

Alo* P(std::string_view texte) { return LireTexte(texte); }

std::string T(Alo* position) { return Texte(position); }

std::string AvecCurseur(Alo* e, Alo* curseur) { return ExpToStrPlus1(e, curseur, "|", true); }

void VerifierCas(std::initializer_list<Cas> cas, const std::function<std::string(const Cas&)>& resultat) {
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A refusal is compared as "erreur: " plus its message, so error rows are checked like any
        // other; exceptions of other types still escape.
        try {
            EXPECT_EQ(resultat(c), c.attendu);
        } catch (const erreur_gene& e) {
            EXPECT_EQ("erreur: " + e.Message(), c.attendu);
        }
    }
}

}  // namespace quorvin::test
