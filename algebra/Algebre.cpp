/*
 * Sets up the algebra in one pass. Under the permanent creation levels, it interns the algebra's
 * symbols and builds the primes and the shared kept forms. It then fills the expression layer's
 * service table with the algebra's functions, so that table must not be used for these services
 * before this has run.
 */
#include "algebra/Algebre.h"

#include "algebra/Emplacements.h"
#include "algebra/FormesPartagees.h"
#include "algebra/SymbolesAlgebre.h"
#include "algebra/VerificationsCreation.h"
#include "algebra/evaluation/Premiers.h"
#include "algebra/polynomes/Degres.h"
#include "core/Alos.h"
#include "core/Temporaire.h"
#include "expressions/ServicesAlgebre.h"

namespace quorvin {

void InitialiserAlgebre() {
    {
        // The permanent levels hold only for this block. What the three preparations build is
        // therefore permanent, while the table assignments below make no objects.
        Temporaire permanents(niveauxCreation, kNiveauxPermanents);
        InternerSymbolesAlgebre();
        PreparerPremiers();
        PreparerFormesPartagees();
    }
    ServicesAlgebre& s = servicesAlgebre;
    s.verifierArguments = VerifierArguments;
    s.valeurEtExposants = ValeurEtExposants;
    s.verifierLimites = VerifierLimites;
    // The value and decomposition services go through the emplacements wrappers, which fit the
    // table's signatures. The degree service goes directly to DegrePoly.
    s.evNumReelle = emplacements::EvNumReelle;
    s.evNumInteger = emplacements::EvNumInteger;
    s.decomposeDansQ = emplacements::DecomposeDansQ;
    s.decomposeDansQRacAlpha = emplacements::DecomposeDansQRacAlpha;
    s.typeCoef = emplacements::TypeCoef;
    s.fractionNormale = emplacements::FractionNormale;
    s.fractionNormaleApprox = emplacements::FractionNormaleApprox;
    s.degrePolynome = DegrePoly;
}

}  // namespace quorvin
