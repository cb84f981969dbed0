// The reasoning window `TFicheZUD`: a console for knowledge authors.
//
// Its memo `Memo1` shows what the knowledge base writes (the banner, the
// loads and their problems), each line ending with a line break so that the
// caret waits on an empty line, and serves as a command line: Enter evaluates
// the selected text, or else the line holding the caret (rules/CommandeZUD.h).
// Its menus load a project or a knowledge file chosen by the user, set how
// values are printed, and clear the memo; Ctrl+Shift+Q, W, S, X and Z put
// the memory lines in the status bar `StatusBar1`. The entries the program
// does not carry out (viewing symbols, the ECR commands, the trace) are
// shown disabled.
//
// Loads the user chooses are undone when they fail: the memo says why.
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>
#include <string_view>

#include "rules/FenetreZUD.h"

class QPlainTextEdit;

namespace quorvin {

class FicheZUD final : public QMainWindow, public FenetreZUD {
public:
    // What the window asks of the rest of the program: ending it, and the
    // language choice.
    struct Commandes {
        std::function<void()> quitter;
        std::function<void()> choisirLangue;
    };

    // Becomes the knowledge base's window (rules/FenetreZUD.h) until it is
    // destroyed.
    FicheZUD(QWidget* parent, Commandes commandes);
    ~FicheZUD() override;

    void Ecrire(std::string_view ligne) override;
    void ProjetConnu() override;
    void ProjetCharge() override;

    // The memo's whole text.
    std::string Texte() const;
    // Evaluates the selected text, or else the caret's line, as Enter does.
    void EvaluerSaisie();

private:
    void ConstruireMenus();
    void Relier(std::string_view nom, std::function<void()> commande);
    void ChargerProjetChoisi();
    void ChargerFichierChoisi();
    void RechargerFichier();
    void MontrerMemoire(int ligne);

    Commandes commandes_;
    QPlainTextEdit* memo_;
    FenetreZUD* precedente_;
    std::string fichier_;  // the knowledge file last loaded by its menu
};

}  // namespace quorvin
