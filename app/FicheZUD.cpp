/*
 * Builds the reasoning console: a main window whose central memo evaluates a line on Enter, and
 * whose menus come from the kMenus table. The constructor installs the window as the knowledge
 * base's output window and keeps the previous one, which the destructor reinstalls. Output arrives
 * through Ecrire, which appends at the end and leaves the caret on an empty line. EvaluerSaisie
 * passes the selection or the caret's line to EvaluerLigne and puts the caret back in the same
 * place. The menu commands load projects and files through the current responder's open dialog,
 * set the Affichage() flags and show memory reports in the status bar.
 */
#include "app/FicheZUD.h"

#include <QAction>
#include <QActionGroup>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <map>

#include "app/Codec.h"
#include "app/Dialogues.h"
#include "reglages/Reglages.h"
#include "app/Repondeur.h"
#include "core/Alos.h"
#include "core/Cp1252.h"
#include "core/Memoire.h"
#include "rules/CommandeZUD.h"
#include "rules/EtatBase.h"
#include "rules/FichiersProjet.h"
#include "rules/XSIM.h"

namespace quorvin {

namespace {

constexpr QSize kTaille(640, 480);

// commande is an enabled action and inactive a disabled one; bascule is a checkable toggle.
// guillemets and references are checkable items, grouped exclusively by kind. sousMenu opens a
// nested menu, and separateur is a separator line.
enum class Sorte { commande, inactive, bascule, guillemets, references, sousMenu, separateur };

struct ElementMenu {
    std::string_view menu;     // the menu's name and caption, "Nom|&Légende"
    std::string_view nom;      // the item's object name
    std::string_view legende;  // in Windows-1252
    Sorte sorte = Sorte::commande;
    // Empty by default, which gives an empty QKeySequence, that is, no shortcut.
    std::string_view raccourci{};
};

// The menus in order; an item of kind sousMenu opens the submenu named like
// it, whose items follow with their menu "Nom/Sous".
const ElementMenu kMenus[] = {
    {"MenuFichierZUD|&Fichier", "ChargerProjet", "&Charger projet"},
    {"MenuFichierZUD|&Fichier", "Recharger", "&Recharger projet"},
    {"MenuFichierZUD|&Fichier", "ChargerFichier", "C&harger fichier"},
    {"MenuFichierZUD|&Fichier", "EnregistrerFichier", "Enregistrer fichier", Sorte::inactive},
    {"MenuFichierZUD|&Fichier", "RechargerFichier", "R&echarger"},
    {"MenuFichierZUD|&Fichier", "", "", Sorte::separateur},
    {"MenuFichierZUD|&Fichier", "Langue", "Langue"},
    {"MenuFichierZUD|&Fichier", "", "", Sorte::separateur},
    {"MenuFichierZUD|&Fichier", "FermerZUD", "&Fermer ZUD"},
    {"MenuFichierZUD|&Fichier", "Quitter", "&Quitter"},
    {"MenuVoir|&Voir", "VoirSymbole", "Un symbole", Sorte::inactive},
    {"MenuVoir|&Voir", "VoirFonction", "Une fonction", Sorte::sousMenu},
    {"VoirFonction", "FonctionCommencant", "commençant par ..."_cp, Sorte::inactive},
    {"VoirFonction", "FonctionContenant", "contenant ...", Sorte::inactive},
    {"MenuVoir|&Voir", "EffacerFenetre", "Effacer la fenêtre ZUD"_cp, Sorte::commande, "Ctrl+N"},
    {"MenuAfficher|Afficher", "AfficherReecritures", "Afficher &Réécritures"_cp, Sorte::bascule},
    {"MenuAfficher|Afficher", "AfficherMethodes", "Afficher &Méthodes"_cp, Sorte::bascule},
    {"MenuAfficher|Afficher", "AfficherNomsRegles", "Afficher &Noms des règles"_cp, Sorte::bascule},
    {"MenuAfficher|Afficher", "AfficherActions", "Afficher &Actions", Sorte::bascule},
    {"MenuAfficher|Afficher", "", "", Sorte::separateur},
    {"MenuAfficher|Afficher", "AvecGuillemets", "Afficher avec les guillemets", Sorte::guillemets},
    {"MenuAfficher|Afficher", "SansGuillemets", "Afficher sans les guillemets", Sorte::guillemets},
    {"MenuAfficher|Afficher", "", "", Sorte::separateur},
    {"MenuAfficher|Afficher", "AvecReferences", "Afficher avec les références"_cp, Sorte::references},
    {"MenuAfficher|Afficher", "SansReferences", "Afficher sans les références"_cp, Sorte::references},
    {"MenuECR|ECR", "TaxinomieComplete", "Voir la taxinomie complète"_cp, Sorte::inactive},
    {"MenuECR|ECR", "TaxinomieConnaissances", "Voir la taxinomie des connaissances", Sorte::inactive},
    {"MenuECR|ECR", "TaxinomieReecritures", "Voir la taxinomie des réécritures"_cp, Sorte::inactive},
    {"MenuECR|ECR", "DupliquerECR", "Duliquer un ECR", Sorte::inactive},
    {"MenuECR|ECR", "SupprimerECR", "Supprimer un ECR", Sorte::inactive},
    {"MenuECR|ECR", "IndiquerECR", "Indiquer l'ECR courant", Sorte::inactive},
    {"MenuECR|ECR", "ChoisirECR", "Choisir l'ECR courant", Sorte::inactive},
    {"MenuTrace|Trace", "OuvrirTrace", "re(Ouvrir) fichier trace", Sorte::inactive},
    {"MenuTrace|Trace", "FermerTrace", "Fermer fichier trace", Sorte::inactive},
    {"MenuTrace|Trace", "EditerTrace", "Editer fichier trace", Sorte::inactive},
    {"MenuTrace|Trace", "MontrerTrace", "Montrer la fenêtre de trace"_cp, Sorte::inactive},
    {"MenuTrace|Trace", "NePlusTracer", "Ne plus tracer", Sorte::inactive},
    {"MenuDiagnostic|Diagnostic", "ChoixManuel", "Choix manuel", Sorte::bascule},
    {"MenuDiagnostic|Diagnostic", "UneSeuleBranche", "On garde une seule branche", Sorte::bascule},
};

// The shown object names and shortcuts are plain ASCII, so Latin-1 decoding reads them unchanged;
// captions go through VersQString instead.
QString Latin(std::string_view t) { return QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size())); }

// The memo: Enter evaluates instead of breaking the line.
class MemoZUD final : public QPlainTextEdit {
public:
    MemoZUD(QWidget* parent, std::function<void()> evaluer) : QPlainTextEdit(parent), evaluer_(std::move(evaluer)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Only a bare Return or Enter evaluates. With Shift or any other modifier, the key goes to
        // QPlainTextEdit, which breaks the line as usual.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            evaluer_();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }

private:
    std::function<void()> evaluer_;
};

}  // namespace

// Members initialise in declaration order, so memo_ exists before precedente_'s initializer
// installs this window with InstallerFenetreZUD(this); Ecrire needs only the memo.
FicheZUD::FicheZUD(QWidget* parent, Commandes commandes)
    : QMainWindow(parent, Qt::Window),
      commandes_(std::move(commandes)),
      memo_(new MemoZUD(this, [this] { EvaluerSaisie(); })),
      precedente_(InstallerFenetreZUD(this)) {
    setObjectName(QStringLiteral("FicheZUD"));
    setWindowTitle(QStringLiteral("ZUD"));
    resize(kTaille);
    memo_->setObjectName(QStringLiteral("Memo1"));
    // The system's fixed-pitch font gives every character the same width in the console.
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setCentralWidget(memo_);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    ConstruireMenus();
}

// Reinstalls whichever window was current before this one.
FicheZUD::~FicheZUD() { InstallerFenetreZUD(precedente_); }

// Makes one pass over kMenus. Each menu is looked up by the name before '|' and created on first
// sight with the caption after it; for example, "MenuFichierZUD|&Fichier" gives the key
// "MenuFichierZUD" and the caption "&Fichier". A submenu is stored under its own item name, so the
// entries that follow it find it as their menu.
void FicheZUD::ConstruireMenus() {
    std::map<std::string_view, QMenu*> menus;
    std::map<Sorte, QActionGroup*> groupes;
    for (const ElementMenu& e : kMenus) {
        // For a submenu entry such as "VoirFonction" there is no '|', so barre is npos and nomMenu
        // is the whole string. The map already holds the submenu, so the caption expression below
        // is never evaluated for it.
        const std::size_t barre = e.menu.find('|');
        const std::string_view nomMenu = e.menu.substr(0, barre);
        QMenu*& menu = menus[nomMenu];
        if (menu == nullptr) {
            menu = menuBar()->addMenu(VersQString(e.menu.substr(barre + 1)));
            menu->setObjectName(Latin(nomMenu));
        }
        if (e.sorte == Sorte::separateur) {
            menu->addSeparator();
            continue;
        }
        if (e.sorte == Sorte::sousMenu) {
            QMenu* sous = menu->addMenu(VersQString(e.legende));
            sous->setObjectName(Latin(e.nom));
            menus[e.nom] = sous;
            continue;
        }
        QAction* action = menu->addAction(VersQString(e.legende));
        action->setObjectName(Latin(e.nom));
        action->setShortcut(QKeySequence(Latin(e.raccourci)));
        // Inactive entries are created disabled, and none of them is connected below.
        action->setEnabled(e.sorte != Sorte::inactive);
        if (e.sorte == Sorte::bascule || e.sorte == Sorte::guillemets || e.sorte == Sorte::references)
            action->setCheckable(true);
        // One QActionGroup per kind, created with its first item. Qt groups are exclusive by
        // default, so checking AvecGuillemets unchecks SansGuillemets.
        if (e.sorte == Sorte::guillemets || e.sorte == Sorte::references) {
            QActionGroup*& groupe = groupes[e.sorte];
            if (groupe == nullptr) groupe = new QActionGroup(this);
            groupe->addAction(action);
        }
    }
    // The initial checks follow the current Affichage() flags.
    findChild<QAction*>(Affichage().guillemets ? QStringLiteral("AvecGuillemets") : QStringLiteral("SansGuillemets"))
        ->setChecked(true);
    findChild<QAction*>(Affichage().references ? QStringLiteral("AvecReferences") : QStringLiteral("SansReferences"))
        ->setChecked(true);
    Relier("ChargerProjet", [this] { ChargerProjetChoisi(); });
    // Reads Base().cheminProjet when clicked, not when the menu is built.
    Relier("Recharger", [] { ChargerProjet(Base().cheminProjet); });
    Relier("ChargerFichier", [this] { ChargerFichierChoisi(); });
    Relier("RechargerFichier", [this] { RechargerFichier(); });
    Relier("Langue", [this] { commandes_.choisirLangue(); });
    Relier("FermerZUD", [this] { close(); });
    Relier("Quitter", [this] { commandes_.quitter(); });
    Relier("EffacerFenetre", [this] { memo_->clear(); });
    Relier("AvecGuillemets", [] { Affichage().guillemets = true; });
    Relier("SansGuillemets", [] { Affichage().guillemets = false; });
    Relier("AvecReferences", [] { Affichage().references = true; });
    Relier("SansReferences", [] { Affichage().references = false; });
    // Both reload entries start disabled: ProjetConnu enables Recharger, and choosing a file
    // enables RechargerFichier.
    findChild<QAction*>(QStringLiteral("Recharger"))->setEnabled(false);
    findChild<QAction*>(QStringLiteral("RechargerFichier"))->setEnabled(false);
    // Five shortcuts added to the window itself, in no menu. Their index selects the report: 0 and
    // 1 the allocation report, 2 and 3 the differences, 4 the reset.
    constexpr std::pair<const char*, const char*> kMemoire[] = {{"MemAlloc1", "Ctrl+Shift+Q"},
                                                                 {"MemAlloc2", "Ctrl+Shift+W"},
                                                                 {"MemDiff1", "Ctrl+Shift+S"},
                                                                 {"MemDiff2", "Ctrl+Shift+X"},
                                                                 {"RazMemoire", "Ctrl+Shift+Z"}};
    for (int i = 0; i < 5; ++i) {
        auto* raccourci = new QAction(this);
        raccourci->setObjectName(QLatin1String(kMemoire[i].first));
        raccourci->setShortcut(QKeySequence(QLatin1String(kMemoire[i].second)));
        addAction(raccourci);
        connect(raccourci, &QAction::triggered, this, [this, i] { MontrerMemoire(i); });
    }
}

// Finds the action by object name, so the name must be one of the item names built from kMenus.
void FicheZUD::Relier(std::string_view nom, std::function<void()> commande) {
    connect(findChild<QAction*>(Latin(nom)), &QAction::triggered, this, std::move(commande));
}

// A new block comes first when the last line already holds text, so output never joins what was
// typed. The block added after the text leaves the caret on an empty line; for example, a memo
// ending in "abc" becomes "abc", the line, then an empty line with the caret on it.
void FicheZUD::Ecrire(std::string_view ligne) {
    QTextCursor fin(memo_->document());
    fin.movePosition(QTextCursor::End);
    if (!fin.block().text().isEmpty()) fin.insertBlock();
    fin.insertText(VersQString(ligne));
    fin.insertBlock();
    memo_->setTextCursor(fin);
    memo_->ensureCursorVisible();
}

void FicheZUD::ProjetConnu() {
    QAction* recharger = findChild<QAction*>(QStringLiteral("Recharger"));
    // The caption becomes "&Recharger " followed by the project's name.
    recharger->setText(QStringLiteral("&Recharger ") + VersQString(Base().nomProjet));
    recharger->setEnabled(true);
}

// Hides the whole Diagnostic menu through its menu action.
void FicheZUD::ProjetCharge() { findChild<QMenu*>(QStringLiteral("MenuDiagnostic"))->menuAction()->setVisible(false); }

std::string FicheZUD::Texte() const { return DepuisQString(memo_->toPlainText()); }

void FicheZUD::EvaluerSaisie() {
    const QTextCursor curseur = memo_->textCursor();
    QString saisie = curseur.hasSelection() ? curseur.selectedText() : curseur.block().text();
    // selectedText separates lines with U+2029; replacing it with '\n' hands a multi-line
    // selection to EvaluerLigne as ordinary lines.
    saisie.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    EvaluerLigne(DepuisQString(saisie));
    // The caret waits on an empty line at the end, where each line written
    // leaves it.
    QTextCursor fin(memo_->document());
    fin.movePosition(QTextCursor::End);
    if (!fin.block().text().isEmpty()) fin.insertBlock();
    memo_->setTextCursor(fin);
}

// The dialog starts in RepApplication and filters .psi files; cancelling changes nothing.
void FicheZUD::ChargerProjetChoisi() {
    const std::optional<std::string> chemin =
        RepondeurCourant().Ouvrir({.titre = {}, .repertoire = RepApplication, .filtre = "Projet ZUD (*.psi)|*.psi"});
    if (chemin) ChargerProjet(*chemin);
}

void FicheZUD::ChargerFichierChoisi() {
    const std::optional<std::string> chemin =
        RepondeurCourant().Ouvrir({.titre = {}, .repertoire = RepApplication, .filtre = "Fichier ZUD (*.zud)|*.zud"});
    if (!chemin) return;
    // The path is kept and the reload entry enabled before the first load, whatever that load's
    // outcome.
    fichier_ = *chemin;
    findChild<QAction*>(QStringLiteral("RechargerFichier"))->setEnabled(true);
    RechargerFichier();
}

void FicheZUD::RechargerFichier() {
    // Loads the one file by passing its directory and a list holding only its name.
    ChargerFichiers(RepertoireDuFichier(fichier_), {std::string(NomDeFichier(fichier_))}, nullptr, {});
}

void FicheZUD::MontrerMemoire(int ligne) {
    if (ligne == 4) {
        statusBar()->showMessage(VersQString(RazMemoire()));
        return;
    }
    // Indices 0 and 1 read RapportMemoire, and 2 and 3 read RapportDifferencesMemoire. An even
    // index shows the text before the first "\r\n", an odd one the text after it; for example,
    // Ctrl+Shift+W (index 1) shows the allocation report's second part.
    const std::string rapport = ligne < 2 ? RapportMemoire() : RapportDifferencesMemoire();
    const std::size_t saut = rapport.find("\r\n");
    statusBar()->showMessage(VersQString(ligne % 2 == 0 ? rapport.substr(0, saut) : rapport.substr(saut + 2)));
}

}  // namespace quorvin
