/*
 * Checks whether a problem type suits an expression under a profile's limits and returns the first
 * diagnostic found. VerifierAvecProfil takes StatutPourType and then lets VerifierSelonType
 * dispatch on the type. Connectives recurse through VerifierAvecProfil for each argument under the
 * shared depth guard. The well-formedness checks read only the node's status.
 */
#include "algebra/classification/VerificationProbleme.h"

#include <string>

#include "algebra/LectureNoeuds.h"
#include "algebra/evaluation/Arithmetique.h"
#include "algebra/classification/NatureExpression.h"
#include "algebra/classification/ProfilsProbleme.h"
#include "algebra/classification/StatutPourType.h"
#include "algebra/polynomes/Degres.h"
#include "algebra/resolution/SystemesLineaires.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"
#include "expressions/ImprimeurExp.h"
#include "expressions/StatutNoeud.h"

namespace quorvin {

namespace {

using D = DiagnosticProbleme;

// The verdicts carry nothing, a limit printed as decimal text, or the expression printed by
// ExpToStr, which the text puts in place of ^1.
VerdictProbleme Accepte() { return {}; }
VerdictProbleme Refus(D d) { return {d, {}}; }
VerdictProbleme RefusAvecLimite(D d, int32_t limite) { return {d, std::to_string(limite)}; }
VerdictProbleme RefusAvecExpression(D d, Alo* e) { return {d, ExpToStr(e)}; }

bool EstDefini(int32_t degre) { return EstEntierDefini(degre); }

// Anything CommeExp does not take as an expression counts zero variables.
int32_t NombreVariables(Alo* e) { return CommeExp(e) != nullptr ? Longueur(e->Variables()) : 0; }
bool PlusieursVariables(Alo* e) { return CommeExp(e) != nullptr && e->Variable() == sym::multiVar; }
bool EstRelation(Alo* operateur) { return get_prop(operateur, sym::relationnel) == sym::vrai; }

VerdictProbleme VerifierAvecProfil(const LimitesProfil& profil, Alo* e, Alo* type);

// Solving: a linear system, a relation of one variable within the limits,
// or a connective of them.
VerdictProbleme VerifierResolution(const LimitesProfil& profil, Alo* e, Alo* type) {
    if (!EstBooleen(e)) return Refus(D::resoudreDemandeBooleen);
    if (PlusieursVariables(e)) {
        if (!EstSystemeLineaire(e)) return Refus(D::resoudreMultiVarDemandeSysLin);
        // A linear system of 3 unknowns in the resolution profile is refused, with the limit 2 in
        // its text.
        return NombreVariables(e) > profil.inconnuesSysteme ? RefusAvecLimite(D::systMultiMaxInconnues, profil.inconnuesSysteme)
                                                            : Accepte();
    }
    Alo* sansEnveloppe = SansEnveloppe(e);
    // An unwrapped value that is not an expression is accepted with no further check.
    if (CommeExp(sansEnveloppe) == nullptr) return Accepte();
    Alo* operateur = sansEnveloppe->Operateur();
    const int32_t degre = DegrePoly(sansEnveloppe);
    if (EstRelation(operateur)) {
        if (!EstDefini(degre)) return Refus(D::resoudreRelationNonPolynomiale);
        if (operateur == op::egal)
            return degre > profil.degreEquation ? RefusAvecLimite(D::equaMonoMaxDegre, profil.degreEquation) : Accepte();
        return degre > profil.degreInequation ? RefusAvecLimite(D::inequaMonoMaxDegre, profil.degreInequation) : Accepte();
    }
    // Past the depth limit the whole expression is refused as not well formed. Otherwise the first
    // argument refused ends the loop with its verdict.
    if (operateur == op::ou || operateur == op::et || operateur == op::non) {
        GardeProfondeur garde;
        if (garde.Depassee()) return RefusAvecExpression(D::expPasBienFormee, e);
        for (Alo* a = sansEnveloppe->Arguments(); EstListe(a); a = Reste(a)) {
            VerdictProbleme verdict = VerifierAvecProfil(profil, Premier(a), type);
            if (!verdict.Accepte()) return verdict;
        }
    }
    // Any other operator of one variable is accepted.
    return Accepte();
}

VerdictProbleme VerifierFactorisation(const LimitesProfil& profil, Alo* e) {
    const int32_t degre = DegrePoly(e);
    const int32_t n = NombreVariables(e);
    // Two variables pass only up to degree 2, and three or more never pass. For example, x^3+y has
    // two variables of degree 3 and is refused.
    if (!EstDefini(degre) || (n == 2 && degre > 2) || n > 2) return Refus(D::factoSurPoly1Var);
    if (profil.factorisationDegre2 && degre > 2) return Refus(D::factoMaxi1VarDegre2);
    return Accepte();
}

// The checks of the type, before the status out of domain is considered.
VerdictProbleme VerifierSelonType(const LimitesProfil& profil, Alo* e, Alo* type) {
    if (type == sym::TpbResoudre) return VerifierResolution(profil, e, type);
    if (type == sym::TpbProuver) {
        Alo* sansEnveloppe = SansEnveloppe(e);
        return CommeExp(sansEnveloppe) != nullptr && sansEnveloppe->Operateur() == op::egal
                   ? Accepte()
                   : Refus(D::prouverDemandeEgalite);
    }
    // Every type below refuses a boolean before its own check.
    if (EstBooleen(e)) return Refus(D::pasResoudreDemandePasBooleen);
    if (type == sym::TpbDevelopper) return EstDefini(DegrePoly(e)) ? Accepte() : Refus(D::devSurPoly);
    if (type == sym::TpbFactoriser) return VerifierFactorisation(profil, e);
    if (type == sym::TpbCalculer) return NombreVariables(e) == 0 ? Accepte() : Refus(D::calculMaxi0Var);
    return Refus(D::typeProblemeInconnu);
}

VerdictProbleme VerifierAvecProfil(const LimitesProfil& profil, Alo* e, Alo* type) {
    Alo* statut = StatutPourType(e, type);
    // A status worse than out of domain is refused at once, with the expression's text.
    if (statut != sym::BienForme && statut != sym::hors_domaine) return RefusAvecExpression(D::expPasBienFormee, e);
    VerdictProbleme verdict = VerifierSelonType(profil, e, type);
    if (verdict.Accepte() && statut == sym::hors_domaine) return RefusAvecExpression(D::expHorsDomaine, e);
    return verdict;
}

}  // namespace

LimitesProfil LimitesDuProfil(Alo* profil) { return profil == sym::resolution ? kProfilResolution : kProfilGeneral; }

VerdictProbleme VerifierTypeProbleme(Alo* profil, Alo* e, Alo* typeProbleme) {
    return VerifierAvecProfil(LimitesDuProfil(profil), e, typeProbleme);
}

VerdictProbleme VerifierBienFormee(Alo* e) {
    Alo* statut = StatutDe(e);
    if (statut == sym::BienForme) return Accepte();
    return RefusAvecExpression(statut == sym::hors_domaine ? D::expHorsDomaine : D::expPasBienFormee, e);
}

VerdictProbleme VerifierBienFormeeSansTrou(Alo* e) {
    if (CommeExp(e) == nullptr) return VerifierBienFormee(e);
    // The substitution list holds the single pair (? 1).
    VerdictProbleme verdict = VerifierBienFormee(e->Instancier(Liste1(Liste2(Symbole("?"), Entier(1)))));
    // The author is shown the expression as written, holes included.
    if (!verdict.Accepte()) verdict.valeur = ExpToStr(e);
    return verdict;
}

}  // namespace quorvin
