// The problem list window `TFicheListePb`, the program's main window: the
// author panel, the grid `sgListePb` that shows the current exercise list
// one row per item and section, the menus and the popup menu. Closing it
// ends the program.
//
// The window is a view over the list document (document/DocumentListe.h),
// which keeps the list, its rows, its file and its flags and carries out
// the commands; the window asks the user, shows the document's messages and
// shows its rows through a table model (ModeleListePb.h).
#pragma once

#include <QMainWindow>
#include <string>
#include <string_view>
#include <vector>

#include "document/DocumentListe.h"

class QCloseEvent;
class QMenu;

namespace quorvin {

class GrilleListePb;
class ModeleListePb;
class PanneauAuteur;
class liste;
class objet;

class FicheListePb final : public QMainWindow {
public:
    // The layout only: the menus, the author panel and the grid, without
    // captions, which need the texts.
    FicheListePb();
    ~FicheListePb() override;

    // Starts the window on a new untitled list: Qt's own texts in the
    // interface language, the interface font, the captions, RepPreferences :=
    // RepAlgebre, an empty list object, the empty grid and the list's name as
    // title; then shows it at the top-left corner of the screen.
    void Commencer();

    // Opens the list of `fichier` in place of the current one, as the open
    // command does once the file is chosen (its directory becomes
    // RepExercices); false (the current list kept) when it could not be
    // opened, the message shown.
    bool Ouvrir(std::string_view fichier);
    // Saves the list in its file, or through the save dialog when it has
    // none; true when it was written.
    bool Enregistrer();

    // For the problem editor: the record of row r changed.
    void RafraichirLigne(Alo* enregistrement, int r);
    // The problem of row r and its section `section` changed.
    void RafraichirProbleme(Alo* probleme, int r, int section);
    // Puts a record at row r, the rows below moving down.
    void InsererLigne(Alo* enregistrement, int r);
    int LigneDuProbleme(int r) const { return document_.Lignes().LigneDuProbleme(r); }

    // The current list; null once the window has closed.
    objet* Liste() const { return document_.Liste(); }
    const LignesListePb& Lignes() const { return document_.Lignes(); }
    bool Modifiee() const { return document_.Modifiee(); }
    const DocumentListe& Document() const { return document_; }

protected:
    // Closing asks to save a modified list; Annuler keeps the window open.
    // Otherwise the list object is released and the event loop ends.
    void closeEvent(QCloseEvent* event) override;
    // The commands' states are recomputed when the grid loses the focus.
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    enum class Reponse { oui, non, annuler };

    void Legender();
    void Connecter();
    void MontrerTitre();
    void MettreAJourCommandes();
    // The edit commands act only while the grid has the focus.
    bool GrilleActive() const;
    // Before new, open and quit: answers annuler also when the list was to
    // be saved and was not.
    Reponse DemanderEnregistrement();
    bool EnregistrerVers(const std::string& fichier);
    // The name of the list's file, without directories: the title of an
    // untitled list.
    std::string NomDeFichierListe() const;
    bool EnregistrerSous();
    // After the selected rows were cut or deleted: the row of the first one
    // becomes current.
    void ApresRetrait(const std::vector<int>& choisies);

    void RecommencerListe();
    void ChoisirEtOuvrir();
    void OuvrirRepExo();
    void ExporterCSV();
    void ChoisirLangueUtilisateur();
    void Couper();
    void Copier();
    void Coller();
    void Supprimer();
    void AjouterExercice();
    void AjouterProbleme();
    void MontrerMemoire();
    void DoubleClic(int ligne);

    DocumentListe document_;
    ModeleListePb* modele_;
    PanneauAuteur* panneau_;
    GrilleListePb* grille_;
    // The allocated memory last shown by the memory window.
    int64_t memoireMontree_ = 0;
};

}  // namespace quorvin
