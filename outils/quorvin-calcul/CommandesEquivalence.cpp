// equiv MODE E1 E2 [--type TYPE]: whether an answer matches the expected
// one in a comparison mode; etape E1 E2 [--type TYPE]: the step check of
// the work window.
#include <array>
#include <string_view>

#include "algebra/equivalence/ModesComparaison.h"
#include "algebra/equivalence/VerificationEtape.h"
#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/atomes.h"
#include "outils/quorvin-calcul/CommandesCalcul.h"

namespace quorvin {

namespace {

// The expressions before the optional "--type TYPE", and the type (null
// when none is given).
struct ArgumentsComparaison {
    std::span<const std::string> expressions;
    Alo* type = nullptr;
};

// Reached for any other shape of arguments: a wrong count, or extra arguments whose first is not
// "--type" (for equiv, four arguments, or five with something else fourth); the usage text names
// the expected form.
ArgumentsComparaison LireArgumentsComparaison(std::span<const std::string> arguments, std::size_t nombre,
                                              std::string_view usage) {
    if (arguments.size() == nombre) return {arguments};
    // The option must come right after the expressions and carry exactly one word, so for equiv
    // only five arguments with "--type" fourth are accepted here.
    if (arguments.size() == nombre + 2 && arguments[nombre] == "--type") {
        Alo* type = TypeProbleme(arguments[nombre + 1]);
        // A type name that TypeProbleme does not know is refused here instead of reaching the
        // comparison as null, so a given "--type" always yields a non-null type.
        if (type == nullptr) LeverErreur(std::string("type de problème inconnu : "_cp) + arguments[nombre + 1]);
        return {arguments.first(nombre), type};
    }
    LeverErreur("arguments attendus : " + std::string(usage));
}

// Indexed by the numeric value of ResultatEtape, so the order of these words must follow that
// enumeration's values.
constexpr std::array<std::string_view, 4> kSensEtape = {"equivalentes", "indecidable", "non_equivalentes",
                                                        "non_verifiee"};

}  // namespace

ResultatCommande CommandeEquiv(const ContexteCommande& contexte, std::span<const std::string> arguments) {
    const ArgumentsComparaison a = LireArgumentsComparaison(arguments, 3, "MODE E1 E2 [--type TYPE]");
    // The mode is taken as a symbol named by the first argument, not read as an expression in the
    // context's form.
    Alo* mode = Symbole(a.expressions[0]);
    if (!EstModeComparaison(mode)) LeverErreur("mode de comparaison inconnu : " + a.expressions[0]);
    Alo* e = LireArgumentExpression(contexte, a.expressions[1]);
    Alo* f = LireArgumentExpression(contexte, a.expressions[2]);
    const VerdictComparaison verdict = ComparerSelonMode(mode, e, f, a.type);
    // The verdict comes first as "oui" or "non"; an unnamed field with the reason follows only
    // when the verdict gives a non-empty one.
    ResultatCommande resultat{{"", verdict.accepte ? "oui" : "non"}};
    if (const std::string raison = verdict.Raison(); !raison.empty()) resultat.push_back({"", raison});
    // A refused answer makes the single command exit with 1, the negative verdict of the tool.
    resultat.sortie = verdict.accepte ? 0 : 1;
    return resultat;
}

ResultatCommande CommandeEtape(const ContexteCommande& contexte, std::span<const std::string> arguments) {
    const ArgumentsComparaison a = LireArgumentsComparaison(arguments, 2, "E1 E2 [--type TYPE]");
    Alo* precedente = LireArgumentExpression(contexte, a.expressions[0]);
    Alo* courante = LireArgumentExpression(contexte, a.expressions[1]);
    const ResultatEtape r = VerifierEtape(precedente, courante, a.type);
    // The number and its word are printed together: a value of 2 prints "2 non_equivalentes".
    const auto numero = static_cast<std::size_t>(r);
    ResultatCommande resultat{{"", std::to_string(numero) + " " + std::string(kSensEtape[numero])}};
    // Only an undecided step gets a reason, asked separately of RaisonNonEquivalence with the same
    // type and the two expressions.
    if (r == ResultatEtape::indecidable)
        if (const std::string raison = RaisonNonEquivalence(a.type, precedente, courante).Raison(); !raison.empty())
            resultat.push_back({"", raison});
    return resultat;
}

}  // namespace quorvin
