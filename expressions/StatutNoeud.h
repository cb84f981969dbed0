// What a new node learns about itself before it is registered: its value
// type, its variables, its exact and approximate values when it is an atom,
// its exponent range and its well-formedness status with its own fault and
// the numbers of its faulty arguments.
//
// Statuses are ordered BienForme < debordement < hors_domaine < inacheve <
// indefini; the status of a node is the worse of its own fault and what
// comes from its arguments. The checks that need numeric evaluation,
// polynomials or solving (values of composite nodes, the non_nul and
// positif_ou_nul constraints, degree limits, opAvec conditions) are made by
// the algebra once it is set up, through `InstallerVerificationsAlgebre`.
#pragma once

namespace quorvin {

class Alo;
class ExpNonEnt;
class liste;

void InitialiserNoeud(ExpNonEnt* n);

// The worse of two statuses.
Alo* PireStatut(Alo* a, Alo* b);

// The verdict on a composite node while it is examined.
struct VerdictNoeud {
    Alo* statut;     // from the arguments and the bounds
    Alo* fauteSoi;   // the node's own fault
    liste* erreurs;  // numbers of the arguments in error
    liste* indefinis;
};

// The algebra's part of the checks: called on a composite node once the
// checks above are made, before the status is stored.
struct VerificationsAlgebre {
    void (*verifier)(ExpNonEnt* n, VerdictNoeud& verdict) = nullptr;
};
void InstallerVerificationsAlgebre(const VerificationsAlgebre& v);

}  // namespace quorvin
