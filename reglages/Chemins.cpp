/*
 * Small string operations on paths, taking both "/" and "\" as separators and building results
 * with kSeparateur. A relative path is resolved against "~" (HOME) or the program's directory.
 * Beyond reading HOME, nothing here touches the file system.
 */
#include "reglages/Chemins.h"

#include <cstdlib>

namespace quorvin {

namespace {

// The length limit of NomDeFichier.
constexpr std::size_t kLongueurNom = 1000;

std::size_t DernierSeparateur(std::string_view chemin) { return chemin.find_last_of("/\\"); }

bool EstAbsolu(std::string_view chemin) {
    // Any second character ':' counts as a drive, so "C:x" is absolute.
    return (!chemin.empty() && EstSeparateur(chemin[0])) || (chemin.size() >= 2 && chemin[1] == ':');
}

// The position just after the first "../" (or "..\") from `debut`; npos when none.
std::size_t ApresRemontee(std::string_view chemin, std::size_t debut) {
    // For "/a/../b", ".." is found at 3 and chemin[5] is '/', which gives 6.
    for (std::size_t i = chemin.find("..", debut); i != std::string_view::npos; i = chemin.find("..", i + 1))
        if (i + 2 < chemin.size() && EstSeparateur(chemin[i + 2])) return i + 3;
    return std::string_view::npos;
}

}  // namespace

bool EstSeparateur(char c) { return c == '/' || c == '\\'; }

std::string AvecSeparateurs(std::string_view chemin) {
    std::string r(chemin);
    for (char& c : r)
        if (EstSeparateur(c)) c = kSeparateur;
    return r;
}

std::string Chemin(std::string_view repertoire, std::string_view nom) {
    std::string r(repertoire);
    r += kSeparateur;
    r += nom;
    return r;
}

std::string RepertoireMaison() {
    const char* maison = std::getenv("HOME");
    // Without HOME, or with an empty HOME, the home directory is the root "/".
    if (maison == nullptr || *maison == '\0') return std::string(1, kSeparateur);
    std::string r = AvecSeparateurs(maison);
    while (r.size() > 1 && r.back() == kSeparateur) r.pop_back();
    return r;
}

std::string CheminAbsolu(std::string_view chemin) {
    if (chemin == "~") return RepertoireMaison();
    // "~/doc" gives the home directory + "/doc"; "~user" is not expanded.
    if (chemin.size() >= 2 && chemin[0] == '~' && EstSeparateur(chemin[1]))
        return RepertoireMaison() + AvecSeparateurs(chemin.substr(1));
    if (EstAbsolu(chemin)) return AvecSeparateurs(chemin);
    // A relative "ex\a" becomes RepApplication + "/ex/a".
    return Chemin(RepApplication, AvecSeparateurs(chemin));
}

std::string ResoudreRemontees(std::string_view base, std::string_view chemin) {
    // Only paths whose first characters match are resolved, for instance both starting with "/".
    if (base.empty() || chemin.empty() || base[0] != chemin[0]) return std::string(chemin);
    std::size_t suite = ApresRemontee(chemin, 0);
    if (suite == std::string_view::npos) return std::string(chemin);
    std::string repertoire(base);
    // Each "../" found drops one directory from `base`. With base "/opt/q" and chemin
    // "/opt/q/../ex": suite is 10, the directory becomes "/opt", the chemin becomes "ex", and the
    // result is "/opt/ex".
    for (; suite != std::string_view::npos; suite = ApresRemontee(chemin, 0)) {
        repertoire = RepertoireDe(repertoire);
        chemin.remove_prefix(suite);
    }
    return Chemin(repertoire, AvecSeparateurs(chemin));
}

std::string RepertoireDe(std::string_view chemin) {
    const std::size_t separateur = DernierSeparateur(chemin);
    // "a/b" gives "a", and "/a" gives "", since the only separator is at 0.
    return separateur == std::string_view::npos ? std::string() : std::string(chemin.substr(0, separateur));
}

std::string SansRepertoires(std::string_view chemin) {
    const std::size_t separateur = DernierSeparateur(chemin);
    return std::string(separateur == std::string_view::npos ? chemin : chemin.substr(separateur + 1));
}

std::string NomDeFichier(std::string_view chemin) { return SansRepertoires(chemin).substr(0, kLongueurNom); }

std::string CheminCourt(std::string_view chemin) {
    const std::size_t dernier = DernierSeparateur(chemin);
    // A path with no separator, or with only one at its start, is returned whole.
    if (dernier == std::string_view::npos || dernier == 0) return std::string(chemin);
    const std::size_t avantDernier = chemin.find_last_of("/\\", dernier - 1);
    if (avantDernier == std::string_view::npos) return std::string(chemin);
    // "/x/y/z.lst" has its last two separators at 4 and 2, which gives ".../y/z.lst".
    return "..." + std::string(chemin.substr(avantDernier));
}

}  // namespace quorvin
