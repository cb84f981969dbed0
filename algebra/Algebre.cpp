#include "algebra/Algebre.h"

#include "algebra/Evaluation.h"
#include "algebra/Polynomes.h"
#include "algebra/VerificationsCreation.h"
#include "expressions/ServicesAlgebre.h"

namespace quorvin {

void InitialiserAlgebre() {
    ServicesAlgebre& s = servicesAlgebre;
    s.verifierArguments = VerifierArguments;
    s.valeurEtExposants = ValeurEtExposants;
    s.verifierLimites = VerifierLimites;
    s.evNumReelle = EvNumReelle;
    s.evNumInteger = EvNumInteger;
    s.decomposeDansQ = DecomposeDansQ;
    s.decomposeDansQRacAlpha = DecomposeDansQRacAlpha;
    s.typeCoef = CalculTypeCoef;
    s.fractionNormale = CalculFractionNormale;
    s.fractionNormaleApprox = CalculFractionNormaleApprox;
    s.degrePolynome = DegrePolynome;
}

}  // namespace quorvin
