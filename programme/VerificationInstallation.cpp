/*
 * Runs start-up steps 3 to 12 without windows while a console responder takes the messages. It
 * then writes a report of aligned lines about what was loaded, and compares the operator table
 * with the expected operator names. A failing step goes through the program's fatal stop, so the
 * report is written only once PreparerProgramme has returned. The previous responder is restored
 * before returning.
 */
#include "programme/VerificationInstallation.h"

#include <QFont>
#include <algorithm>
#include <string>

#include "app/ArretFatal.h"
#include "app/Codec.h"
#include "app/Dialogues.h"
#include "app/Fichiers.h"
#include "app/Police.h"
#include "reglages/Reglages.h"
#include "app/RepondeurConsole.h"
#include "reglages/Textes.h"
#include "app/TitreSansTitre.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "expressions/Operateurs.h"
#include "programme/SequenceDemarrage.h"
#include "rules/EtatBase.h"

namespace quorvin {

namespace {

void Ligne(std::FILE* rapport, const char* etiquette, std::string_view valeur) {
    // The label is left-aligned in 18 columns, then the value after TexteTerminal. LigneChemin, by
    // contrast, prints its value unchanged.
    std::fprintf(rapport, "%-18s %s\n", etiquette, TexteTerminal(valeur).c_str());
}

// The texts joined by ", ".
std::string Enumeration(const std::vector<std::string>& textes) {
    std::string r;
    // No separator goes before the first text: {"a", "b", "c"} gives "a, b, c", and an empty
    // vector gives "".
    for (const std::string& t : textes) r += (r.empty() ? "" : ", ") + t;
    return r;
}

std::vector<std::string> TypesDeProblemes() {
    std::vector<std::string> types;
    // Follows the instances list of TypeProbleme until Reste gives something that is not a list.
    for (Alo* l = get_prop(sym::TypeProbleme, sym::instances); EstListe(l); l = Reste(l))
        types.push_back(Texte(Premier(l)));
    return types;
}

// A file name goes to the terminal in its own encoding.
void LigneChemin(std::FILE* rapport, const char* etiquette, const std::string& chemin) {
    // The path's bytes are printed as they are, with no conversion.
    std::fprintf(rapport, "%-18s %s\n", etiquette, chemin.c_str());
}

std::string Police(const QFont& police) {
    // The family, then the point size: a 12-point font gives "<family>, 12".
    return DepuisQString(police.family()) + ", " + std::to_string(police.pointSize());
}

// The operators formulas are written with: the operator file must define
// every one, or no formula of a list reads.
constexpr std::string_view kOperateursAttendus[] = {
    "plus",      "moins",           "multiplier", "multiplierImplicite", "diviser", "deuxpoints",
    "racine",    "puissance",       "egal",       "different",           "inferieur", "inferieurOuEgal",
    "superieur", "superieurOuEgal", "non",        "et",                  "ou",        "curseur",
    "selection"};

// The expected operators the operator file left undefined, one a line.
std::string OperateursManquants() {
    // Each expected name is looked up in the operator table by its symbol.
    const std::vector<symbole*>& definis = TableOperateurs();
    std::string manquants;
    // The missing names are joined by ", " in the order of kOperateursAttendus. The result is
    // empty when all are defined.
    for (std::string_view nom : kOperateursAttendus) {
        if (std::find(definis.begin(), definis.end(), Symbole(nom)) != definis.end()) continue;
        if (!manquants.empty()) manquants += ", ";
        manquants += nom;
    }
    return manquants;
}

}  // namespace

int VerifierInstallation(const Emplacements& emplacements, std::FILE* rapport) {
    // Installed before the steps, so their messages go to standard error instead of dialog boxes.
    RepondeurConsole console;
    Repondeur* precedent = InstallerRepondeur(&console);
    // Null windows: steps 9 and 11 create none.
    PreparerProgramme(emplacements, nullptr);

    const PolicesPartagees& polices = Polices();
    std::fprintf(rapport, "%s: installation checked\n", std::string(IdentiteProduit).c_str());
    LigneChemin(rapport, "installation:", RepApplication);
    LigneChemin(rapport, "resources:", RepRessources);
    LigneChemin(rapport, "algebra:", RepAlgebre);
    LigneChemin(rapport, "classes:", RepClasses);
    LigneChemin(rapport, "teachers:", RepProfs);
    LigneChemin(rapport, "exercises:", RepExercices);
    LigneChemin(rapport, "user files:", RepUtilisateur);
    // ModePoste is a single character, printed as a one-character string.
    Ligne(rapport, "workstation mode:", std::string(1, ModePoste));
    Ligne(rapport, "language:", CodeLangue());
    Ligne(rapport, "text keys:", std::to_string(TextesLangue().Nombre()));
    Ligne(rapport, "operators:", std::to_string(TableOperateurs().size()));
    LigneChemin(rapport, "knowledge:", Base().cheminProjet);
    Ligne(rapport, "knowledge files:", Enumeration(Base().fichiersProjet));
    Ligne(rapport, "problem types:", Enumeration(TypesDeProblemes()));
    Ligne(rapport, "interface font:", Police(polices.interface));
    Ligne(rapport, "text font:", Police(polices.texte));
    // The mathematics line shows one family, followed by the step size and the message size.
    Ligne(rapport, "mathematics font:",
          DepuisQString(polices.mathEtapes.family()) + ", " + std::to_string(polices.mathEtapes.pointSize()) + " and " +
              std::to_string(polices.mathMessages.pointSize()));
    Ligne(rapport, "new list:", TitreSansTitre());
    std::fflush(rapport);
    // Tested only after the report is flushed, so the report is written even when operators are
    // missing.
    const std::string manquants = OperateursManquants();
    if (!manquants.empty())
        Attention(TexteParametre("operateurs_manquants", Chemin(RepAlgebre, "operateurs.zud") + "\r" + manquants));
    InstallerRepondeur(precedent);
    // 0 when every expected operator is defined.
    return manquants.empty() ? 0 : kCodeArretFatal;
}

}  // namespace quorvin
