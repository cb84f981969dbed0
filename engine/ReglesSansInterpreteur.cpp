/*
 * Installs a rule-method service that answers Echec() for every call, so the algebra runs before
 * any interpreter.
 */
#include "engine/ReglesSansInterpreteur.h"

#include "algebra/ServicesRegles.h"
#include "expressions/Exps.h"

namespace quorvin {

namespace {

Alo* MethodeSansInterpreteur(Alo*, liste*) { return Echec(); }

}  // namespace

void InstallerReglesSansInterpreteur() { servicesRegles.lancerMethode = MethodeSansInterpreteur; }

}  // namespace quorvin
