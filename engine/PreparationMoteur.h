// The engine's set-up: one list of steps in their order, run by the program
// (with its window steps between them: see its start-up sequence), by the
// window-free commands and tools, by the tests, the fuzz targets and the
// benchmarks.
//
//   noyau        the object core: the empty string, the symbol table, the
//                shared numbers, the predefined symbols
//   expressions  the expression layer: its symbols, the value types, the
//                atoms, the built-in operators, its services to the core
//   algebre      the algebra's services to the expression layer
//   regles       the rule system: its symbols, instruction table, builtin
//                functions, level scales and kernel objects; its services
//                to the algebra (methods answer the failure value until the
//                interpreter exists)
//   operateurs   the operator definitions file "operateurs.zud" of the
//                installation's algebra directory
//   connaissances  the installation's knowledge project "calculs_user.psi"
//                of the same directory (it needs the operators: its formulas
//                are read, its operator objects defined)
//   comptage     values made from then on are counted and reclaimed by the
//                purge; everything made before is permanent
//
// The set-up ends by checking that no service of any table (core/Services.h)
// is missing; the program's own services (core/ServicesProgramme.h) are the
// caller's to install before.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quorvin {

enum class EtapeMoteur : uint8_t { noyau, expressions, algebre, regles, operateurs, connaissances, comptage };

// The steps, in their order.
std::span<const EtapeMoteur> EtapesMoteur();
std::string_view NomEtape(EtapeMoteur etape);

// Runs one step. A step that cannot be carried out raises erreur_gene with
// the message to show: the text of "erreur_operateur" when a built-in
// operator cannot be built, the reader's message for the operator file. A
// problem in the knowledge project stops the process with its message
// (rules/ContexteChargement.h): a broken installation.
void ExecuterEtape(EtapeMoteur etape, std::string_view repertoireAlgebre);

// Raises erreur_gene "services manquants : " and the name of every service
// that no layer installed.
void VerifierServicesMoteur();

// Every step, in order, then the check of the services.
void PreparerMoteur(std::string_view repertoireAlgebre);

// The program's services of a run without windows nor language file: the
// standard error as interlocutor, the keys as texts, the immediate stop, no
// trace output.
void InstallerServicesSansFenetre();

// For the tools, the fuzz targets and the benchmarks: once per process, the
// services of a run without windows, then the whole set-up.
void PreparerMoteurSansFenetre(std::string_view repertoireAlgebre);

}  // namespace quorvin
