// The commands of quorvin-calcul, the engine's command line.
//
// One table (TableCommandes.cpp) lists every command: its name, its
// arguments, its help text and the function that runs it; each function
// lives in the file of its domain (CommandesEvaluation.cpp,
// CommandesFormesNormales.cpp …). A command reads its arguments, asks the
// engine, and answers named fields, which the tool prints one per line as
// "name: value" (the value alone for a field without a name), or on one
// line separated by tabs in a batch run.
// Texts are Windows-1252 inside, as everywhere in the program.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

class Alo;

struct ChampResultat {
    std::string nom;
    std::string valeur;
};

struct ResultatCommande : std::vector<ChampResultat> {
    using std::vector<ChampResultat>::vector;
    // The exit status of a single command: 0, or 1 for a negative verdict.
    int sortie = 0;
};

// "name: value", or the value alone when the field has no name.
std::string TexteChamp(const ChampResultat& champ);

struct ContexteCommande {
    // Expressions are read and printed in the interchange form.
    bool echange = false;
};

// Runs a command on its arguments. An argument the engine cannot read
// raises erreur_gene with the reader's message.
using FonctionCommande = ResultatCommande (*)(const ContexteCommande& contexte, std::span<const std::string> arguments);

// How many arguments a command takes: exactly `minimum`, or at least that
// many when `auMoins`.
struct NombreArguments {
    int minimum;
    bool auMoins = false;

    bool Admet(std::size_t nombre) const {
        return auMoins ? nombre >= static_cast<std::size_t>(minimum) : nombre == static_cast<std::size_t>(minimum);
    }
};

struct CommandeCalcul {
    std::string_view nom;
    std::string_view arguments;  // as the help shows them: "EXPR"
    NombreArguments nombreArguments;
    std::string_view aide;
    FonctionCommande executer;
};

std::span<const CommandeCalcul> TableCommandes();
// The command of that name, or null.
const CommandeCalcul* TrouverCommande(std::string_view nom);

// Shared by the commands: an expression read from an argument, and printed
// in the linear form of the context.
Alo* LireArgumentExpression(const ContexteCommande& contexte, const std::string& texte);
std::string TexteExpression(const ContexteCommande& contexte, Alo* e);
// A problem type named by its symbol (TpbResoudre) or its verb (resoudre);
// null for any other name (CommandesType.cpp).
Alo* TypeProbleme(const std::string& nom);

// The commands, by domain.
// Numeric evaluation (CommandesEvaluation.cpp).
ResultatCommande CommandeValeur(const ContexteCommande& contexte, std::span<const std::string> arguments);
// Polynomials and normal forms (CommandesFormesNormales.cpp).
ResultatCommande CommandeNormale(const ContexteCommande& contexte, std::span<const std::string> arguments);
// Editing without a window (CommandesFrappe.cpp).
ResultatCommande CommandeTaper(const ContexteCommande& contexte, std::span<const std::string> arguments);
// The status of a new node (CommandesStatut.cpp).
ResultatCommande CommandeStatut(const ContexteCommande& contexte, std::span<const std::string> arguments);
// Solving (CommandesResolution.cpp).
ResultatCommande CommandeResoudre(const ContexteCommande& contexte, std::span<const std::string> arguments);
// Equivalence of answers and steps (CommandesEquivalence.cpp).
ResultatCommande CommandeEquiv(const ContexteCommande& contexte, std::span<const std::string> arguments);
ResultatCommande CommandeEtape(const ContexteCommande& contexte, std::span<const std::string> arguments);
// Whether the engine can judge a problem (CommandesType.cpp).
ResultatCommande CommandeType(const ContexteCommande& contexte, std::span<const std::string> arguments);

}  // namespace quorvin
