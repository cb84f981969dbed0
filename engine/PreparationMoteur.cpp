/*
 * Runs the engine's set-up as a fixed sequence of steps, then checks that the four service tables
 * have no missing entry. ExecuterEtape dispatches each step to its initialiser. PreparerMoteur
 * walks kEtapes in order. The window-free entry first installs the language-key service, then runs
 * the whole preparation once per process. The operators load runs under a Temporaire that sets
 * niveauxCreation to kNiveauxPermanents. The last step sets kNiveauxComptes, so the step order
 * decides which values are permanent.
 */
#include "engine/PreparationMoteur.h"

#include <array>
#include <string>
#include <vector>

#include "algebra/Algebre.h"
#include "algebra/ServicesRegles.h"
#include "core/Base.h"
#include "core/Noyau.h"
#include "core/ServicesExpressions.h"
#include "core/ServicesProgramme.h"
#include "core/Temporaire.h"
#include "engine/ReglesSansInterpreteur.h"
#include "expressions/Exps.h"
#include "expressions/Operateurs.h"
#include "expressions/ServicesAlgebre.h"
#include "rules/XSIM.h"

namespace quorvin {

namespace {

// The order is the set-up's order; comptage stays last, since every value made after it is counted
// rather than permanent.
constexpr std::array kEtapes = {EtapeMoteur::noyau,      EtapeMoteur::expressions,   EtapeMoteur::algebre,
                                EtapeMoteur::regles,     EtapeMoteur::operateurs,    EtapeMoteur::connaissances,
                                EtapeMoteur::comptage};

void Regles() {
    InitialiserZUD();
    InstallerReglesSansInterpreteur();
}

void Expressions() {
    // Any erreur_gene from building the built-in operators is replaced by the language text of
    // "erreur_operateur", so the caller shows that message instead of the inner one.
    try {
        InitialiserExpressions();
    } catch (const erreur_gene&) {
        throw erreur_gene(TexteLangue("erreur_operateur"));
    }
}

void Operateurs(std::string_view repertoireAlgebre) {
    // While `permanents` lives, niveauxCreation is held at kNiveauxPermanents, so the operators
    // read from the file are made permanent.
    Temporaire permanents(niveauxCreation, kNiveauxPermanents);
    std::string chemin(repertoireAlgebre);
    // For example, "/opt/alg" gives "/opt/alg/operateurs.zud".
    chemin += "/operateurs.zud";
    ChargerOperateurs(chemin);
}

template <class Table>
void AjouterManquants(const Table& table, std::string& noms) {
    for (const std::string& nom : ServicesManquants(table)) {
        // The separator goes only between names: missing "a" then "b" gives "a, b".
        if (!noms.empty()) noms += ", ";
        noms += nom;
    }
}

}  // namespace

std::span<const EtapeMoteur> EtapesMoteur() { return kEtapes; }

std::string_view NomEtape(EtapeMoteur etape) {
    switch (etape) {
        case EtapeMoteur::noyau: return "noyau";
        case EtapeMoteur::expressions: return "expressions";
        case EtapeMoteur::algebre: return "algebre";
        case EtapeMoteur::regles: return "regles";
        case EtapeMoteur::operateurs: return "operateurs";
        case EtapeMoteur::connaissances: return "connaissances";
        // comptage breaks out to the return after the switch, which also answers for any value
        // outside the enum.
        case EtapeMoteur::comptage: break;
    }
    return "comptage";
}

void ExecuterEtape(EtapeMoteur etape, std::string_view repertoireAlgebre) {
    switch (etape) {
        case EtapeMoteur::noyau: InitialiserNoyau(); break;
        case EtapeMoteur::expressions: Expressions(); break;
        case EtapeMoteur::algebre: InitialiserAlgebre(); break;
        case EtapeMoteur::regles: Regles(); break;
        case EtapeMoteur::operateurs: Operateurs(repertoireAlgebre); break;
        case EtapeMoteur::connaissances: ChargerProjetInstallation(repertoireAlgebre); break;
        case EtapeMoteur::comptage: niveauxCreation = kNiveauxComptes; break;
    }
}

void VerifierServicesMoteur() {
    std::string manquants;
    AjouterManquants(servicesProgramme, manquants);
    AjouterManquants(servicesExpressions, manquants);
    AjouterManquants(servicesAlgebre, manquants);
    AjouterManquants(servicesRegles, manquants);
    // The message lists the missing services of all four tables together, not only those of the
    // first table that lacks some.
    if (!manquants.empty()) throw erreur_gene("services manquants : " + manquants);
}

void PreparerMoteur(std::string_view repertoireAlgebre) {
    for (EtapeMoteur etape : EtapesMoteur()) ExecuterEtape(etape, repertoireAlgebre);
    VerifierServicesMoteur();
}

void InstallerServicesSansFenetre() { servicesProgramme.texteLangue = TexteCle; }

void PreparerMoteurSansFenetre(std::string_view repertoireAlgebre) {
    // A function-local static is initialised once, so later calls ignore their repertoireAlgebre;
    // if the set-up throws, the static stays uninitialised and the next call tries again.
    static const bool pret = [repertoireAlgebre] {
        InstallerServicesSansFenetre();
        PreparerMoteur(repertoireAlgebre);
        return true;
    }();
    (void)pret;
}

}  // namespace quorvin
