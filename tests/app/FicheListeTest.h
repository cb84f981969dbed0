// A problem list window on a scratch installation, the French texts loaded,
// the expression layer ready and dialogs answered by a script.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QRect>

#include "app/FicheListePb.h"
#include "core/Alos.h"
#include "core/Temporaire.h"
#include "tests/app/InstallationTemporaire.h"
#include "tests/app/RepondeurScripte.h"

class QAction;
class QTableView;

namespace quorvin::test {

class FicheListeTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void ChargerLangue(std::string_view fichier);

    QAction* Commande(std::string_view nom) const;
    QTableView* Grille() const;
    std::string Entete(int colonne) const;
    int NombreDeLignes() const;
    // The text the grid shows in a cell (row and column from 0, as the
    // model's) and where the cell is in the viewport.
    std::string Cellule(int ligne, int colonne) const;
    QRect ZoneCellule(int ligne, int colonne) const;

    InstallationTemporaire installation;
    RepondeurScripte repondeur;
    std::unique_ptr<FicheListePb> fiche;

private:
    std::optional<Temporaire<NiveauxCreation>> niveaux_;
};

}  // namespace quorvin::test
