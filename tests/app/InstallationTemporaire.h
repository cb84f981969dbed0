// A scratch installation in a temporary directory, removed with the object:
// the program's directory, into which tests write or copy the files of an
// installation (whole, or broken on purpose).
#pragma once

#include <QTemporaryDir>
#include <map>
#include <string>
#include <string_view>

namespace quorvin::test {

// A file of the source tree's installation data ("Ressources/Textes-fr.txt").
std::string Donnee(std::string_view relatif);

class InstallationTemporaire {
public:
    InstallationTemporaire();

    // The program's directory, and a path inside it.
    const std::string& Racine() const { return racine_; }
    std::string Chemin(std::string_view relatif) const;

    // Writes a file (its directories made first).
    void Ecrire(std::string_view relatif, std::string_view octets) const;
    // Copies a file of the installation data to the same place.
    void Copier(std::string_view relatif) const;
    void CreerRepertoire(std::string_view relatif) const;
    // "Ressources" with the texts files and the paths file, and "algebre".
    void Complete() const;
    // Copies every file of the installation data's "algebre": the operator
    // file and the knowledge project.
    void CopierAlgebre() const;
    // Copies the program's icon, every size.
    void CopierIcones() const;
    std::string Lire(std::string_view relatif) const;
    // Every directory ("/" at the end) and file under the root, relative to
    // it, with the file's bytes: what a run wrote shows as a difference.
    std::map<std::string, std::string> Instantane() const;

private:
    QTemporaryDir dossier_;
    std::string racine_;
};

}  // namespace quorvin::test
