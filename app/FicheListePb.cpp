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

#include "app/CellulesListePb.h"
#include "app/ChoixLangue.h"
#include "app/Codec.h"
#include "app/Dialogues.h"
#include "app/Fichiers.h"
#include "app/FichiersDisque.h"
#include "app/GrilleListePb.h"
#include "app/ListeExercices.h"
#include "app/MenusListePb.h"
#include "app/OuvertureListe.h"
#include "app/PanneauAuteur.h"
#include "app/Police.h"
#include "app/PressePapiersListePb.h"
#include "app/Reglages.h"
#include "app/Repondeur.h"
#include "app/Textes.h"
#include "app/TitreSansTitre.h"
#include "app/TraductionsQt.h"
#include "core/Cp1252.h"
#include "core/FichiersOctets.h"
#include "core/Listes.h"
#include "core/Memoire.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

constexpr QSize kTailleInitiale(800, 500);
constexpr std::string_view kExtension = "exo";
constexpr int kHauteurGrilleMinimale = 100;
constexpr int kMargeDroite = 15;

std::string FiltreExo() { return FeuilleExo + "|*." + std::string(kExtension); }

// The list's file name with the extension ".csv" in place of its own.
std::string NomExportCSV(std::string_view titre) {
    const std::size_t point = titre.rfind('.');
    return std::string(titre.substr(0, point == 0 ? titre.size() : point)) + ".csv";
}

QClipboard* PressePapiers() { return QGuiApplication::clipboard(); }

}  // namespace

FicheListePb::FicheListePb() : panneau_(new PanneauAuteur(this)), grille_(new GrilleListePb(this)) {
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
    grille_->installEventFilter(this);
    Connecter();
}

FicheListePb::~FicheListePb() { LacherListe(); }

void FicheListePb::Connecter() {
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

    auto* memoire = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Y")), this);
    connect(memoire, &QShortcut::activated, this, [this] { MontrerMemoire(); });
    connect(grille_, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int) { DoubleClic(ligne + 1); });
    connect(grille_, &QTableWidget::currentCellChanged, this, [this] { MettreAJourCommandes(); });
    connect(grille_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { PopupListePb(this)->popup(grille_->viewport()->mapToGlobal(point)); });
    connect(PressePapiers(), &QClipboard::dataChanged, this, [this] { MettreAJourCommandes(); });
    panneau_->modifie = [this] { Modifier(); };
}

void FicheListePb::Commencer() {
    ChargerTraductionsQt();
    AppliquerPoliceInterface(this);
    Legender();
    RepPreferences = RepAlgebre;
    Affecter(liste_, NouvelleListe());
    Afficher();
    titre_ = TitreSansTitre();
    setWindowTitle(VersQString(titre_));
    resize(kTailleInitiale);
    move(screen()->availableGeometry().topLeft());
    show();
}

void FicheListePb::Legender() {
    LegenderMenusListePb(this);
    panneau_->Legender();
    grille_->Legender();
    setMinimumSize(panneau_->minimumSizeHint().width() + kMargeDroite,
                   panneau_->sizeHint().height() + kHauteurGrilleMinimale);
}

void FicheListePb::Afficher() {
    grille_->Afficher(lignes_);
    MettreAJourCommandes();
}

void FicheListePb::MettreAJourCommandes() {
    const bool enregistrement = lignes_.Enregistrement(grille_->LigneCourante()) != nullptr;
    for (std::string_view nom : {"MenuSupprimer", "MenuCouper", "MenuCopier"})
        CommandeListePb(this, nom)->setEnabled(enregistrement);
    CommandeListePb(this, "MenuColler")->setEnabled(PressePapiers() != nullptr);
}

void FicheListePb::Modifier() { modifiee_ = true; }

bool FicheListePb::GrilleActive() const { return focusWidget() == grille_; }

void FicheListePb::RafraichirLigne(Alo* enregistrement, int r) {
    lignes_.Remplacer(r, enregistrement);
    Afficher();
    Modifier();
}

void FicheListePb::RafraichirProbleme(Alo* probleme, int r, int section) {
    lignes_.Remplacer(r, probleme);
    lignes_.Remplacer(r + section, Nieme(static_cast<liste*>(get_prop(probleme, sym::Sections)), section - 1));
    Afficher();
    Modifier();
}

void FicheListePb::InsererLigne(Alo* enregistrement, int r) {
    lignes_.Inserer(enregistrement, r);
    Afficher();
    Modifier();
}

// Saving.

FicheListePb::Reponse FicheListePb::DemanderEnregistrement() {
    if (fichier_.empty() && lignes_.Enregistrement(1) == nullptr) return Reponse::non;
    raise();
    activateWindow();
    if (!modifiee_) return Reponse::non;
    const int reponse = QuestionOuiNonAnnuler(TexteDeCle("K_EngListeEnCours"), "esc");
    if (reponse == kResultatNon) return Reponse::non;
    if (reponse != kResultatOui) return Reponse::annuler;
    return Enregistrer() ? Reponse::oui : Reponse::annuler;
}

std::string FicheListePb::NomDeFichierListe() const {
    return fichier_.empty() ? CheminDeTexte(titre_) : SansRepertoires(fichier_);
}

bool FicheListePb::Enregistrer() { return fichier_.empty() ? EnregistrerSous() : EnregistrerVers(fichier_); }

bool FicheListePb::EnregistrerVers(const std::string& fichier) {
    const ListeEnregistree r =
        EnregistrerListe(liste_, lignes_.Exercices(), panneau_->Champs(), preferences_, fichier);
    switch (r.issue) {
    case IssueEnregistrement::enregistree:
        modifiee_ = false;
        return true;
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
    if (FichierExiste(*choisi) && !QuestionOuiNon(TexteParametre("QuestionEcraserFichierDeja", titre), "oui"))
        return false;
    if (!EnregistrerVers(*choisi)) return false;
    RepExercices = RepertoireDe(*choisi);
    fichier_ = *choisi;
    titre_ = titre;
    setWindowTitle(VersQString(titre_));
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
    if (!fichier_.empty() && MemeFichier(*choisi, fichier_)) {
        Attention(TexteParametre("K_ExportSurLaListe", nom));
        return;
    }
    if (FichierExiste(*choisi) && !QuestionOuiNon(TexteParametre("QuestionEcraserFichierDeja", nom), "non")) return;
    std::string raison;
    if (!RemplacerFichier(*choisi, TexteCSV(lignes_), &raison))
        Attention(MessageEnregistrementImpossible(*choisi, raison));
}

// Opening.

void FicheListePb::LacherListe() {
    lignes_.Vider();
    Liberer(preferences_);
    Liberer(liste_);
    preferences_ = nullptr;
    liste_ = nullptr;
}

void FicheListePb::Oublier() {
    LacherListe();
    LibererTout(kZrefDurable);
}

bool FicheListePb::Ouvrir(std::string_view fichier) {
    RepExercices = RepertoireDe(fichier);
    // A first reading checks the file and shows its messages; the list open
    // stays until it succeeds.
    ListeOuverte essai = OuvrirListe(fichier);
    if (essai.issue == IssueOuverture::autreSorte) {
        Information(essai.message);
        return false;
    }
    if (essai.issue != IssueOuverture::ouverte) {
        Attention(essai.message);
        return false;
    }
    const int courante = grille_->LigneCourante();
    Oublier();
    // The purge took the first reading too: the file is read again.
    const ListeOuverte lue = OuvrirListe(fichier);
    if (lue.issue != IssueOuverture::ouverte) {
        Attention(lue.message);
        Affecter(liste_, NouvelleListe());
        fichier_.clear();
        titre_ = TitreSansTitre();
    } else {
        Affecter(liste_, lue.liste);
        Affecter(preferences_, lue.preferences);
        lignes_.Remplir(static_cast<liste*>(get_prop(liste_, sym::Exercices)));
        panneau_->Afficher(ChampsDe(liste_));
        fichier_ = std::string(fichier);
        titre_ = TexteDeChemin(SansRepertoires(fichier));
    }
    modifiee_ = lue.convertie;
    setWindowTitle(VersQString(titre_));
    Afficher();
    grille_->ChoisirLigne(courante <= lignes_.Nombre() ? courante : 1);
    grille_->setFocus();
    if (lue.convertie) Information(TexteDeCle("ConversionProbleme"));
    return lue.issue == IssueOuverture::ouverte;
}

void FicheListePb::ChoisirEtOuvrir() {
    if (DemanderEnregistrement() == Reponse::annuler) return;
    const std::optional<std::string> choisi = RepondeurCourant().Ouvrir(
        {.titre = TexteDeCle("Ouvrir"), .repertoire = CheminAbsolu(RepExercices), .filtre = FiltreExo()});
    if (choisi) Ouvrir(*choisi);
    grille_->setFocus();
}

void FicheListePb::RecommencerListe() {
    if (DemanderEnregistrement() == Reponse::annuler) return;
    put_prop(liste_, nullptr, sym::Exercices);
    lignes_.Vider();
    fichier_.clear();
    titre_ = TitreSansTitre();
    setWindowTitle(VersQString(titre_));
    modifiee_ = false;
    Afficher();
}

void FicheListePb::OuvrirRepExo() { RepondeurCourant().MontrerDossier(CheminAbsolu(RepExercices)); }

void FicheListePb::ChoisirLangueUtilisateur() {
    // The names of files follow the language too: the filters of the
    // dialogs and the names of new lists.
    const auto retraduire = [this] {
        LireNomsDeFichiers();
        ChargerTraductionsQt();
        Legender();
    };
    ChoisirLangue("MenuLangueUtilisateur", {.reglages = nullptr, .retraduire = retraduire});
}

// Editing.

void FicheListePb::MettreDansLePressePapiers(const liste* enregistrements, bool coupe) {
    PressePapiers()->setText(enregistrements == nullptr ? QString()
                                                        : VersQString(TexteEnregistrements(enregistrements)));
    coupe_ = coupe;
}

liste* FicheListePb::RetirerSelection() {
    const std::vector<int> choisies = grille_->Selection();
    liste* retires = lignes_.Retirer(choisies);
    Modifier();
    Afficher();
    grille_->ChoisirLigne(choisies.front());
    return retires;
}

void FicheListePb::Copier() {
    if (GrilleActive()) MettreDansLePressePapiers(lignes_.Copier(grille_->Selection()), false);
}

void FicheListePb::Couper() {
    if (GrilleActive()) MettreDansLePressePapiers(RetirerSelection(), true);
}

void FicheListePb::Supprimer() {
    if (!GrilleActive()) return;
    if (QuestionOuiNonAnnuler(TexteDeCle("K_SupprPb"), "esc") == kResultatOui) RetirerSelection();
}

void FicheListePb::Coller() {
    const QString texte = PressePapiers()->text();
    if (!GrilleActive() || texte.isEmpty()) return;
    const LignesListePb::Collage collage =
        lignes_.Coller(EnregistrementsDuTexte(DepuisQString(texte)), grille_->LigneCourante());
    if (coupe_) {
        PressePapiers()->clear();
        coupe_ = false;
    }
    Modifier();
    Afficher();
    // The rows pasted are the selection, and only they.
    if (collage.derniere < collage.premiere) grille_->ChoisirLigne(collage.courante);
    else grille_->ChoisirLignes(collage.premiere, collage.derniere, collage.courante);
}

void FicheListePb::AjouterExercice() {
    const int r = lignes_.PointInsertion(grille_->LigneCourante());
    InsererLigne(NouvelExercice(), r);
    grille_->ChoisirLigne(r);
}

void FicheListePb::AjouterProbleme() {
    const int r = lignes_.PointInsertion(grille_->LigneCourante());
    Alo* probleme = NouveauProbleme();
    lignes_.Inserer(probleme, r);
    lignes_.Inserer(Premier(get_prop(probleme, sym::Sections)), r + 1);
    Afficher();
    Modifier();
    grille_->ChoisirLigne(r);
}

void FicheListePb::DoubleClic(int ligne) {
    if (lignes_.Enregistrement(ligne) == nullptr) AjouterExercice();
}

void FicheListePb::MontrerMemoire() {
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
    if (DemanderEnregistrement() == Reponse::annuler) {
        event->ignore();
        return;
    }
    LacherListe();
    event->accept();
    QCoreApplication::quit();
}

bool FicheListePb::eventFilter(QObject* objet, QEvent* event) {
    if (objet == grille_ && event->type() == QEvent::FocusOut) MettreAJourCommandes();
    return QMainWindow::eventFilter(objet, event);
}

}  // namespace quorvin
