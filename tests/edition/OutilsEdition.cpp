#include "tests/edition/OutilsEdition.h"

#include "core/EntreesSorties.h"
#include "edition/NiveauxCurseur.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"

namespace quorvin::test {

Alo* F(std::string_view texte) { return LireExpAvecCurseur(texte).expression; }

Alo* C(std::string_view texte) {
    const ExpAvecCurseur lue = LireExpAvecCurseur(texte);
    return DescendreCurseur(lue.position, lue.expression);
}

Alo* P(std::string_view texte) { return LireTexte(texte); }

std::string T(Alo* position) { return Texte(position); }

std::string AvecCurseur(Alo* e, Alo* curseur) { return ExpToStrPlus1(e, curseur, "|", true); }

}  // namespace quorvin::test
