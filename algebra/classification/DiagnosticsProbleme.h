// The diagnostics of the problem check: one table of the language keys, and
// the verdict that carries a key with the value its text is formatted with.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvin {

enum class DiagnosticProbleme : uint8_t {
    aucun,
    expPasBienFormee,        // with the expression
    expHorsDomaine,          // with the expression
    resoudreDemandeBooleen,
    resoudreMultiVarDemandeSysLin,
    systMultiMaxInconnues,   // with the limit
    equaMonoMaxDegre,        // with the limit
    inequaMonoMaxDegre,      // with the limit
    resoudreRelationNonPolynomiale,
    prouverDemandeEgalite,
    pasResoudreDemandePasBooleen,
    devSurPoly,
    factoSurPoly1Var,
    factoMaxi1VarDegre2,
    calculMaxi0Var,
    typeProblemeInconnu,
};

// The language key of each diagnostic, in the order of the enumeration
// (empty for `aucun`).
inline constexpr std::array<std::string_view, 16> kClesDiagnostics = {
    "",
    "ExpPasbienformee",
    "ExpHorsDomaine",
    "ResoudreDemandeBooleen",
    "ResoudreMuliVarDemandeSysLin",
    "SystMultiMaxInconnues",
    "EquaMonoMaxDg",
    "InequaMonoMaxDg",
    "ResoudreRelationNonPolynomiale",
    "ProuverDemandeEgalite",
    "PasResoudreDemandePasBooleen",
    "DevSurPoly",
    "FactoSurPoly1var",
    "FactoMaxi1VarDg2",
    "CalculMaxi0Var",
    "TypePBinconnu",
};

std::string_view CleDiagnostic(DiagnosticProbleme d);

struct VerdictProbleme {
    DiagnosticProbleme diagnostic = DiagnosticProbleme::aucun;
    std::string valeur;  // the limit or the expression, empty when the text takes none

    bool Accepte() const { return diagnostic == DiagnosticProbleme::aucun; }
    // The diagnostic text in the program's language (Windows-1252), each
    // "^1" replaced by the value; empty when accepted.
    std::string Texte() const;
};

// Replaces each "^1" of a text by the value; any other "^" + character is
// removed with its character, as the language texts do.
std::string FormaterDiagnostic(std::string_view modele, std::string_view valeur);

}  // namespace quorvin
