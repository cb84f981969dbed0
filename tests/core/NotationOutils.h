// What the notation tests share: a temporary folder, files as bytes, texts
// with the quote flag, and the lines of a message.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Alos.h"
#include "core/Base.h"

namespace quorvin::test {

// A fresh folder under the system's temporary folder, removed with its
// content at the end.
class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    // The name of a file of the folder (ASCII, so the same in Windows-1252).
    std::string Fichier(std::string_view nom) const;
    // The names of the files the folder holds, sorted.
    std::vector<std::string> Contenu() const;

private:
    std::filesystem::path chemin_;
};

void EcrireOctets(const std::string& fichier, std::string_view octets);
std::string LireOctets(const std::string& fichier);

// The text of x as the writer writes it (quote flag set).
std::string TexteEcrit(const Alo* x);

// The message cut at its carriage returns.
std::vector<std::string> Lignes(const std::string& message);

// The full message of the error raised by `lecture`, or "" when none is.
template <class Lecture>
std::string MessageErreur(Lecture lecture) {
    try {
        lecture();
    } catch (const erreur_gene& e) {
        return e.Message();
    }
    return {};
}

}  // namespace quorvin::test
