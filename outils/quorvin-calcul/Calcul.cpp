/*
 * Runs the algebra engine from the command line. LancerCalcul reads the options with LireOptions,
 * then either prints the help or prepares the engine from an installation directory and language.
 * After that it runs one command through ExecuterCommande, or a whole batch through ExecuterLot.
 * Text crosses the boundary in UTF-8 and is converted to and from Cp1252 around each command. The
 * exit status follows the three constants below, or the command's own status.
 */
#include "outils/quorvin-calcul/Calcul.h"

#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "outils/quorvin-calcul/CommandesCalcul.h"
#include "outils/quorvin-calcul/InstallationCalcul.h"
#include "outils/quorvin-calcul/LotCalcul.h"

namespace quorvin {

namespace {

// A batch run always ends with kReussite, whatever its lines gave; a single command may return its
// own status instead.
constexpr int kReussite = 0;
constexpr int kInstallationInutilisable = 1;
constexpr int kEntreeIllisible = 2;

struct OptionsCalcul {
    std::string racine;
    std::string langue;
    bool echange = false;
    bool aide = false;
    bool lot = false;
    std::string fichierLot;
    // Once the first non-option word is seen, every later argument goes here, even one starting
    // with "--".
    std::vector<std::string> commande;  // its name, then its arguments
};

std::string Aide() {
    std::string texte =
        "Usage: quorvin-calcul [--root DIR] [--langue CODE] [--echange] COMMAND ARGUMENT...\n"
        "       quorvin-calcul [--root DIR] [--langue CODE] [--echange] --lot FILE|-\n"
        "\n"
        "Runs the algebra engine of Quorvin Editor without a window. Expressions are\n"
        "written in the typed linear form (rac, *, ^, \",\" for decimals), or in the\n"
        "interchange form with --echange.\n"
        "\n"
        "Options:\n"
        "  --root DIR   use the installation in DIR instead of the tool's own directory\n"
        "  --langue CODE\n"
        "               messages in the language CODE (fr, en: Ressources/Textes-CODE.txt)\n"
        "               instead of the installation's own\n"
        "  --echange    read and print expressions in the interchange form\n"
        "  --lot FILE   run one command per line of FILE (- for the standard input),\n"
        "               its name and arguments separated by tabs; print one result\n"
        "               line per input line, its fields separated by tabs, then a\n"
        "               summary on the standard error\n"
        "  --help       display this help and exit\n"
        "\n"
        "Commands:\n";
    for (const CommandeCalcul& c : TableCommandes())
        texte += "  " + std::string(c.nom) + " " + std::string(c.arguments) + "\n      " + std::string(c.aide) + "\n";
    texte +=
        "\n"
        "Exit status: 0 on success, 1 when the installation cannot be used or for a\n"
        "negative verdict (equiv: non), 2 for a wrong command line or an expression\n"
        "the reader refuses.\n";
    return texte;
}

// Reads the options; answers an error message (UTF-8) or an empty text.
std::string LireOptions(int argc, char** argv, OptionsCalcul& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option needing a value that comes last has no value to take, so it falls through to
        // the "--" branch and is refused as a missing value.
        const bool suivant = i + 1 < argc;
        if (!options.commande.empty()) {
            options.commande.push_back(argument);
        } else if (argument == "--help" || argument == "-h") {
            options.aide = true;
        } else if (argument == "--echange") {
            options.echange = true;
        } else if (argument == "--root" && suivant) {
            options.racine = argv[++i];
        } else if (argument == "--langue" && suivant) {
            options.langue = argv[++i];
        } else if (argument == "--lot" && suivant) {
            options.lot = true;
            options.fichierLot = argv[++i];
        } else if (argument.starts_with("--")) {
            return "unknown option or missing value: " + argument;
        } else {
            options.commande.push_back(argument);
        }
    }
    // Help skips every later check, so "--help" with an unknown command still shows the help.
    if (options.aide) return {};
    // An empty code passes; any byte that is not a letter, such as '/' or '.', is refused.
    for (char c : options.langue)
        if (!std::isalpha(static_cast<unsigned char>(c))) return "a language code is made of letters: " + options.langue;
    if (options.lot && !options.commande.empty()) return "--lot takes no command";
    if (!options.lot && options.commande.empty()) return "no command given";
    if (options.lot) return {};
    const CommandeCalcul* commande = TrouverCommande(options.commande[0]);
    if (commande == nullptr) return "unknown command: " + options.commande[0];
    // Element 0 is the command's name, so the count checked is the size minus one: "NAME a b"
    // admits 2 arguments.
    if (!commande->nombreArguments.Admet(options.commande.size() - 1))
        return std::string(commande->nom) + " takes " + (commande->nombreArguments.auMoins ? "at least " : "") +
               std::to_string(commande->nombreArguments.minimum) + " argument(s): " + std::string(commande->arguments);
    return {};
}

// False when the file cannot be opened or the stream goes bad; "-" reads the whole standard input
// instead.
bool LireEntreeLot(const std::string& fichier, std::string& texte) {
    if (fichier == "-") {
        texte.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return !std::cin.bad();
    }
    std::ifstream flux(fichier, std::ios::binary);
    if (!flux) return false;
    texte.assign(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
    return !flux.bad();
}

int ExecuterCommande(const ContexteCommande& contexte, const std::vector<std::string>& ligne) {
    std::vector<std::string> arguments;
    // Skips element 0, the name; each argument becomes Cp1252, and each result field is converted
    // back to UTF-8 when printed.
    for (std::size_t i = 1; i < ligne.size(); ++i) arguments.push_back(Utf8VersCp1252(ligne[i]));
    try {
        // Not checked for null here: LireOptions has already refused an unknown name before this
        // is reached.
        const ResultatCommande resultat = TrouverCommande(ligne[0])->executer(contexte, arguments);
        for (const ChampResultat& champ : resultat) std::cout << Cp1252VersUtf8(TexteChamp(champ)) << '\n';
        // The command's own status, for instance 1 for a negative verdict.
        return resultat.sortie;
    } catch (const erreur_gene& e) {
        std::cerr << Cp1252VersUtf8(e.Message()) << '\n';
        // Only erreur_gene is caught: its message goes to the standard error and the status
        // becomes 2.
        return kEntreeIllisible;
    }
}

}  // namespace

int LancerCalcul(int argc, char** argv) {
    OptionsCalcul options;
    const std::string erreur = LireOptions(argc, argv, options);
    if (!erreur.empty()) {
        std::cerr << "quorvin-calcul: " << erreur << "\nTry 'quorvin-calcul --help' for more information.\n";
        return kEntreeIllisible;
    }
    if (options.aide) {
        std::cout << Aide();
        return kReussite;
    }
    // Without --root, the installation is looked for in the tool's own directory.
    const std::string racine = options.racine.empty() ? RepertoireDuProgramme() : options.racine;
    std::string raison;
    // On failure, raison holds Cp1252 text, which is converted before it is printed.
    if (!PreparerMoteurCalcul(racine, options.langue, raison)) {
        std::cerr << "quorvin-calcul: " << Cp1252VersUtf8(raison) << '\n';
        return kInstallationInutilisable;
    }
    const ContexteCommande contexte{options.echange};
    if (!options.lot) return ExecuterCommande(contexte, options.commande);
    std::string entree;
    if (!LireEntreeLot(options.fichierLot, entree)) {
        std::cerr << "quorvin-calcul: cannot read " << options.fichierLot << '\n';
        return kEntreeIllisible;
    }
    // Per-line results go to the standard output and the summary to the standard error; the return
    // value ignores them.
    ExecuterLot(contexte, entree, std::cout, std::cerr);
    return kReussite;
}

}  // namespace quorvin
