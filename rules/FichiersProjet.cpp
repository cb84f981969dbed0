/*
 * Resolves project file names against the project's directory and builds the file list of a set.
 * NomRelatif normalises a written name. CheminDuFichier joins it to the directory and falls back
 * on the one entry matching it ignoring case. DansLeRepertoire checks the path after links are
 * followed. FichiersDeLEnsemble adds, for each pattern, the derived names whose files exist. Names
 * are Windows-1252 text, and directory entries are converted from UTF-8 before they are compared.
 */
#include "rules/FichiersProjet.h"

#include <algorithm>
#include <filesystem>

#include "core/Cp1252.h"
#include "core/FichiersOctets.h"
#include "core/atomes.h"
#include "rules/ContexteChargement.h"

namespace quorvin {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".zud";

bool EstSeparateur(char c) { return c == '/' || c == '\\'; }

// The position of ".zud" in the text, whatever its case.
std::size_t PositionExtension(std::string_view texte) { return EnMinuscules(texte).find(kExtension); }

std::string Joindre(std::string_view repertoire, std::string_view nom) {
    std::string chemin(repertoire);
    // A separator is added only between a non-empty directory and the name; an empty directory
    // gives the name alone.
    if (!chemin.empty() && !EstSeparateur(chemin.back())) chemin += '/';
    return chemin.append(nom);
}

// The entry of the directory whose name equals `nom` ignoring case, when
// there is exactly one.
std::optional<std::string> SeulHomonyme(const fs::path& repertoire, std::string_view nom) {
    std::error_code erreur;
    const std::string cle = EnMinuscules(nom);
    std::optional<std::string> trouve;
    // A directory that cannot be listed ends the scan quietly, with whatever was found so far.
    for (fs::directory_iterator i(repertoire, erreur), fin; !erreur && i != fin; i.increment(erreur)) {
        const std::u8string u8 = i->path().filename().u8string();
        const std::string nomEntree = Utf8VersCp1252(std::string(u8.begin(), u8.end()));
        if (EnMinuscules(nomEntree) != cle) continue;
        // A second match makes the name ambiguous, and then nothing is found.
        if (trouve) return std::nullopt;
        trouve = nomEntree;
    }
    return trouve;
}

}  // namespace

std::optional<std::string> NomRelatif(std::string_view nom) {
    // A leading "/" or "\" marks an absolute name, and "X:" a drive letter; both are refused.
    if (nom.empty() || EstSeparateur(nom.front())) return std::nullopt;
    if (nom.size() >= 2 && nom[1] == ':') return std::nullopt;
    std::string relatif;
    std::size_t debut = 0;
    // Testing `<=` makes a trailing separator produce an empty last part, so "a/" and "a//b" are
    // refused.
    while (debut <= nom.size()) {
        std::size_t fin = debut;
        while (fin < nom.size() && !EstSeparateur(nom[fin])) ++fin;
        const std::string_view partie = nom.substr(debut, fin - debut);
        if (partie.empty() || partie == "..") return std::nullopt;
        // "." parts are dropped: "./a/./b" gives "a/b". A name made only of "." parts ends empty
        // and is refused.
        if (partie != ".") {
            if (!relatif.empty()) relatif += '/';
            relatif.append(partie);
        }
        debut = fin + 1;
    }
    if (relatif.empty()) return std::nullopt;
    return relatif;
}

bool DansLeRepertoire(std::string_view repertoire, std::string_view chemin) {
    std::error_code erreur;
    // weakly_canonical follows the links of the part of the path that exists. A failure on either
    // path counts as outside.
    const fs::path base = fs::weakly_canonical(CheminFichier(repertoire), erreur);
    if (erreur) return false;
    const fs::path cible = fs::weakly_canonical(CheminFichier(chemin), erreur);
    if (erreur) return false;
    const fs::path relatif = cible.lexically_relative(base);
    // The path is outside when it has no relative form (another root), when it climbs out with
    // "..", or when it is the directory itself.
    return !relatif.empty() && *relatif.begin() != ".." && relatif != ".";
}

std::string CheminDuFichier(std::string_view repertoire, std::string_view nom) {
    const std::string chemin = Joindre(repertoire, nom);
    // The exact name is tried first. The case-insensitive search looks only in the file's own
    // directory. With no unique match, the exact path is answered even though it does not exist.
    if (FichierExistant(chemin)) return chemin;
    const std::string dossier = RepertoireDuFichier(chemin);
    const std::optional<std::string> homonyme = SeulHomonyme(CheminFichier(dossier), NomDeFichier(chemin));
    return homonyme ? Joindre(dossier, *homonyme) : chemin;
}

bool FichierExistant(std::string_view chemin) {
    std::error_code erreur;
    return fs::is_regular_file(CheminFichier(chemin), erreur);
}

std::vector<std::string> FichiersDeLEnsemble(ContexteChargement& chargement, std::string_view repertoire,
                                             const std::vector<std::string>& fichiers,
                                             const std::vector<std::string>& motifs) {
    std::vector<std::string> ensemble = fichiers;
    for (const std::string& motif : motifs) {
        // The first character, the "*", is dropped.
        const std::string_view x = std::string_view(motif).substr(1);
        const std::size_t extension = PositionExtension(x);
        if (extension == std::string_view::npos) {
            chargement.ErreurChargement(R"(fichier avec "*" sans ".zud")", Chaine(motif));
            continue;
        }
        // Position 0 means the pattern is "*.zud" alone, which would derive each file from itself.
        if (extension == 0) {
            chargement.ErreurChargement(R"(fichier avec "*", ".zud" et rien d'autre)", Chaine(motif));
            continue;
        }
        // The pattern minus its ".zud" is the part to insert: "*_en.zud" gives "_en".
        const std::string ajout = std::string(x.substr(0, extension)) + std::string(x.substr(extension + kExtension.size()));
        for (const std::string& fichier : fichiers) {
            // `min` keeps `fin` from wrapping around. Names no longer than ".zud", or not ending
            // in it in any case, derive nothing.
            const std::size_t fin = fichier.size() - std::min(fichier.size(), kExtension.size());
            if (fichier.size() <= kExtension.size() || EnMinuscules(fichier.substr(fin)) != kExtension) continue;
            // "regles.ZUD" with "_en" gives "regles_en.zud". The extension is always written in
            // lower case.
            const std::string derive = fichier.substr(0, fin) + ajout + std::string(kExtension);
            // A derived name is added only when its file resolves to an existing one, through the
            // case fallback if needed.
            if (FichierExistant(CheminDuFichier(repertoire, derive))) ensemble.push_back(derive);
        }
    }
    return ensemble;
}

std::string_view NomDeFichier(std::string_view chemin) {
    const std::size_t separateur = chemin.find_last_of("/\\");
    return separateur == std::string_view::npos ? chemin : chemin.substr(separateur + 1);
}

std::string RepertoireDuFichier(std::string_view chemin) {
    const std::size_t separateur = chemin.find_last_of("/\\");
    // "a.zud" gives "."; "/a" gives "/", so the root keeps its separator.
    if (separateur == std::string_view::npos) return ".";
    if (separateur == 0) return "/";
    return std::string(chemin.substr(0, separateur));
}

}  // namespace quorvin
