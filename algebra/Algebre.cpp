#include "algebra/Algebre.h"

#include "algebra/SymbolesAlgebre.h"
#include "algebra/evaluation/Premiers.h"
#include "core/Alos.h"

namespace quorvin {

void InitialiserAlgebre() {
    NiveauxCreationTemporaires permanents(kNiveauxPermanents);
    InternerSymbolesAlgebre();
    PreparerPremiers();
}

}  // namespace quorvin
