// What one load of knowledge does with the problems it meets.
//
// A check error (a malformed project or file value, a macro, a name declared
// with another kind, a class that nothing describes, a path out of the
// project, a class that is its own ancestor) is written "### Erreur : " and
// its text. While the installation's own project loads at start-up, such an
// error means a broken installation: the message is shown and the program
// stops at once, and any other problem stops it at the end of the load with
// "Erreur dans les bases de connaissances". Any other load (a file or a
// project the user chose) writes every problem in the reasoning window,
// counts it, goes on checking, and is undone at the end when anything was
// counted (Transaction.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvin {

class Alo;
class erreur_gene;

enum class Origine : uint8_t { demarrage, utilisateur };

struct BilanChargement {
    int32_t erreurs = 0;
    // The text of every problem counted, in order.
    std::vector<std::string> messages;
    bool Reussi() const { return erreurs == 0; }
};

// "### Erreur : " and the message, whose "#" is replaced by the upper-cased
// text of the value (its first 20 characters and "..." when it is longer
// than 22); a message without "#" gets " : " and that text instead. The
// value `sansArg` adds nothing.
std::string TexteErreurChargement(std::string_view message, const Alo* valeur);

// The message of the failed load of a file set.
inline constexpr std::string_view kErreurBases = "Erreur dans les bases de connaissances";

class ContexteChargement {
public:
    explicit ContexteChargement(Origine origine) : origine_(origine) {}

    Origine Provenance() const { return origine_; }
    int32_t Erreurs() const { return bilan_.erreurs; }
    const BilanChargement& Bilan() const { return bilan_; }

    // A check error: fatal at start-up, else written and counted.
    void ErreurChargement(std::string_view message, const Alo* valeur);
    // A problem of the passes or of the compilation: written and counted.
    void Probleme(std::string message);
    // A file that could not be read: the reader's message in the window, the
    // text of "Erreur_fichier" and the path in the error box; counted.
    void ErreurLecture(std::string_view message, std::string_view chemin);
    // An error that stopped the load where nothing expected one: fatal at
    // start-up, else written and counted.
    void Interrompre(const erreur_gene& e);
    // The end of a file set: at start-up, any problem counted is fatal.
    void Conclure();

private:
    void Compter(std::string message);

    Origine origine_;
    BilanChargement bilan_;
};

}  // namespace quorvin
