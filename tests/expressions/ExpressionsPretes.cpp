/*
 * Sets up the engine from the test algebra data, and builds variables and nodes from an operator,
 * its arguments in order, and optional infos.
 */
#include "tests/expressions/ExpressionsPretes.h"

#include "core/Listes.h"
#include "expressions/Exps.h"
#include "tests/support/NoyauPret.h"

namespace quorvin::test {

void ExpressionsPretes() { MoteurPret(QV_SOURCES "/tests/expressions/donnees/algebre"); }

Alo* V(std::string_view nom) { return CreerVariable(nom); }

Alo* E(Alo* operateur, std::initializer_list<Alo*> arguments, Alo* infos) {
    ConstructeurListe l;
    for (Alo* a : arguments) l.Ajouter(a);
    return CreerExp(operateur, infos, l.Resultat());
}

}  // namespace quorvin::test
