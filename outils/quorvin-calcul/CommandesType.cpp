// type TYPE EXPR [--profil general|strict]: whether the engine can judge a
// problem of that type on the expression.
#include <string>

#include "algebra/classification/VerificationProbleme.h"
#include "core/Base.h"
#include "core/SymbolesPredefinis.h"
#include "core/Cp1252.h"
#include "core/atomes.h"
#include "outils/quorvin-calcul/CommandesCalcul.h"

namespace quorvin {

namespace {

// The profile of the option's word: "strict" is the `resolution` profile.
Alo* Profil(std::span<const std::string> options) {
    if (options.empty()) return sym::general;
    if (options.size() != 2 || options[0] != "--profil")
        throw erreur_gene("type : options attendues : --profil general|strict");
    const std::string mot = EnMinuscules(options[1]);
    if (mot == "general") return sym::general;
    if (mot == "strict" || mot == "resolution") return sym::resolution;
    throw erreur_gene("type : profil inconnu : " + options[1] + " (general ou strict)");
}

}  // namespace

// A type named with its symbol (TpbResoudre) or its verb (resoudre); null
// for any other name, which the check treats as a type it does not know.
Alo* TypeProbleme(const std::string& nom) {
    for (symbole* type : {sym::TpbCalculer, sym::TpbDevelopper, sym::TpbFactoriser, sym::TpbResoudre, sym::TpbProuver})
        if (EnMinuscules(nom) == EnMinuscules(type->nomAffiche) ||
            "tpb" + EnMinuscules(nom) == EnMinuscules(type->nomAffiche))
            return type;
    return nullptr;
}

ResultatCommande CommandeType(const ContexteCommande& contexte, std::span<const std::string> arguments) {
    Alo* profil = Profil(arguments.subspan(2));
    Alo* type = TypeProbleme(arguments[0]);
    const VerdictProbleme verdict = VerifierTypeProbleme(profil, LireArgumentExpression(contexte, arguments[1]), type);
    return {{"", verdict.Accepte() ? std::string("accepte") : verdict.Texte()}};
}

}  // namespace quorvin
