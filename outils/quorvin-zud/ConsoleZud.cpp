/*
 * Implements the window-free console. It reads the options, installs a terminal window that
 * receives the engine's reasoning lines and prepares the engine without its knowledge step. It
 * then loads the chosen project, lists the classes and saves the hierarchies. Texts stay in
 * Windows-1252 inside and become UTF-8 only when FenetreTerminal::Imprimer prints them. A failed
 * set-up or load ends the run with status 1; a failed listing or save marks the run as failed but
 * lets the others go on.
 */
#include "outils/quorvin-zud/ConsoleZud.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EcritureNotation.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "engine/PreparationMoteur.h"
#include "rules/FenetreZUD.h"
#include "rules/XSIM.h"

namespace quorvin {

namespace {

// Exit statuses given in kUsage: 1 for a problem during the run, 2 for a wrong command line.
constexpr int kCodeProbleme = 1;
constexpr int kCodeLigneDeCommande = 2;

constexpr std::string_view kUsage =
    "Usage: quorvin-zud [--root DIR] PROJECT.psi [--classe CLASS]... [--enregistrer OBJECT FILE]...\n"
    "Loads a knowledge project as the editor's reasoning window does and prints its messages.\n\n"
    "  --root DIR              the installation whose algebre/operateurs.zud defines the\n"
    "                          operators (by default, the directory of this program)\n"
    "  --classe CLASS          list the instances of CLASS with their properties\n"
    "  --enregistrer OBJ FILE  save the hierarchy of OBJ in FILE\n"
    "  --help                  show this help\n\n"
    "Exit status: 0 when the project loaded without problem and every listing and save\n"
    "was done, 1 otherwise, 2 for a wrong command line.\n";

// What LireOptions gathers; a non-empty erreur means the command line is refused, but aide, once
// set, wins over it in ExecuterConsoleZud.
struct Options {
    std::string racine;
    std::string projet;
    std::vector<std::string> classes;
    std::vector<std::pair<std::string, std::string>> enregistrements;
    bool aide = false;
    std::string erreur;
};

// Arguments are in the terminal's encoding (UTF-8); the program's texts in
// Windows-1252.
Options LireOptions(int argc, char** argv) {
    Options o;
    // Takes the argument after argv[i] and moves i past it; at the end of the line it records the
    // error and answers an empty string.
    const auto valeur = [&](int& i) -> std::string {
        if (i + 1 >= argc) {
            o.erreur = std::string(argv[i]) + " needs a value";
            return {};
        }
        return Utf8VersCp1252(argv[++i]);
    };
    // The loop stops at the first error, so the message names the first bad argument.
    for (int i = 1; i < argc && o.erreur.empty(); ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") o.aide = true;
        else if (a == "--root") o.racine = valeur(i);
        else if (a == "--classe") o.classes.push_back(valeur(i));
        else if (a == "--enregistrer") {
            std::string objet = valeur(i);
            std::string fichier = valeur(i);
            o.enregistrements.emplace_back(std::move(objet), std::move(fichier));
        } else if (a.starts_with("-")) o.erreur = "unknown option " + std::string(a);
        else if (o.projet.empty()) o.projet = Utf8VersCp1252(a);
        else o.erreur = "unexpected argument " + std::string(a);
    }
    // Checked after the loop, so --help alone, without a project, is not an error.
    if (o.erreur.empty() && !o.aide && o.projet.empty()) o.erreur = "no project given";
    return o;
}

// Reads the link the kernel gives for the running program, links followed, and turns the UTF-8
// path into Windows-1252 like the other texts.
std::string RepertoireDuProgramme() {
    std::error_code erreur;
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", erreur);
    const std::u8string u8 = programme.parent_path().u8string();
    return Utf8VersCp1252(std::string(u8.begin(), u8.end()));
}

// The reasoning window's lines on the standard output.
class FenetreTerminal final : public FenetreZUD {
public:
    // Installs itself as the reasoning window and keeps what InstallerFenetreZUD answered; the
    // destructor installs that back.
    explicit FenetreTerminal(std::FILE* sortie) : sortie_(sortie), precedente_(InstallerFenetreZUD(this)) {}
    ~FenetreTerminal() override { InstallerFenetreZUD(precedente_); }
    FenetreTerminal(const FenetreTerminal&) = delete;
    FenetreTerminal& operator=(const FenetreTerminal&) = delete;

    void Ecrire(std::string_view ligne) override { Imprimer(sortie_, std::string(ligne) + "\n"); }

    // A Windows-1252 text in UTF-8, its CR LF as LF.
    static void Imprimer(std::FILE* flux, const std::string& texte) {
        // Every CR is dropped, not only those before LF: "a\r\nb" prints as "a\nb".
        std::string lf;
        for (char c : texte)
            if (c != '\r') lf += c;
        std::fputs(Cp1252VersUtf8(lf).c_str(), flux);
    }

private:
    std::FILE* sortie_;
    FenetreZUD* precedente_;
};

// The engine's set-up of a run without windows, every step but the
// installation's knowledge project: the project given replaces it, and an
// author checking a broken installation project needs its messages, not the
// fatal stop of a broken installation.
bool PreparerMoteurConsole(const std::string& repertoireAlgebre, std::FILE* erreurs) {
    InstallerServicesSansFenetre();
    try {
        for (EtapeMoteur etape : EtapesMoteur())
            if (etape != EtapeMoteur::connaissances) ExecuterEtape(etape, repertoireAlgebre);
        VerifierServicesMoteur();
    } catch (const erreur_gene& e) {
        FenetreTerminal::Imprimer(erreurs, "quorvin-zud: " + e.Message() + "\n");
        return false;
    }
    return true;
}

bool ListerClasse(std::string_view nom, std::FILE* sortie, std::FILE* erreurs) {
    symbole* classe = Symbole(nom);
    // A symbol counts as described only when its nom property is the symbol itself.
    if (get_prop(classe, sym::nom) != classe) {
        FenetreTerminal::Imprimer(erreurs, "quorvin-zud: " + std::string(nom) + std::string(" n'est pas décrit dans la base\n"_cp));
        return false;
    }
    std::string texte;
    // Walks the instances list and skips members that are not objects; a class with no instances
    // prints nothing and still succeeds.
    for (Alo* l = get_prop(classe, sym::instances); EstListe(l); l = Reste(l))
        if (EstObjet(Premier(l))) AjouterDispositionObjet(texte, Premier(l));
    FenetreTerminal::Imprimer(sortie, texte);
    return true;
}

bool Enregistrer(const std::string& objet, const std::string& fichier, std::FILE* erreurs) {
    try {
        // A false answer means the file was not written, and an engine error is reported with its
        // own message; both cases answer false.
        if (EnregistrerHierarchie(Symbole(objet), fichier)) return true;
        FenetreTerminal::Imprimer(erreurs, "quorvin-zud: le fichier " + fichier + std::string(" n'a pas pu être écrit\n"_cp));
    } catch (const erreur_gene& e) {
        FenetreTerminal::Imprimer(erreurs, "quorvin-zud: " + e.Message() + "\n");
    }
    return false;
}

}  // namespace

int ExecuterConsoleZud(int argc, char** argv, std::FILE* sortie, std::FILE* erreurs) {
    const Options options = LireOptions(argc, argv);
    if (options.aide) {
        std::fputs(std::string(kUsage).c_str(), sortie);
        return 0;
    }
    if (!options.erreur.empty()) {
        std::fprintf(erreurs, "quorvin-zud: %s\nTry 'quorvin-zud --help' for more information.\n",
                     options.erreur.c_str());
        return kCodeLigneDeCommande;
    }
    // Created before the set-up and the load so that every reasoning line goes to sortie; it is
    // removed when the function returns.
    FenetreTerminal fenetre(sortie);
    if (!PreparerMoteurConsole((options.racine.empty() ? RepertoireDuProgramme() : options.racine) + "/algebre", erreurs))
        return kCodeProbleme;
    // A load that counted a problem stops here, before any listing or save.
    bool reussi = ChargerProjet(options.projet).Reussi();
    if (!reussi) return kCodeProbleme;
    // The call comes before && so each listing and save still runs after an earlier failure, while
    // reussi keeps any false.
    for (const std::string& classe : options.classes) reussi = ListerClasse(classe, sortie, erreurs) && reussi;
    for (const auto& [objet, fichier] : options.enregistrements) reussi = Enregistrer(objet, fichier, erreurs) && reussi;
    return reussi ? 0 : kCodeProbleme;
}

}  // namespace quorvin
