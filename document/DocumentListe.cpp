/*
 * Keeps an exercise list's object, its rows in a LignesListePb, its preferences, file name, title
 * and modified flag in step, and tells the registered observer around each change. Commands that
 * may touch any row run inside Remanier, which brackets them with AvantRemaniement and
 * ApresRemaniement. Inserting one record goes through Inserer, which announces either an insertion
 * or a change in place. Opening, saving and exporting hand the list and rows to the file
 * functions, and update the file, title and flag only on success. Copy and cut record which came
 * last, so that a paste of a cut can ask for the clipboard to be emptied.
 */
#include "document/DocumentListe.h"

#include "core/Alos.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "document/CellulesListePb.h"
#include "document/PressePapiersListePb.h"
#include "reglages/Chemins.h"
#include "reglages/FichiersDisque.h"

namespace quorvin {

DocumentListe::~DocumentListe() { Lacher(); }

template <class Action>
void DocumentListe::Remanier(Action action) {
    if (observateur_ != nullptr) observateur_->AvantRemaniement();
    action();
    if (observateur_ != nullptr) observateur_->ApresRemaniement();
}

void DocumentListe::Changees(int premiere, int derniere) {
    // An empty range tells nothing: Inserer at the end asks for rows r + 1 to Nombre(), which is
    // then empty.
    if (observateur_ != nullptr && premiere <= derniere) observateur_->LignesChangees(premiere, derniere);
}

void DocumentListe::Commencer(std::string titre) {
    Remanier([&] {
        lignes_.Vider();
        Liberer(preferences_);
        preferences_ = nullptr;
        Affecter(liste_, NouvelleListe());
    });
    fichier_.clear();
    titre_ = std::move(titre);
    modifiee_ = false;
}

void DocumentListe::Recommencer(std::string titre) {
    Remanier([&] {
        put_prop(liste_, nullptr, sym::Exercices);
        lignes_.Vider();
    });
    fichier_.clear();
    titre_ = std::move(titre);
    modifiee_ = false;
}

void DocumentListe::Lacher() {
    Remanier([&] {
        lignes_.Vider();
        Liberer(preferences_);
        Liberer(liste_);
        preferences_ = nullptr;
        liste_ = nullptr;
    });
}

ChampsListe DocumentListe::Champs() const { return ChampsDe(liste_); }

ListeOuverte DocumentListe::Ouvrir(std::string_view fichier, std::string_view titreSansFichier) {
    // A first reading checks the file; the list open stays until it succeeds.
    const ListeOuverte essai = OuvrirListe(fichier);
    // A file that cannot be opened returns here before anything is released, so the current list,
    // file and title stay as they were.
    if (essai.issue != IssueOuverture::ouverte) return essai;
    Lacher();
    LibererTout(kZrefDurable);
    // The purge took the first reading too: the file is read again.
    ListeOuverte lue = OuvrirListe(fichier);
    Remanier([&] {
        if (lue.issue == IssueOuverture::ouverte) {
            Affecter(liste_, lue.liste);
            Affecter(preferences_, lue.preferences);
            lignes_.Remplir(static_cast<liste*>(get_prop(liste_, sym::Exercices)));
        } else {
            // The second reading failed after the old list was let go of, so a new list takes its
            // place.
            Affecter(liste_, NouvelleListe());
        }
    });
    if (lue.issue == IssueOuverture::ouverte) {
        fichier_ = std::string(fichier);
        titre_ = TexteDeChemin(SansRepertoires(fichier));
    } else {
        fichier_.clear();
        titre_ = std::string(titreSansFichier);
    }
    // Set on either outcome of the second reading, from its convertie flag.
    modifiee_ = lue.convertie;
    return lue;
}

ListeEnregistree DocumentListe::Enregistrer(std::string_view fichier, const ChampsListe& champs) {
    const ListeEnregistree ecrite = EnregistrerListe(liste_, lignes_.Exercices(), champs, preferences_, fichier);
    if (ecrite.issue == IssueEnregistrement::enregistree) {
        // `fichier` may be the list's own file name.
        std::string nouveau(fichier);
        titre_ = TexteDeChemin(SansRepertoires(nouveau));
        fichier_ = std::move(nouveau);
        modifiee_ = false;
    }
    return ecrite;
}

ListeEnregistree DocumentListe::EcrireTelleQuelle(std::string_view fichier) const {
    return EcrireListeTelleQuelle(liste_, preferences_, fichier);
}

bool DocumentListe::EstSonFichier(std::string_view fichier) const {
    return !fichier_.empty() && MemeFichier(fichier, fichier_);
}

std::string DocumentListe::ExporterCSV(std::string_view fichier) const {
    std::string raison;
    if (RemplacerFichier(fichier, TexteCSV(lignes_), &raison)) return {};
    return MessageEnregistrementImpossible(fichier, raison);
}

std::string DocumentListe::Copier(const std::vector<int>& choisies) {
    coupe_ = false;
    return TexteEnregistrements(lignes_.Copier(choisies));
}

std::string DocumentListe::Couper(const std::vector<int>& choisies) {
    liste* retires = nullptr;
    Remanier([&] { retires = lignes_.Retirer(choisies); });
    coupe_ = true;
    modifiee_ = true;
    return TexteEnregistrements(retires);
}

void DocumentListe::Supprimer(const std::vector<int>& choisies) {
    Remanier([&] { lignes_.Retirer(choisies); });
    modifiee_ = true;
}

ListeCollee DocumentListe::Coller(std::string_view texte, int courante) {
    ListeCollee collee;
    Remanier([&] { collee.collage = lignes_.Coller(EnregistrementsDuTexte(texte), courante); });
    // True only when the last of copy and cut was a cut; it is reset so that a second paste of the
    // same text keeps the clipboard.
    collee.viderPressePapiers = coupe_;
    coupe_ = false;
    modifiee_ = true;
    return collee;
}

void DocumentListe::Inserer(Alo* enregistrement, int r) {
    r = std::max(r, 1);
    // A row holding no record is taken in place rather than pushed down, as for the empty row of
    // an empty list; the rows from r on are then told as changed.
    const bool prendLaLigneVide = r <= lignes_.Nombre() && lignes_.Enregistrement(r) == nullptr;
    if (prendLaLigneVide) {
        lignes_.Inserer(enregistrement, r);
        Changees(r, lignes_.Nombre());
        return;
    }
    // Past the end, r becomes the row after the last. Example: with 3 rows and r = 2, the observer
    // hears AvantInsertion(2, 1), then rows 3 to 4, whose numbers shifted, as changed.
    r = std::min(r, lignes_.Nombre() + 1);
    if (observateur_ != nullptr) observateur_->AvantInsertion(r, 1);
    lignes_.Inserer(enregistrement, r);
    if (observateur_ != nullptr) observateur_->ApresInsertion();
    Changees(r + 1, lignes_.Nombre());
}

int DocumentListe::AjouterExercice(int courante) {
    const int r = lignes_.PointInsertion(courante);
    InsererLigne(NouvelExercice(), r);
    return r;
}

int DocumentListe::AjouterProbleme(int courante) {
    const int r = lignes_.PointInsertion(courante);
    Alo* probleme = NouveauProbleme();
    Inserer(probleme, r);
    // The problem's first section goes on the row just below it, where its block starts.
    Inserer(Premier(get_prop(probleme, sym::Sections)), r + 1);
    modifiee_ = true;
    return r;
}

void DocumentListe::RafraichirLigne(Alo* enregistrement, int r) {
    lignes_.Remplacer(r, enregistrement);
    Changees(r, r);
    modifiee_ = true;
}

void DocumentListe::RafraichirProbleme(Alo* probleme, int r, int section) {
    lignes_.Remplacer(r, probleme);
    // Row r + section holds that section: section 2 of a problem on row 5 is row 7.
    lignes_.Remplacer(r + section, Nieme(static_cast<liste*>(get_prop(probleme, sym::Sections)), section - 1));
    Changees(r, r);
    Changees(r + section, r + section);
    modifiee_ = true;
}

void DocumentListe::InsererLigne(Alo* enregistrement, int r) {
    Inserer(enregistrement, r);
    modifiee_ = true;
}

}  // namespace quorvin
