// An exercise list open in the editor, without any window: the list object,
// its rows, its file and the name shown for it, the modified flag, the
// preferences it carries in its file and whether the last of cut and copy
// was a cut.
//
// The list window is a view over it: a command asks the document to act,
// then shows the messages it answers. Whoever shows the rows registers an
// `ObservateurLignes` and is told of each change before and after it, row by
// row where the change touches a few rows (an edited item, a new item), as a
// whole where it may touch every row (open, new list, cut, delete, paste).
//
// Rows are numbered from 1, as in LignesListePb.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/LignesListePb.h"
#include "document/ListeExercices.h"
#include "document/OuvertureListe.h"

namespace quorvin {

class Alo;
class liste;
class objet;

class ObservateurLignes {
public:
    virtual ~ObservateurLignes() = default;
    // Rows premiere to derniere changed in place.
    virtual void LignesChangees(int premiere, int derniere) = 0;
    // `nombre` rows are about to take the places from row r, then did.
    virtual void AvantInsertion(int r, int nombre) = 0;
    virtual void ApresInsertion() = 0;
    // Any row may go, come or change.
    virtual void AvantRemaniement() = 0;
    virtual void ApresRemaniement() = 0;
};

// What a paste did; the clipboard is emptied after a cut is pasted.
struct ListeCollee {
    LignesListePb::Collage collage{};
    bool viderPressePapiers = false;
};

class DocumentListe {
public:
    DocumentListe() = default;
    ~DocumentListe();
    DocumentListe(const DocumentListe&) = delete;
    DocumentListe& operator=(const DocumentListe&) = delete;

    // Null: nobody is told.
    void Observer(ObservateurLignes* observateur) { observateur_ = observateur; }

    // A new, empty, unmodified list called `titre`, with no file.
    void Commencer(std::string titre);
    // The new-list command: the items go, the file is forgotten and the list
    // is called `titre`; author, e-mail, mode and duration stay.
    void Recommencer(std::string titre);

    // Opens `fichier` in place of the list, which stays when the file cannot
    // be opened (the answer says why). Once the file is known to open, the
    // list is let go of and every value made since start-up is reclaimed
    // (the purge), then the file is read again; when that second reading
    // fails the document holds a new list called `titreSansFichier`. A
    // converted list opens modified.
    ListeOuverte Ouvrir(std::string_view fichier, std::string_view titreSansFichier);

    // Saves the list to `fichier` with the window's fields; once written,
    // `fichier` is the list's file and the list is unmodified.
    ListeEnregistree Enregistrer(std::string_view fichier, const ChampsListe& champs);
    // Writes the list as it was read, fields untouched, to `fichier` (the
    // conversion of a file); the document's file stays.
    ListeEnregistree EcrireTelleQuelle(std::string_view fichier) const;
    // `fichier` is the list's own file.
    bool EstSonFichier(std::string_view fichier) const;
    // The rows as CSV in `fichier`; empty when written, else the message.
    std::string ExporterCSV(std::string_view fichier) const;

    // The edit commands on the rows `choisies` (in any order): the text to
    // put on the clipboard for copy and cut.
    std::string Copier(const std::vector<int>& choisies);
    std::string Couper(const std::vector<int>& choisies);
    void Supprimer(const std::vector<int>& choisies);
    // Pastes the records of a clipboard text after row `courante`; any other
    // text pastes nothing. The list is modified either way.
    ListeCollee Coller(std::string_view texte, int courante);
    // A new exercise, or problem with its first section, where new items go
    // when row `courante` is current: answers its row.
    int AjouterExercice(int courante);
    int AjouterProbleme(int courante);

    // For the problem editor: the record of row r changed; the problem of
    // row r and its section `section` changed; a record goes to row r.
    void RafraichirLigne(Alo* enregistrement, int r);
    void RafraichirProbleme(Alo* probleme, int r, int section);
    void InsererLigne(Alo* enregistrement, int r);
    // Any other change of the list (its fields): it is modified.
    void Modifier() { modifiee_ = true; }

    // Lets go of the list and of every record its rows hold.
    void Lacher();

    // The list object; null before Commencer and after Lacher.
    objet* Liste() const { return liste_; }
    const LignesListePb& Lignes() const { return lignes_; }
    ChampsListe Champs() const;
    // Empty for a list never saved.
    const std::string& Fichier() const { return fichier_; }
    // The file name without its directories, as shown; or the name given to
    // a list never saved.
    const std::string& Titre() const { return titre_; }
    bool Modifiee() const { return modifiee_; }
    // Never saved, and no row holds a record.
    bool VideSansFichier() const { return fichier_.empty() && lignes_.Enregistrement(1) == nullptr; }

private:
    // Puts a record at row r and tells the observer: a new row, or the empty
    // row of an empty list taken; the numbers of the rows below change.
    void Inserer(Alo* enregistrement, int r);
    // Tells the observer that any row may have changed around `action`.
    template <class Action>
    void Remanier(Action action);
    void Changees(int premiere, int derniere);

    LignesListePb lignes_;
    objet* liste_ = nullptr;
    // The values that followed the list in its file (preference copies),
    // written again when it is saved.
    liste* preferences_ = nullptr;
    std::string fichier_;
    std::string titre_;
    bool modifiee_ = false;
    bool coupe_ = false;
    ObservateurLignes* observateur_ = nullptr;
};

}  // namespace quorvin
