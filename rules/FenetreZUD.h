// The reasoning window as the knowledge base sees it: the lines it writes in
// the window's memo, and what the window shows of the current project.
//
// The window installs itself (app/FicheZUD.h); the command-line tool installs
// one that prints the lines; tests install one that keeps them. Without one,
// the lines are not kept: at start-up the window is hidden and nobody reads
// them.
#pragma once

#include <string_view>

namespace quorvin {

class FenetreZUD {
public:
    virtual ~FenetreZUD() = default;
    // One line of the memo: Windows-1252, without a line end.
    virtual void Ecrire(std::string_view ligne) = 0;
    // A project is about to be loaded: the reload entries can name it.
    virtual void ProjetConnu() {}
    // A project was loaded without error: the Diagnostic menu hides.
    virtual void ProjetCharge() {}
};

// Installs `f` (null: none) and answers the previous one.
FenetreZUD* InstallerFenetreZUD(FenetreZUD* f);

void EcrireZUD(std::string_view ligne);
void SignalerProjetConnu();
void SignalerProjetCharge();

}  // namespace quorvin
