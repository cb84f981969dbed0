/*
 * Checks a work-window step against the previous one. It reads the verification setting, returns
 * nonVerifiee when checking is off or was not asked for, unwraps both steps to their expressions,
 * and compares them with EquivalentPourType when both are well formed. After a check it clears the
 * request flag of the current step.
 */
#include "algebra/equivalence/VerificationEtape.h"

#include "algebra/LectureNoeuds.h"
#include "algebra/classification/StatutPourType.h"
#include "algebra/equivalence/Equivalence.h"
#include "core/Objets.h"
#include "core/ServicesProgramme.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

// The operator and argument list are both checked so that Argument0 reads a real argument list.
bool EstNoeud(Alo* x, Alo* operateur) {
    return CommeExp(x) != nullptr && x->Operateur() == operateur && EstListe(x->Arguments());
}

enum class Verification { permanente, aLaDemande, jamais };

Verification VerificationReglee() {
    Alo* valeur = servicesProgramme.reglage(sym::verification);
    // With no value set, checking stays on; any unknown value turns it off.
    if (valeur == nullptr || valeur == sym::permanente) return Verification::permanente;
    if (valeur == sym::a_la_demande) return Verification::aLaDemande;
    return Verification::jamais;
}

}  // namespace

Alo* ExpressionDeLEtape(Alo* etape) {
    // At most kProfondeurAlgebreMaximale wrapper levels are stripped; past that, the node left is
    // used as it is.
    for (int profondeur = 0; profondeur < kProfondeurAlgebreMaximale; ++profondeur) {
        if (!EstNoeud(etape, op::essais) && !EstNoeud(etape, op::donne)) break;
        etape = Argument0(etape);
    }
    // Example: essais(etape(x+1)) gives x+1.
    return EstNoeud(etape, sym::etape) ? Argument0(etape) : etape;
}

ResultatEtape VerifierEtape(Alo* precedente, Alo* courante, Alo* typeProbleme) {
    const Verification verification = VerificationReglee();
    if (verification == Verification::jamais) return ResultatEtape::nonVerifiee;
    if (verification == Verification::aLaDemande && get_prop(courante, sym::CalculEquivalenceDemande) != sym::vrai)
        return ResultatEtape::nonVerifiee;
    Alo* e = ExpressionDeLEtape(precedente);
    Alo* f = ExpressionDeLEtape(courante);
    ResultatEtape resultat = ResultatEtape::indecidable;
    if (StatutPourType(e, typeProbleme) == sym::BienForme && StatutPourType(f, typeProbleme) == sym::BienForme)
        resultat = EquivalentPourType(typeProbleme, e, f) ? ResultatEtape::equivalentes : ResultatEtape::pasEquivalentes;
    // The flag is reset even when the answer is indecidable, but only on an etape node.
    if (EstNoeud(courante, sym::etape)) put_prop(courante, sym::faux, sym::CalculEquivalenceDemande);
    return resultat;
}

}  // namespace quorvin
