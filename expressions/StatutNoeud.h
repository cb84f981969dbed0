// What a new node learns about itself before it is registered: its value
// type, its variables, its exact and approximate values when it is an atom,
// its exponent range and its well-formedness status with its own fault and
// the numbers of its faulty arguments.
//
// Statuses are ordered BienForme < debordement < hors_domaine < inacheve <
// indefini; the status of a node is the worse of its own fault and what
// comes from its arguments. The checks that need numeric evaluation,
// polynomials or solving (values of composite nodes, the non_nul and
// positif_ou_nul constraints, degree limits, opAvec conditions) are the
// algebra's, called through its table (ServicesAlgebre.h) at their place in
// the order of the checks:
//
//   variables, argument types, sans_variable constraints
//   algebra: opAvec conditions and the other constraints
//   status from the faulty arguments, the arguments' status, 0 to a power <= 0
//   algebra: values and exponent range from the exact value
//   exponent range from the arguments' (when the algebra set none), overflow
//   status, unfinished brackets, value type
//   algebra: degree and solving limits
#pragma once

namespace quorvin {

class Alo;
class ExpNonEnt;
class liste;

void InitialiserNoeud(ExpNonEnt* n);

// The worse of two statuses.
Alo* PireStatut(Alo* a, Alo* b);
// The status of a node; BienForme for a whole number.
Alo* StatutDe(Alo* x);
// The node's own fault (BienForme when it has none), and the numbers of its
// arguments in error and undefined.
Alo* FauteEnSoiDe(Alo* x);
liste* ArgumentsEnErreurDe(Alo* x);
liste* ArgumentsIndefinisDe(Alo* x);

// The verdict on a composite node while it is examined.
struct VerdictNoeud {
    Alo* statut;     // from the arguments and the bounds
    Alo* fauteSoi;   // the node's own fault
    liste* erreurs;  // numbers of the arguments in error
    liste* indefinis;
};

}  // namespace quorvin
