// valeur EXPR: what the engine knows of the number an expression stands for.
#include "algebra/evaluation/DecompositionQ.h"
#include "algebra/evaluation/DecompositionQRac.h"
#include "algebra/evaluation/EvaluationEntiere.h"
#include "algebra/evaluation/EvaluationReelle.h"
#include "outils/quorvin-calcul/CommandesCalcul.h"
#include "outils/quorvin-calcul/FormatsCalcul.h"

namespace quorvin {

ResultatCommande CommandeValeur(const ContexteCommande& contexte, std::span<const std::string> arguments) {
    Alo* e = LireArgumentExpression(contexte, arguments[0]);
    return {{"ValNumReelle", TexteReel(EvNumReelle(e))},
            {"ValNumInteger", TexteEntier(EvNumInteger(e))},
            {"DecompQ", TexteDecompQ(DecompQ(e))},
            {"DecompQRac", TexteDecompQRac(DecompQRac(e))}};
}

}  // namespace quorvin
