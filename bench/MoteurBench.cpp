#include "bench/MoteurBench.h"

#include "engine/PreparationMoteur.h"

namespace quorvin {

void MoteurPret() { PreparerMoteurSansFenetre(QV_DONNEES_SOURCE "/algebre"); }

}  // namespace quorvin
