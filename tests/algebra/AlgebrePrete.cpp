/*
 * Shared helpers for the algebra tests: the engine is made ready from the source data's algebre
 * directory, and formulas cross between UTF-8 and CP1252.
 */
#include "tests/algebra/AlgebrePrete.h"

#include "core/Cp1252.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/LecteurExp.h"
#include "tests/support/NoyauPret.h"

namespace quorvin::test {

void AlgebrePrete() { MoteurPret(QV_DONNEES_SOURCE "/algebre"); }

Alo* Formule(std::string_view texte) { return LireExp(Utf8VersCp1252(texte), false); }

std::string Affichee(Alo* e) { return Cp1252VersUtf8(ExpToStr(e)); }

}  // namespace quorvin::test
