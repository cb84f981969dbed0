#include "expressions/Profondeur.h"

#include <string>

#include "core/Base.h"

namespace quorvin {

namespace {

// The levels of recursive walks over expressions now under way.
int32_t niveauxEnCours = 0;

}  // namespace

void ErreurExpressionTropProfonde() {
    LeverErreur("expression trop profonde (plus de " + std::to_string(kProfondeurLectureMaximale) + " niveaux)");
}

NiveauDeParcours::NiveauDeParcours() {
    if (niveauxEnCours >= kProfondeurLectureMaximale) ErreurExpressionTropProfonde();
    ++niveauxEnCours;
}

NiveauDeParcours::~NiveauDeParcours() { --niveauxEnCours; }

}  // namespace quorvin
