// What the expression layer asks of the algebra: filled by the algebra's
// set-up (algebra/Algebre.h, InitialiserAlgebre). The table and its
// conventions are described in core/Services.h.
#pragma once

#include <cstdint>
#include <tuple>

#include "core/Services.h"
#include "expressions/StatutNoeud.h"

namespace quorvin {

class Alo;
class ExpNonEnt;

struct ServicesAlgebre {
    // The checks of a new composite node (StatutNoeud.cpp), in their order.
    // The opAvec conditions and the constraints on the arguments that need
    // the algebra: each adds argument numbers to the verdict's lists.
    Service<void(ExpNonEnt* n, VerdictNoeud& verdict)> verifierArguments{"ServicesAlgebre.verifierArguments"};
    // The node's values and exponent range from its exact value, when the
    // verdict and the arguments' status are both well formed; may set the
    // node's own fault. Answers whether it set the range (else the range
    // comes from the arguments' ranges). Runs before the overflow check.
    Service<bool(ExpNonEnt* n, VerdictNoeud& verdict, Alo* statutArguments)> valeurEtExposants{
        "ServicesAlgebre.valeurEtExposants"};
    // The limits of degree and of solving, once the type is known.
    Service<void(ExpNonEnt* n, VerdictNoeud& verdict)> verifierLimites{"ServicesAlgebre.verifierLimites"};

    // The slots of the object core that an expression node answers through
    // the algebra: numeric evaluation, decompositions, normal forms.
    Service<Alo*(ExpNonEnt* n)> evNumReelle{"ServicesAlgebre.evNumReelle"};
    Service<Alo*(ExpNonEnt* n)> evNumInteger{"ServicesAlgebre.evNumInteger"};
    Service<void(ExpNonEnt* n, int32_t& numerateur, int32_t& denominateur, bool& tient, bool& exact)>
        decomposeDansQ{"ServicesAlgebre.decomposeDansQ"};
    Service<Alo*(ExpNonEnt* n)> decomposeDansQRacAlpha{"ServicesAlgebre.decomposeDansQRacAlpha"};
    Service<Alo*(ExpNonEnt* n)> typeCoef{"ServicesAlgebre.typeCoef"};
    Service<Alo*(ExpNonEnt* n)> fractionNormale{"ServicesAlgebre.fractionNormale"};
    Service<Alo*(ExpNonEnt* n)> fractionNormaleApprox{"ServicesAlgebre.fractionNormaleApprox"};

    // The polynomial degree that the general order compares: the numerator's
    // formal degree when the denominator's is 0, else kEntierIndefini.
    Service<int32_t(Alo* e)> degrePolynome{"ServicesAlgebre.degrePolynome"};

    auto Tous() const {
        return std::tie(verifierArguments, valeurEtExposants, verifierLimites, evNumReelle, evNumInteger,
                        decomposeDansQ, decomposeDansQRacAlpha, typeCoef, fractionNormale, fractionNormaleApprox,
                        degrePolynome);
    }
};

constinit inline ServicesAlgebre servicesAlgebre;

}  // namespace quorvin
