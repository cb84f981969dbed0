// The problem list window `TFicheListePb`, the program's main window: the
// menus, the grid `sgListePb` that shows the current exercise list one row
// per item, and the list object itself. Closing it ends the program.
#pragma once

#include <QMainWindow>

class QCloseEvent;
class QEvent;
class QTableWidget;

namespace quorvin {

class objet;

class FicheListePb final : public QMainWindow {
public:
    // The layout only: the menus and the grid, without captions, which need
    // the texts.
    FicheListePb();

    // Starts the window on a new untitled list: the interface font, the
    // captions, RepPreferences := RepAlgebre, an empty list object, the empty
    // grid and the list's name as title; then shows it at the top-left corner
    // of the screen.
    void Commencer();

    // The current list (`sorteDe` ListeExercices); null once the window has
    // closed.
    objet* Liste() const { return liste_; }

protected:
    // Closing releases the list object and ends the event loop.
    void closeEvent(QCloseEvent* event) override;
    // The grid's columns take 5 %, 64 % and 30.8 % of its client width.
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void Legender();
    void ViderGrille();
    void NouvelleListe();
    void ChoisirLangueUtilisateur();

    QTableWidget* grille_;
    objet* liste_ = nullptr;
};

}  // namespace quorvin
