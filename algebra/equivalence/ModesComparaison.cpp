#include "algebra/equivalence/ModesComparaison.h"

#include "algebra/classification/DiagnosticsProbleme.h"
#include "algebra/classification/NatureExpression.h"
#include "algebra/classification/StatutPourType.h"
#include "algebra/classification/VerificationProbleme.h"
#include "algebra/equivalence/Equivalence.h"
#include "algebra/equivalence/EquivalenceNumerique.h"
#include "core/Base.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

VerdictComparaison Verdict(bool accepte) { return {accepte, {}, {}}; }

// The diagnostic of a side that is not well formed for the type.
VerdictComparaison DiagnosticDuCote(Alo* typeProbleme, Alo* cote) {
    const VerdictProbleme v = typeProbleme == sym::TpbProuver
                                  ? VerifierTypeProbleme(sym::general, cote, sym::TpbProuver)
                                  : VerifierBienFormee(cote);
    if (v.Accepte()) return {};
    return {false, CleDiagnostic(v.diagnostic), v.valeur};
}

VerdictComparaison Equivalence(Alo* typeProbleme, Alo* e, Alo* f) {
    if (EquivalentPourType(typeProbleme, e, f)) return Verdict(true);
    return RaisonNonEquivalence(typeProbleme, e, f);
}

}  // namespace

std::string VerdictComparaison::Raison() const {
    return cle.empty() ? std::string() : FormaterDiagnostic(TexteLangue(cle), valeur);
}

VerdictComparaison RaisonNonEquivalence(Alo* typeProbleme, Alo* e, Alo* f) {
    for (Alo* cote : {e, f})
        if (StatutPourType(cote, typeProbleme) != sym::BienForme) return DiagnosticDuCote(typeProbleme, cote);
    if (typeProbleme != sym::TpbProuver && !EstBooleen(e) && !EstBooleen(f) && DomainesDifferents(e, f))
        return {false, "EquivDomainesDifferents", {}};
    return {};
}

bool EstModeComparaison(Alo* mode) {
    return mode == sym::idem || mode == sym::idem_subst || mode == sym::egalAC01 || mode == sym::egalAC01_subst ||
           mode == sym::Equiv || mode == sym::Equiv_subst;
}

VerdictComparaison ComparerSelonMode(Alo* mode, Alo* e, Alo* f, Alo* typeProbleme) {
    if (mode == sym::idem) return Verdict(Egal(e, f));
    if (mode == sym::Equiv) return Equivalence(typeProbleme, e, f);
    return {};
}

}  // namespace quorvin
