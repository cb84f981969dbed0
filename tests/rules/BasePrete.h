// What the tests of the knowledge base share: the engine set up once with
// the installation's algebra directory (tests/support/NoyauPret.h), a fresh
// kernel for each test with the reasoning window's lines kept, and scratch
// directories for projects and files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Alos.h"
#include "core/Temporaire.h"
#include "rules/FenetreZUD.h"

namespace quorvin::test {

void BasePrete();

// Keeps the lines written in the reasoning window, for its lifetime.
class FenetreEnregistreuse final : public FenetreZUD {
public:
    FenetreEnregistreuse() : precedente_(InstallerFenetreZUD(this)) {}
    ~FenetreEnregistreuse() override { InstallerFenetreZUD(precedente_); }
    FenetreEnregistreuse(const FenetreEnregistreuse&) = delete;
    FenetreEnregistreuse& operator=(const FenetreEnregistreuse&) = delete;

    void Ecrire(std::string_view ligne) override { lignes.emplace_back(ligne); }
    void ProjetConnu() override { ++projetsConnus; }
    void ProjetCharge() override { ++projetsCharges; }

    std::vector<std::string> lignes;
    int projetsConnus = 0;
    int projetsCharges = 0;

private:
    FenetreZUD* precedente_;
};

// A directory removed with the object; its files are written as bytes.
class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    // The directory, and a path inside it (Windows-1252).
    const std::string& Chemin() const { return chemin_; }
    std::string Chemin(std::string_view relatif) const;
    // Writes the file (its directories made first); LF become CR LF.
    void Ecrire(std::string_view relatif, std::string_view texte) const;
    std::string Lire(std::string_view relatif) const;

private:
    std::string chemin_;
};

// A test that starts from the kernel alone, without global macros, values
// counted as after start-up, with the window's lines kept.
class TestBase : public testing::Test {
protected:
    TestBase();

    FenetreEnregistreuse fenetre;
    DossierTemporaire dossier;

private:
    Temporaire<NiveauxCreation> niveaux_;
};

// The text of every object reachable from `superClasse`, of every declared
// name and of every global macro, with the declared lists, the project's
// files and the current ECR: two equal prints are the same knowledge base.
std::string EmpreinteBase();

}  // namespace quorvin::test
