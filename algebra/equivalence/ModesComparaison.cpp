/*
 * Compares two answers in a named mode. ModeDe splits the mode symbol into a base comparison and a
 * renaming flag. Comparer applies the base either directly or through ComparerAuRenommagePres.
 * When the comparison refuses, a reason is looked for only in Equiv modes (side statuses, then
 * differing domains when there is no renaming) and in renaming modes (too many variables). idem
 * and =AC01 without renaming refuse with no reason.
 */
#include "algebra/equivalence/ModesComparaison.h"

#include "algebra/classification/DiagnosticsProbleme.h"
#include "algebra/classification/NatureExpression.h"
#include "algebra/classification/StatutPourType.h"
#include "algebra/classification/VerificationProbleme.h"
#include "algebra/equivalence/Equivalence.h"
#include "algebra/equivalence/EquivalenceNumerique.h"
#include "algebra/syntaxe/NormesAc.h"
#include "algebra/syntaxe/Renommage.h"
#include "core/Base.h"
#include "core/Listes.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Exps.h"

namespace quorvin {

namespace {

// A verdict with no reason key.
VerdictComparaison Verdict(bool accepte) { return {accepte, {}, {}}; }

// The diagnostic of a side that is not well formed for the type.
VerdictComparaison DiagnosticDuCote(Alo* typeProbleme, Alo* cote) {
    // For proofs the diagnostic comes from the problem-type check; otherwise it comes from the
    // well-formedness check.
    const VerdictProbleme v = typeProbleme == sym::TpbProuver
                                  ? VerifierTypeProbleme(sym::general, cote, sym::TpbProuver)
                                  : VerifierBienFormee(cote);
    // An accepted check yields an empty key, so the caller tells no reason.
    if (v.Accepte()) return {};
    return {false, CleDiagnostic(v.diagnostic), v.valeur};
}

// A side not well formed for the type, whatever the renaming.
VerdictComparaison RaisonDesStatuts(Alo* typeProbleme, Alo* e, Alo* f) {
    // e is tested before f, so the reason given is that of the first bad side.
    for (Alo* cote : {e, f})
        if (StatutPourType(cote, typeProbleme) != sym::BienForme) return DiagnosticDuCote(typeProbleme, cote);
    return {};
}

VerdictComparaison RaisonDuRenommage(Alo* e, Alo* f) {
    for (Alo* cote : {e, f})
        if (CommeExp(cote) != nullptr && Longueur(cote->Variables()) > static_cast<int32_t>(kVariablesRenommables))
            return {false, "EquivRenommageMaxVariables", std::to_string(kVariablesRenommables)};
    return {};
}

struct Mode {
    Alo* base;
    bool renommage;
};

// Symbols other than the three -subst modes pass through unchanged, without renaming.
Mode ModeDe(Alo* mode) {
    if (mode == sym::idem_subst) return {sym::idem, true};
    if (mode == sym::egalAC01_subst) return {sym::egalAC01, true};
    if (mode == sym::Equiv_subst) return {sym::Equiv, true};
    return {mode, false};
}

bool Comparer(Alo* base, Alo* typeProbleme, Alo* e, Alo* f) {
    if (base == sym::idem) return Egal(e, f);
    if (base == sym::egalAC01) return NormeAC01(e) == NormeAC01(f);
    // After ModeDe only Equiv remains here, so any other base refuses.
    return base == sym::Equiv && EquivalentPourType(typeProbleme, e, f);
}

}  // namespace

std::string VerdictComparaison::Raison() const {
    // No key gives an empty text instead of formatting a missing entry.
    return cle.empty() ? std::string() : FormaterDiagnostic(TexteLangue(cle), valeur);
}

VerdictComparaison RaisonNonEquivalence(Alo* typeProbleme, Alo* e, Alo* f) {
    if (VerdictComparaison v = RaisonDesStatuts(typeProbleme, e, f); !v.cle.empty()) return v;
    // The domain reason is sought only outside proofs and for non-boolean sides, and only when
    // both domains can be computed.
    if (typeProbleme != sym::TpbProuver && !EstBooleen(e) && !EstBooleen(f) && DomainesDifferents(e, f))
        return {false, "EquivDomainesDifferents", {}};
    return {};
}

bool EstModeComparaison(Alo* mode) {
    return mode == sym::idem || mode == sym::idem_subst || mode == sym::egalAC01 || mode == sym::egalAC01_subst ||
           mode == sym::Equiv || mode == sym::Equiv_subst;
}

VerdictComparaison ComparerSelonMode(Alo* mode, Alo* e, Alo* f, Alo* typeProbleme) {
    if (!EstModeComparaison(mode)) return {};
    const Mode m = ModeDe(mode);
    const auto predicat = [&](Alo* a, Alo* b) { return Comparer(m.base, typeProbleme, a, b); };
    // With renaming, the predicate is tried under the one-to-one renamings of the variables.
    if (m.renommage ? ComparerAuRenommagePres(predicat, e, f) : predicat(e, f)) return Verdict(true);
    if (!m.renommage) return m.base == sym::Equiv ? RaisonNonEquivalence(typeProbleme, e, f) : Verdict(false);
    // With renaming, Equiv gives only the status reason, never the domain one; the variable count
    // comes next and may also leave the key empty.
    if (m.base == sym::Equiv)
        if (VerdictComparaison v = RaisonDesStatuts(typeProbleme, e, f); !v.cle.empty()) return v;
    return RaisonDuRenommage(e, f);
}

}  // namespace quorvin
