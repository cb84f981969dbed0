/*
 * Runs a batch of command lines and writes one result line for each input line, then a timing
 * summary on the error stream. ExecuterLot splits the input into lines, converts each from UTF-8
 * to Windows-1252 and hands it to ExecuterLigne. That function splits the line on tabs, finds the
 * command, checks its argument count and joins the answered fields with tabs. Results go out
 * converted back to UTF-8. Each line's processor time is kept under its command name for
 * per-command medians, and the nodes made by the lines are freed every kLignesEntrePurges lines
 * and once at the end.
 */
#include "outils/quorvin-calcul/LotCalcul.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <map>
#include <ostream>
#include <vector>

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/Memoire.h"

namespace quorvin {

namespace {

using Horloge = std::chrono::steady_clock;

// The processor time of the process, in microseconds: the lines are timed
// with it, so that a busy machine does not count other programs' time.
double ProcesseurMicrosecondes() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds and nanoseconds are added up in microseconds: 1 s and 500000 ns give 1000500.
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// What the lines make is reclaimed after this many lines, so that a long
// batch runs in bounded memory; the lines between share their nodes, as the
// items of a list verified at once do.
constexpr std::size_t kLignesEntrePurges = 1024;

// Empty pieces are kept, so "a\t\tb" gives "a", "", "b"; an empty text still gives one empty
// piece, so the first piece always exists.
std::vector<std::string> Decouper(const std::string& texte, char separateur) {
    std::vector<std::string> morceaux;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = texte.find(separateur, debut)) != std::string::npos; debut = fin + 1)
        morceaux.push_back(texte.substr(debut, fin - debut));
    morceaux.push_back(texte.substr(debut));
    return morceaux;
}

std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> lignes = Decouper(texte, '\n');
    // A final newline does not make an extra empty line, and a carriage return before each newline
    // is dropped: "a\r\nb\n" gives "a", "b".
    if (!lignes.empty() && lignes.back().empty()) lignes.pop_back();
    for (std::string& l : lignes)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    return lignes;
}

std::string Decimales(double v) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.1f", v);
    return tampon;
}

// Takes the list by value so that sorting leaves the caller's untouched; each list it gets holds
// at least one duration.
double Mediane(std::vector<double> durees) {
    std::sort(durees.begin(), durees.end());
    const std::size_t n = durees.size();
    // An even count averages the two middle values: {3, 1, 4, 2} gives (2 + 3) / 2 = 2.5.
    return n % 2 == 1 ? durees[n / 2] : (durees[n / 2 - 1] + durees[n / 2]) / 2;
}

}  // namespace

std::string ExecuterLigne(const ContexteCommande& contexte, const std::string& ligne) {
    const std::vector<std::string> morceaux = Decouper(ligne, '\t');
    const CommandeCalcul* commande = TrouverCommande(morceaux[0]);
    // Errors are returned as the line's text rather than raised, so the batch goes on with the
    // next line.
    if (commande == nullptr) return "erreur: commande inconnue : " + morceaux[0];
    const std::span<const std::string> arguments(morceaux.data() + 1, morceaux.size() - 1);
    // A wrong count is refused before the command runs, with the expected count and the arguments
    // as the help shows them.
    if (!commande->nombreArguments.Admet(arguments.size()))
        return "erreur: " + std::string(commande->nom) + " attend " +
               (commande->nombreArguments.auMoins ? "au moins " : "") +
               std::to_string(commande->nombreArguments.minimum) + " argument(s) : " + std::string(commande->arguments);
    try {
        std::string resultat;
        for (const ChampResultat& champ : commande->executer(contexte, arguments)) {
            if (!resultat.empty()) resultat += '\t';
            resultat += TexteChamp(champ);
        }
        return resultat;
    } catch (const erreur_gene& e) {
        return "erreur: " + e.Message();
    }
}

void ExecuterLot(const ContexteCommande& contexte, const std::string& entree, std::ostream& sortie,
                 std::ostream& erreurs) {
    const auto debut = Horloge::now();
    const double processeur = ProcesseurMicrosecondes();
    std::map<std::string, std::vector<double>> durees;
    const std::vector<std::string> lignes = Lignes(entree);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (i > 0 && i % kLignesEntrePurges == 0) LibererTout(kZrefDurable);
        const std::string& ligneUtf8 = lignes[i];
        // An empty input line gives an empty output line without being timed, keeping output lines
        // aligned with input lines.
        if (ligneUtf8.empty()) {
            sortie << '\n';
            continue;
        }
        const std::string ligne = Utf8VersCp1252(ligneUtf8);
        const double avant = ProcesseurMicrosecondes();
        const std::string resultat = ExecuterLigne(contexte, ligne);
        // Timed under the text before the first tab, so lines with an unknown command or a wrong
        // argument count are timed under their name too.
        durees[ligne.substr(0, ligne.find('\t'))].push_back(ProcesseurMicrosecondes() - avant);
        sortie << Cp1252VersUtf8(resultat) << '\n';
    }
    // Frees what the lines since the last purge made.
    LibererTout(kZrefDurable);
    sortie.flush();
    // Wall-clock time from the steady clock, set beside the processor time, both in milliseconds.
    const std::chrono::duration<double, std::milli> total = Horloge::now() - debut;
    const double totalProcesseur = (ProcesseurMicrosecondes() - processeur) / 1000;
    // The count includes empty lines.
    std::string bilan = std::to_string(lignes.size()) + " lignes en " + Decimales(total.count()) + " ms (processeur " +
                        Decimales(totalProcesseur) +
                        std::string(" ms) ; médiane du temps processeur par commande :"_cp);
    bool premiere = true;
    // The map lists commands in byte order of their names, each with its median in microseconds.
    for (const auto& [nom, liste] : durees) {
        bilan += (premiere ? " " : ", ") + nom + " " + Decimales(Mediane(liste)) + std::string(" µs"_cp);
        premiere = false;
    }
    erreurs << Cp1252VersUtf8(bilan) << '\n';
}

}  // namespace quorvin
