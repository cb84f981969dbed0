/*
 * Gives the status of an expression for a problem type. Only a proof reinterprets it, judging an
 * equality from its unwrapped sides.
 */
#include "algebra/classification/StatutPourType.h"

#include "algebra/LectureNoeuds.h"
#include "algebra/classification/NatureExpression.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"
#include "expressions/StatutNoeud.h"

namespace quorvin {

namespace {

bool CoteProuvable(Alo* cote) { return StatutDe(cote) == sym::BienForme && !EstBooleen(cote); }

bool EgaliteProuvable(Alo* e) {
    e = SansEnveloppe(e);
    return CommeExp(e) != nullptr && e->Operateur() == op::egal && CoteProuvable(Argument0(e)) &&
           CoteProuvable(Argument1(e));
}

}  // namespace

Alo* StatutPourType(Alo* e, Alo* typeProbleme) {
    Alo* statut = StatutDe(e);
    // Any other type, or a status that is neither well formed nor out of domain, comes back
    // unchanged. A proof can thus turn hors_domaine into BienForme.
    if (typeProbleme != sym::TpbProuver || (statut != sym::BienForme && statut != sym::hors_domaine)) return statut;
    return EgaliteProuvable(e) ? sym::BienForme : sym::hors_domaine;
}

}  // namespace quorvin
