/*
 * The main window of the exercise list: an author panel above a grid, both working over a document
 * that holds the list, its file and its modified state. Connecter binds the menu actions to
 * methods that change the document and then refresh the title, the enabled commands and the grid
 * selection. Saving and opening go through the installed responder's file dialogs. Starting a new
 * list, opening a file and closing all ask through DemanderEnregistrement before discarding the
 * list. Commencer must run once after construction to show the window.
 */
#include "app/FicheListePb.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <functional>

#include "app/ChoixLangue.h"
#include "app/Codec.h"
#include "app/Dialogues.h"
#include "app/Fichiers.h"
#include "app/GrilleListePb.h"
#include "app/MenusListePb.h"
#include "app/ModeleListePb.h"
#include "app/PanneauAuteur.h"
#include "app/Police.h"
#include "app/Repondeur.h"
#include "app/TitreSansTitre.h"
#include "app/TraductionsQt.h"
#include "core/Cp1252.h"
#include "core/FichiersOctets.h"
#include "core/Memoire.h"
#include "reglages/FichiersDisque.h"
#include "reglages/Reglages.h"
#include "reglages/Textes.h"

namespace quorvin {

namespace {

constexpr QSize kTailleInitiale(800, 500);
constexpr std::string_view kExtension = "exo";
constexpr int kHauteurGrilleMinimale = 100;
constexpr int kMargeDroite = 15;

// Pairs the file-type label FeuilleExo with "*.exo", in FiltreQt's "label|patterns" form.
std::string FiltreExo() { return FeuilleExo + "|*." + std::string(kExtension); }

// The list's file name with the extension ".csv" in place of its own.
std::string NomExportCSV(std::string_view titre) {
    // Cuts at the last dot, so "liste.exo" gives "liste.csv". With no dot the whole name is kept,
    // and a name made only of a leading dot part, such as ".exo", gives ".exo.csv".
    const std::size_t point = titre.rfind('.');
    return std::string(titre.substr(0, point == 0 ? titre.size() : point)) + ".csv";
}

QClipboard* PressePapiers() { return QGuiApplication::clipboard(); }

}  // namespace

FicheListePb::FicheListePb()
    : modele_(new ModeleListePb(document_, this)), panneau_(new PanneauAuteur(this)), grille_(new GrilleListePb(this)) {
    grille_->setModel(modele_);
    setObjectName(QStringLiteral("FicheListePb"));
    ConstruireMenusListePb(this);
    auto* centre = new QWidget(this);
    auto* colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(panneau_);
    colonne->addWidget(grille_, 1);
    setCentralWidget(centre);
    grille_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The window filters the grid's events so that a focus loss re-evaluates the commands.
    grille_->installEventFilter(this);
    Connecter();
}

FicheListePb::~FicheListePb() {
    // The document stops reporting to an observer before it releases its list.
    document_.Observer(nullptr);
    document_.Lacher();
}

void FicheListePb::Connecter() {
    // Each command is found by its menu name, enabled and bound here. MettreAJourCommandes later
    // disables the ones that need a record.
    const auto relier = [this](std::string_view nom, std::function<void()> commande) {
        QAction* action = CommandeListePb(this, nom);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, std::move(commande));
    };
    relier("MenuNouvelleListe", [this] { RecommencerListe(); });
    relier("MenuOuvrirListe", [this] { ChoisirEtOuvrir(); });
    relier("MenuOuvrirRepExo", [this] { OuvrirRepExo(); });
    relier("MenuEnregistrer", [this] { Enregistrer(); });
    relier("MenuEnregistrerSous", [this] { EnregistrerSous(); });
    relier("MenuEnregistrerFmtCSV", [this] { ExporterCSV(); });
    relier("MenuLangueUtilisateur", [this] { ChoisirLangueUtilisateur(); });
    relier("MenuQuitter", [this] { close(); });
    relier("MenuCouper", [this] { Couper(); });
    relier("MenuCopier", [this] { Copier(); });
    relier("MenuColler", [this] { Coller(); });
    relier("MenuSupprimer", [this] { Supprimer(); });
    relier("MenuNouvelExercice", [this] { AjouterExercice(); });
    relier("MenuNouveauProbleme", [this] { AjouterProbleme(); });

    // Ctrl+Shift+Y shows the allocation counters. It has no menu entry.
    auto* memoire = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Y")), this);
    connect(memoire, &QShortcut::activated, this, [this] { MontrerMemoire(); });
    connect(grille_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { DoubleClic(index.row() + 1); });
    connect(grille_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { MettreAJourCommandes(); });
    connect(grille_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { PopupListePb(this)->popup(grille_->viewport()->mapToGlobal(point)); });
    connect(PressePapiers(), &QClipboard::dataChanged, this, [this] { MettreAJourCommandes(); });
    // Any edit in the author panel marks the document modified, so leaving the list then asks
    // whether to save.
    panneau_->modifie = [this] { document_.Modifier(); };
}

// Translations and fonts are loaded before Legender captions the menus, and the document is
// started before MontrerTitre reads its title.
void FicheListePb::Commencer() {
    ChargerTraductionsQt();
    AppliquerPoliceInterfacePartout();
    AppliquerPoliceInterface(this);
    Legender();
    RepPreferences = RepAlgebre;
    document_.Commencer(TitreSansTitre());
    MontrerTitre();
    MettreAJourCommandes();
    resize(kTailleInitiale);
    move(screen()->availableGeometry().topLeft());
    show();
}

void FicheListePb::Legender() {
    LegenderMenusListePb(this);
    panneau_->Legender();
    modele_->Legender();
    grille_->Legender();
    // The minimum size leaves the panel its minimum width plus a 15-pixel margin, and its
    // preferred height plus 100 pixels of grid.
    setMinimumSize(panneau_->minimumSizeHint().width() + kMargeDroite,
                   panneau_->sizeHint().height() + kHauteurGrilleMinimale);
}

void FicheListePb::MontrerTitre() { setWindowTitle(VersQString(document_.Titre())); }

void FicheListePb::MettreAJourCommandes() {
    // Delete, Cut and Copy are enabled only while the current row holds a record.
    const bool enregistrement = document_.Lignes().Enregistrement(grille_->LigneCourante()) != nullptr;
    for (std::string_view nom : {"MenuSupprimer", "MenuCouper", "MenuCopier"})
        CommandeListePb(this, nom)->setEnabled(enregistrement);
    CommandeListePb(this, "MenuColler")->setEnabled(PressePapiers() != nullptr);
}

bool FicheListePb::GrilleActive() const { return focusWidget() == grille_; }

void FicheListePb::RafraichirLigne(Alo* enregistrement, int r) { document_.RafraichirLigne(enregistrement, r); }

void FicheListePb::RafraichirProbleme(Alo* probleme, int r, int section) {
    document_.RafraichirProbleme(probleme, r, section);
}

void FicheListePb::InsererLigne(Alo* enregistrement, int r) {
    document_.InsererLigne(enregistrement, r);
    MettreAJourCommandes();
}

// Saving.

FicheListePb::Reponse FicheListePb::DemanderEnregistrement() {
    // An empty list with no file needs no question; Reponse::non lets the caller go on.
    if (document_.VideSansFichier()) return Reponse::non;
    // The window is brought forward so the question appears over it.
    raise();
    activateWindow();
    if (!document_.Modifiee()) return Reponse::non;
    // The default answer is Annuler. Any answer other than Oui or Non counts as Annuler, and Oui
    // goes on only if saving succeeds.
    const int reponse = QuestionOuiNonAnnuler(TexteDeCle("K_EngListeEnCours"), "esc");
    if (reponse == kResultatNon) return Reponse::non;
    if (reponse != kResultatOui) return Reponse::annuler;
    return Enregistrer() ? Reponse::oui : Reponse::annuler;
}

std::string FicheListePb::NomDeFichierListe() const {
    // Proposes the file's name without directories or, for an unsaved list, its title turned into
    // a path.
    return document_.Fichier().empty() ? CheminDeTexte(document_.Titre()) : SansRepertoires(document_.Fichier());
}

bool FicheListePb::Enregistrer() {
    // A list with no file yet goes through the Save As dialog.
    return document_.Fichier().empty() ? EnregistrerSous() : EnregistrerVers(document_.Fichier());
}

bool FicheListePb::EnregistrerVers(const std::string& fichier) {
    const ListeEnregistree r = document_.Enregistrer(fichier, panneau_->Champs());
    switch (r.issue) {
    case IssueEnregistrement::enregistree:
        MontrerTitre();
        return true;
    // A duration that is too short is reported as information, and the panel's duration field is
    // put up for input.
    case IssueEnregistrement::dureeTropCourte:
        Information(r.message);
        panneau_->SaisirDuree();
        return false;
    case IssueEnregistrement::echec:
        Attention(r.message);
        return false;
    }
    return false;
}

bool FicheListePb::EnregistrerSous() {
    const std::optional<std::string> choisi =
        RepondeurCourant().Enregistrer({.titre = TexteDeCle("EnregistrerSous"),
                                        .repertoire = CheminAbsolu(RepExercices),
                                        .filtre = FiltreExo(),
                                        .nom = NomDeFichierListe(),
                                        .extension = std::string(kExtension)});
    if (!choisi) return false;
    const std::string titre = TexteDeChemin(SansRepertoires(*choisi));
    // The save dialog does not confirm overwriting, so the question is asked here, with Oui as the
    // default.
    if (FichierExiste(*choisi) && !QuestionOuiNon(TexteParametre("QuestionEcraserFichierDeja", titre), "oui"))
        return false;
    if (!EnregistrerVers(*choisi)) return false;
    // The directory is remembered only after a successful save.
    RepExercices = RepertoireDe(*choisi);
    return true;
}

void FicheListePb::ExporterCSV() {
    const std::optional<std::string> choisi =
        RepondeurCourant().Enregistrer({.titre = TexteDeCle("EnregistrerFmtCSV"),
                                        .repertoire = CheminAbsolu(RepExercices),
                                        .filtre = ".csv|*.csv",
                                        .nom = NomExportCSV(NomDeFichierListe()),
                                        .extension = "csv"});
    if (!choisi) return;
    const std::string nom = TexteDeChemin(SansRepertoires(*choisi));
    // Exporting over the list's own file is refused.
    if (document_.EstSonFichier(*choisi)) {
        Attention(TexteParametre("K_ExportSurLaListe", nom));
        return;
    }
    // Here the overwrite question defaults to Non.
    if (FichierExiste(*choisi) && !QuestionOuiNon(TexteParametre("QuestionEcraserFichierDeja", nom), "non")) return;
    // An empty string means success; otherwise it holds the failure text.
    const std::string echec = document_.ExporterCSV(*choisi);
    if (!echec.empty()) Attention(echec);
}

// Opening.

bool FicheListePb::Ouvrir(std::string_view fichier) {
    // The directory is remembered before reading, whatever the outcome.
    RepExercices = RepertoireDe(fichier);
    // The current row is noted before opening so the same row can be chosen in the new list if it
    // exists there; otherwise row 1 is chosen.
    const int courante = grille_->LigneCourante();
    const ListeOuverte lue = document_.Ouvrir(fichier, TitreSansTitre());
    // The title and commands are refreshed before the outcome is checked, so every path updates
    // them.
    MontrerTitre();
    MettreAJourCommandes();
    // A file of another kind is only reported as information, while other failures raise a
    // warning.
    if (lue.issue == IssueOuverture::autreSorte) {
        Information(lue.message);
        return false;
    }
    if (lue.issue != IssueOuverture::ouverte) {
        Attention(lue.message);
        return false;
    }
    panneau_->Afficher(document_.Champs());
    grille_->ChoisirLigne(courante <= document_.Lignes().Nombre() ? courante : 1);
    grille_->setFocus();
    // Conversion is reported after the list is shown and focused.
    if (lue.convertie) Information(TexteDeCle("ConversionProbleme"));
    return true;
}

void FicheListePb::ChoisirEtOuvrir() {
    // Annuler from the save question stops here; Oui and Non go on.
    if (DemanderEnregistrement() == Reponse::annuler) return;
    const std::optional<std::string> choisi = RepondeurCourant().Ouvrir(
        {.titre = TexteDeCle("Ouvrir"), .repertoire = CheminAbsolu(RepExercices), .filtre = FiltreExo()});
    if (choisi) Ouvrir(*choisi);
    // The grid regains focus even when the dialog was cancelled.
    grille_->setFocus();
}

void FicheListePb::RecommencerListe() {
    if (DemanderEnregistrement() == Reponse::annuler) return;
    document_.Recommencer(TitreSansTitre());
    MontrerTitre();
    MettreAJourCommandes();
}

void FicheListePb::OuvrirRepExo() { RepondeurCourant().MontrerDossier(CheminAbsolu(RepExercices)); }

void FicheListePb::ChoisirLangueUtilisateur() {
    // The names of files follow the language too: the filters of the
    // dialogs and the names of new lists; so does the interface font, which
    // the texts name.
    const auto retraduire = [this] {
        LireNomsDeFichiers();
        ChargerTraductionsQt();
        ReprendrePoliceInterface();
        AppliquerPoliceInterface(this);
        Legender();
    };
    ChoisirLangue("MenuLangueUtilisateur", {.reglages = nullptr, .retraduire = retraduire});
}

// Editing.

void FicheListePb::ApresRetrait(const std::vector<int>& choisies) {
    MettreAJourCommandes();
    // The row where the first removed row stood is selected. front() requires choisies to hold at
    // least one row.
    grille_->ChoisirLigne(choisies.front());
}

void FicheListePb::Copier() {
    // Copying acts only while the grid has focus.
    if (GrilleActive()) PressePapiers()->setText(VersQString(document_.Copier(grille_->Selection())));
}

void FicheListePb::Couper() {
    if (!GrilleActive()) return;
    const std::vector<int> choisies = grille_->Selection();
    PressePapiers()->setText(VersQString(document_.Couper(choisies)));
    ApresRetrait(choisies);
}

void FicheListePb::Supprimer() {
    if (!GrilleActive()) return;
    if (QuestionOuiNonAnnuler(TexteDeCle("K_SupprPb"), "esc") != kResultatOui) return;
    const std::vector<int> choisies = grille_->Selection();
    document_.Supprimer(choisies);
    ApresRetrait(choisies);
}

void FicheListePb::Coller() {
    const QString texte = PressePapiers()->text();
    // Nothing happens unless the grid has focus and the clipboard holds text.
    if (!GrilleActive() || texte.isEmpty()) return;
    const ListeCollee collee = document_.Coller(DepuisQString(texte), grille_->LigneCourante());
    // The document may ask for the clipboard to be cleared after pasting.
    if (collee.viderPressePapiers) PressePapiers()->clear();
    MettreAJourCommandes();
    // The rows pasted are the selection, and only they.
    const LignesListePb::Collage& collage = collee.collage;
    // A last row before the first means nothing was pasted, so only the current row is chosen. For
    // example, premiere 5 and derniere 4 choose courante alone.
    if (collage.derniere < collage.premiere) grille_->ChoisirLigne(collage.courante);
    else grille_->ChoisirLignes(collage.premiere, collage.derniere, collage.courante);
}

void FicheListePb::AjouterExercice() {
    const int r = document_.AjouterExercice(grille_->LigneCourante());
    MettreAJourCommandes();
    grille_->ChoisirLigne(r);
}

void FicheListePb::AjouterProbleme() {
    const int r = document_.AjouterProbleme(grille_->LigneCourante());
    MettreAJourCommandes();
    grille_->ChoisirLigne(r);
}

void FicheListePb::DoubleClic(int ligne) {
    // Double-clicking a row with no record adds an exercise placed by the grid's current row.
    if (document_.Lignes().Enregistrement(ligne) == nullptr) AjouterExercice();
}

void FicheListePb::MontrerMemoire() {
    // Shows the bytes allocated and the change since the last time they were shown, which
    // memoireMontree_ keeps.
    const int64_t alloues = OctetsAlloues();
    std::string texte("Mémoire : "_cp);
    texte += std::to_string(alloues);
    texte += "\rDifférence : "_cp;
    texte += std::to_string(alloues - memoireMontree_);
    Information(texte);
    memoireMontree_ = alloues;
}

// The window.

void FicheListePb::closeEvent(QCloseEvent* event) {
    // Annuler keeps the window open. Otherwise the document is released and the application quits.
    if (DemanderEnregistrement() == Reponse::annuler) {
        event->ignore();
        return;
    }
    document_.Lacher();
    event->accept();
    QCoreApplication::quit();
}

bool FicheListePb::eventFilter(QObject* objet, QEvent* event) {
    // A focus loss only re-evaluates the commands. The base filter still decides, so the event
    // continues normally.
    if (objet == grille_ && event->type() == QEvent::FocusOut) MettreAJourCommandes();
    return QMainWindow::eventFilter(objet, event);
}

}  // namespace quorvin
