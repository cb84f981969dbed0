/*
 * Reads, replaces and appends to whole files as raw bytes. Replacing first follows the chain of
 * symbolic links and refuses a directory, a file that is not regular or one the user may not
 * write. It then writes a fresh temporary file beside the final target, syncs it, gives back the
 * old permissions and renames it over the target, removing it on any failure. Appending checks the
 * file's last byte so the new line starts on a line of its own. Failures answer false, with the
 * system's text put into an optional reason string.
 */
#include "core/FichiersOctets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

#include "core/Cp1252.h"

namespace quorvin {

namespace fs = std::filesystem;

namespace {

// Bounds the links CibleDesLiens follows, so a loop of links ends; the path reached at that point
// is used as it is.
constexpr int kLiensSuivis = 40;

// A name beside the target that no file holds yet.
fs::path CheminTemporaire(const fs::path& cible) {
    // Draws random suffixes until one names no entry, a dangling link included, since
    // symlink_status does not follow it. The later O_EXCL open still fails rather than reuse a
    // name created meanwhile.
    static std::mt19937_64 hasard{std::random_device{}()};
    std::error_code erreur;
    for (;;) {
        fs::path essai = cible;
        essai += ".ecriture-" + std::to_string(hasard());
        if (!fs::exists(fs::symlink_status(essai, erreur))) return essai;
    }
}

// The file a write through `chemin` lands in: the end of its chain of
// symbolic links, each relative target taken from its link's directory.
fs::path CibleDesLiens(fs::path chemin) {
    std::error_code erreur;
    for (int n = 0; n < kLiensSuivis && fs::is_symlink(chemin, erreur); ++n) {
        const fs::path lien = fs::read_symlink(chemin, erreur);
        // A link that cannot be read stops the walk at that link.
        if (erreur) break;
        chemin = lien.is_absolute() ? lien : chemin.parent_path() / lien;
    }
    return chemin;
}

bool Echec(std::string* raison, std::string_view texte) {
    if (raison != nullptr) *raison = texte;
    return false;
}

// Answers false with the system's text for `erreur`.
bool Echec(std::string* raison, int erreur) { return Echec(raison, std::strerror(erreur)); }

// The user may write the file. The administrator, whom permissions do not
// stop, still leaves alone a file that nobody may write.
bool Inscriptible(const fs::path& fichier, mode_t mode) {
    if (::access(fichier.c_str(), W_OK) != 0) return false;
    // With an effective user ID of 0, access succeeds regardless of the mode, so at least one
    // write bit must also be set.
    return ::geteuid() != 0 || (mode & 0222) != 0;
}

// Writes every byte to the descriptor; false with errno set otherwise.
bool EcrireTout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t ecrits = ::write(fd, octets.data(), octets.size());
        if (ecrits < 0) {
            // An interrupted call is retried, and a short write loops on the bytes left.
            if (errno == EINTR) continue;
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(ecrits));
    }
    return true;
}

bool Ecrire(std::ofstream& flux, std::string_view octets) {
    flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return flux.good();
}

}  // namespace

fs::path CheminFichier(std::string_view nom) { return fs::path(std::string(nom)); }

std::string TexteDeChemin(std::string_view chemin) { return Utf8VersCp1252(chemin); }

std::string CheminDeTexte(std::string_view texte) { return Cp1252VersUtf8(texte); }

LectureOctets LireOctetsFichier(std::string_view nom, std::string& contenu) {
    const fs::path chemin = CheminFichier(nom);
    std::error_code erreur;
    // fs::status follows links; a status error counts as absent.
    const fs::file_status etat = fs::status(chemin, erreur);
    if (!fs::exists(etat)) return LectureOctets::absent;
    if (!fs::is_regular_file(etat)) return LectureOctets::illisible;
    std::ifstream flux(chemin, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so tellg gives the size. An empty file reads as lue with an
    // empty contenu, and a short read is illisible.
    const std::streamoff taille = flux ? static_cast<std::streamoff>(flux.tellg()) : -1;
    if (taille < 0) return LectureOctets::illisible;
    contenu.resize(static_cast<std::size_t>(taille));
    flux.seekg(0);
    flux.read(contenu.data(), taille);
    return flux.gcount() == taille ? LectureOctets::lue : LectureOctets::illisible;
}

bool RemplacerFichier(std::string_view nom, std::string_view octets, std::string* raison) {
    const fs::path cible = CibleDesLiens(CheminFichier(nom));
    struct stat etat {};
    const bool existe = ::stat(cible.c_str(), &etat) == 0;
    if (existe && S_ISDIR(etat.st_mode)) return Echec(raison, EISDIR);
    if (existe && !S_ISREG(etat.st_mode)) return Echec(raison, "ce n'est pas un fichier ordinaire");
    if (existe && !Inscriptible(cible, etat.st_mode)) return Echec(raison, EACCES);

    const fs::path temporaire = CheminTemporaire(cible);
    // A new file gets 0666 less the umask; a replaced file's mode, special bits included, is set
    // again with fchmod after the write.
    const mode_t mode = existe ? (etat.st_mode & 07777) : 0666;
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return Echec(raison, errno);
    // The creation mode passed through the umask: the replaced file's
    // permissions are given back whole.
    bool ecrit = EcrireTout(fd, octets) && (!existe || ::fchmod(fd, mode) == 0) && ::fsync(fd) == 0;
    int erreur = ecrit ? 0 : errno;
    // A close failure counts only when writing had succeeded, so the errno of the first failure is
    // kept.
    if (::close(fd) != 0 && ecrit) {
        ecrit = false;
        erreur = errno;
    }
    // The temporary sits in the target's directory, so rename replaces the target in one step and
    // readers see either the old bytes or the new ones.
    if (ecrit && ::rename(temporaire.c_str(), cible.c_str()) != 0) {
        ecrit = false;
        erreur = errno;
    }
    if (!ecrit) {
        ::unlink(temporaire.c_str());
        return Echec(raison, erreur);
    }
    return true;
}

bool AjouterLigneAuFichier(std::string_view nom, std::string_view ligne) {
    const fs::path chemin = CheminFichier(nom);
    std::error_code erreur;
    if (!fs::is_regular_file(chemin, erreur)) return false;
    // Only the last byte is read: an empty file, or one ending in '\n', takes the line directly,
    // while a file holding "a" becomes "a\r\nligne\r\n".
    bool finDeLigne = true;
    {
        std::ifstream fin(chemin, std::ios::binary | std::ios::ate);
        if (!fin) return false;
        if (fin.tellg() > 0) {
            fin.seekg(-1, std::ios::end);
            finDeLigne = fin.get() == '\n';
        }
    }
    std::ofstream flux(chemin, std::ios::binary | std::ios::app);
    const bool ecrit = flux.is_open() && (finDeLigne || Ecrire(flux, kFinDeLigne)) && Ecrire(flux, ligne) &&
                       Ecrire(flux, kFinDeLigne);
    // Closing flushes the stream, so a write error that only shows there still makes the answer
    // false.
    flux.close();
    return ecrit && !flux.fail();
}

}  // namespace quorvin
