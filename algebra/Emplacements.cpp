/*
 * Adapts the numeric evaluation and polynomial functions to the signatures of the expression
 * layer's service table. The two value services run the evaluation for its effect on the node and
 * answer the node itself. The rational decomposition is unpacked into out-parameters, and the
 * remaining services pass the node on and answer the callee's result.
 */
#include "algebra/Emplacements.h"

#include "algebra/evaluation/DecompositionQ.h"
#include "algebra/evaluation/DecompositionQRac.h"
#include "algebra/evaluation/EvaluationEntiere.h"
#include "algebra/evaluation/EvaluationReelle.h"
#include "algebra/polynomes/FractionsNormales.h"
#include "algebra/polynomes/TypeCoefficients.h"
#include "expressions/Exps.h"

namespace quorvin::emplacements {

Alo* EvNumReelle(ExpNonEnt* n) {
    // The quorvin:: qualification names the evaluation function. Unqualified, the name would find
    // this wrapper, which has the same signature, and it would call itself.
    quorvin::EvNumReelle(n);
    return n;
}

Alo* EvNumInteger(ExpNonEnt* n) {
    quorvin::EvNumInteger(n);
    return n;
}

void DecomposeDansQ(ExpNonEnt* n, int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact) {
    // The decomposition is computed with every variable counted as 1, and its four fields are
    // copied to the out-parameters.
    const DecompositionQ d = DecompQVariablesUnite(n);
    numerateur = d.p;
    denominateur = d.q;
    tient = d.tient;
    exact = d.exact;
}

Alo* DecomposeDansQRacAlpha(ExpNonEnt* n) { return DecompQRacGardee(n); }

Alo* TypeCoef(ExpNonEnt* n) { return TypeCoefficients(n); }
Alo* FractionNormale(ExpNonEnt* n) { return quorvin::FractionNormale(n); }
Alo* FractionNormaleApprox(ExpNonEnt* n) { return quorvin::FractionNormaleApprox(n); }

}  // namespace quorvin::emplacements
