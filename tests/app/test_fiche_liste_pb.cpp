// The problem list window as it starts: an untitled empty list, its menus,
// the commands it carries out already (new list, language, quit).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>

#include "app/Codec.h"
#include "app/FicheListePb.h"
#include "reglages/FichierTextes.h"
#include "app/MenusListePb.h"
#include "app/Police.h"
#include "reglages/Reglages.h"
#include "reglages/Textes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "tests/app/FicheListeTest.h"

namespace quorvin {
namespace {

using test::Donnee;

// A caption without its accelerator mark.
std::string Legende(const QAction* action) {
    // Every '&' is removed, not only the first, so a caption written with '&&' to show a literal
    // ampersand would lose both; the captions tested here hold none.
    QString texte = action->text();
    return DepuisQString(texte.remove(QLatin1Char('&')));
}

// The window, its menus, popup menu and the grid's header and rows, and
// the application for the windows to come, in the interface font.
void AttendrePoliceInterface(FicheListePb* fiche, QTableView* grille) {
    // Families are joined with commas, so the whole family list must match and not only the first
    // family.
    const QStringList familles = Polices().interface.families();
    // Each widget's class name goes into the failure message, so a mismatch says which of the five
    // widgets kept another font.
    for (const QWidget* w : std::initializer_list<const QWidget*>{fiche, fiche->menuBar(), PopupListePb(fiche), grille,
                                                                  grille->horizontalHeader()}) {
        EXPECT_EQ(DepuisQString(w->font().families().join(',')), DepuisQString(familles.join(',')))
            << w->metaObject()->className();
        EXPECT_EQ(w->font().pointSize(), Polices().interface.pointSize()) << w->metaObject()->className();
    }
    // The application font is checked as well, since windows created later take it rather than the
    // list window's font.
    EXPECT_EQ(DepuisQString(QApplication::font().families().join(',')), DepuisQString(familles.join(',')));
    EXPECT_EQ(QApplication::font().pointSize(), Polices().interface.pointSize());
}

using FicheListe = test::FicheListeTest;

TEST_F(FicheListe, CommenceSurUneListeSansTitreVide) {
    // Commencer shows the window on a fresh untitled list, numbered 1 because no other window here
    // has an untitled title.
    fiche->Commencer();
    EXPECT_TRUE(fiche->isVisible());
    EXPECT_EQ(DepuisQString(fiche->windowTitle()), "SansNom1.exo");
    ASSERT_NE(fiche->Liste(), nullptr);
    EXPECT_EQ(get_prop(fiche->Liste(), sym::Type), sym::ListeExercices);
    EXPECT_EQ(RepPreferences, RepAlgebre);
    EXPECT_EQ(fiche->font().family(), Polices().interface.family());
    AttendrePoliceInterface(fiche.get(), Grille());
    // The window opens at the top-left corner of the screen's available area, at 800 by 500
    // pixels.
    EXPECT_EQ(fiche->pos(), fiche->screen()->availableGeometry().topLeft());
    EXPECT_EQ(fiche->size(), QSize(800, 500));

    QTableView* grille = Grille();
    ASSERT_NE(grille, nullptr);
    EXPECT_TRUE(fiche->centralWidget()->isAncestorOf(grille));
    EXPECT_EQ(grille->model()->columnCount(), 3);
    // An empty list still shows one row, blank in all three columns; the double-click test relies
    // on this row to create the first exercise.
    ASSERT_EQ(NombreDeLignes(), 1);
    for (int colonne = 0; colonne < 3; ++colonne) EXPECT_EQ(Cellule(0, colonne), "") << colonne;
    // Column 0 holds the item numbers and has no heading.
    EXPECT_EQ(Entete(0), "");
    EXPECT_EQ(Entete(1), "Consigne ou titre");
    EXPECT_EQ(Entete(2), "Expression");
    // Starting asks the responder for no message box at all.
    EXPECT_TRUE(repondeur.messages.Vues().empty());
    // Qt's own dialogs speak the interface language.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Ouvrir"));
}

TEST_F(FicheListe, LesColonnesSuiventLaLargeurDeLaGrille) {
    fiche->Commencer();
    // One width above the starting 800 and one below, so the shares must be recomputed when the
    // grid widens and when it narrows.
    for (const int largeurFenetre : {1000, 640}) {
        fiche->resize(largeurFenetre, 400);
        // Shares are taken of the viewport width, which leaves out the vertical header and frame,
        // not of the window width.
        const int largeur = Grille()->viewport()->width();
        // Each column takes a fixed share truncated to int: at a viewport of 1000 pixels, 50, 640
        // and 308. The shares add up to 0.998, so a pixel or two stays free.
        EXPECT_EQ(Grille()->columnWidth(0), static_cast<int>(0.05 * largeur)) << largeurFenetre;
        EXPECT_EQ(Grille()->columnWidth(1), static_cast<int>(0.64 * largeur)) << largeurFenetre;
        EXPECT_EQ(Grille()->columnWidth(2), static_cast<int>(0.308 * largeur)) << largeurFenetre;
    }
}

// One row of the expected command table: object name, caption without '&', shortcut text, and the
// enabled and visible states right after Commencer.
struct CasCommande {
    const char* nom;
    const char* legende;
    // An empty string gives an empty QKeySequence, so it checks that the command has no shortcut.
    const char* raccourci;
    bool active;
    bool visible;
};

// On the empty starting list, the commands that need a chosen row or a filled list start disabled,
// and exactly two commands, the print and view ones, are also hidden.
constexpr CasCommande kCommandes[] = {
    {"MenuNouvelleListe", "Nouvelle liste", "", true, true},
    {"MenuOuvrirListe", "Ouvrir une liste...", "Ctrl+O", true, true},
    {"MenuOuvrirRepExo", "Ouvrir le dossier des exercices", "", true, true},
    {"MenuEnregistrer", "Enregistrer", "Ctrl+S", true, true},
    {"MenuEnregistrerSous", "Enregistrer sous...", "", true, true},
    {"MenuEnregistrerFmtCSV", "Exporter au format CSV", "", true, true},
    {"MenuImprimerListe", "Imprimer la liste", "", false, false},
    {"MenuLangueUtilisateur", "Language - Langue", "", true, true},
    {"MenuQuitter", "Quitter", "Ctrl+Q", true, true},
    {"MenuCouper", "Couper", "Ctrl+X", false, true},
    {"MenuCopier", "Copier", "Ctrl+C", false, true},
    {"MenuColler", "Coller", "Ctrl+V", true, true},
    {"MenuSupprimer", "Supprimer", "", false, true},
    {"MenuModifier", "Modifier...", "", false, true},
    {"MenuNouvelExercice", "Nouvel exercice...", "", true, true},
    {"MenuNouveauProbleme", "Nouveau probl\xE8me...", "", true, true},
    {"MenuVerifierTout", "Tout v\xE9rifier", "", false, true},
    {"MenuVisualiserTout", "Tout visualiser", "", false, true},
    {"MenuVisualiser", "Visualiser...", "", false, false},
    {"SousMenuAideHTML", "Manuel (HTML)", "", false, true},
    {"SousMenuAidePDF", "Manuel (PDF)", "F1", false, true},
};

TEST_F(FicheListe, ChaqueCommandeASaLegendeSonRaccourciEtSonEtat) {
    fiche->Commencer();
    for (const CasCommande& cas : kCommandes) {
        const QAction* action = Commande(cas.nom);
        // ASSERT stops at the first missing command, since the checks below would dereference a
        // null action.
        ASSERT_NE(action, nullptr) << cas.nom;
        EXPECT_EQ(Legende(action), cas.legende) << cas.nom;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(cas.raccourci))) << cas.nom;
        EXPECT_EQ(action->isEnabled(), cas.active) << cas.nom;
        EXPECT_EQ(action->isVisible(), cas.visible) << cas.nom;
    }
}

TEST_F(FicheListe, LesMenusSuiventLOrdreDeLaBarre) {
    fiche->Commencer();
    std::vector<std::string> menus;
    // The menu bar's actions are its top-level menus, compared by caption in bar order.
    for (const QAction* menu : fiche->menuBar()->actions()) menus.push_back(Legende(menu));
    // The hex escape is closed by splitting the literal, because "\xC9dition" would read the 'd'
    // as a further hex digit.
    EXPECT_EQ(menus, (std::vector<std::string>{"Fichier",
                                               "\xC9"
                                               "dition",
                                               "V\xE9rification", "Aide"}));
    std::vector<std::string> fichier;
    // Separators become "-", so both the order and the placement of separators are checked;
    // MenuZUD shows up here although the command table leaves it out.
    for (const QAction* action : fiche->findChild<QMenu*>(QStringLiteral("MenuFichier"))->actions())
        fichier.push_back(action->isSeparator() ? "-" : DepuisQString(action->objectName()));
    EXPECT_EQ(fichier,
              (std::vector<std::string>{"MenuNouvelleListe", "MenuOuvrirListe", "MenuOuvrirRepExo", "-",
                                        "MenuEnregistrer", "MenuEnregistrerSous", "MenuEnregistrerFmtCSV",
                                        "MenuImprimerListe", "-", "MenuLangueUtilisateur", "MenuZUD", "-", "MenuQuitter"}));
}

TEST_F(FicheListe, LesLegendesExistentDansChaqueLangue) {
    for (const char* langue : {"Ressources/Textes-fr.txt", "Ressources/Textes-en.txt"}) {
        // The table is reset before each file is loaded, so a key missing from the English file
        // cannot pass on the French text loaded before it.
        TextesLangue() = TableTextes();
        ChargerLangue(langue);
        // A separate window built after the load takes every caption from the language just
        // loaded.
        FicheListePb autre;
        autre.Commencer();
        QList<QAction*> actions = autre.menuBar()->actions();
        // findChildren also reaches submenus, so captions of actions that are not on the bar are
        // checked too.
        for (const QMenu* menu : autre.findChildren<QMenu*>()) actions += menu->actions();
        for (const QAction* action : actions) {
            if (action->isSeparator()) continue;
            const std::string legende = Legende(action);
            EXPECT_FALSE(legende.empty()) << langue << " : " << DepuisQString(action->objectName());
            EXPECT_FALSE(legende.starts_with('_') && legende.ends_with('_')) << langue << " : " << legende;
        }
        // Column 0's heading is empty in every language, so only columns 1 and 2 are checked.
        for (int colonne = 1; colonne < 3; ++colonne)
            EXPECT_FALSE(
                DepuisQString(autre.findChild<QTableView*>()->model()->headerData(colonne, Qt::Horizontal).toString())
                    .starts_with('_'))
                << langue;
    }
}

TEST_F(FicheListe, UneNouvelleListePrendLeNumeroSuivant) {
    fiche->Commencer();
    // The property is set directly so the test can see that the next list is a new, empty object;
    // no save question follows, as the last check confirms.
    put_prop(fiche->Liste(), Symbole("element"), sym::Exercices);
    Commande("MenuNouvelleListe")->trigger();
    // The untitled counter moves on with each new list: 1 at start, then 2, then 3.
    EXPECT_EQ(DepuisQString(fiche->windowTitle()), "SansNom2.exo");
    EXPECT_EQ(get_prop(fiche->Liste(), sym::Exercices), nullptr);
    EXPECT_EQ(get_prop(fiche->Liste(), sym::Type), sym::ListeExercices);
    EXPECT_EQ(NombreDeLignes(), 1);
    Commande("MenuNouvelleListe")->trigger();
    EXPECT_EQ(DepuisQString(fiche->windowTitle()), "SansNom3.exo");
    EXPECT_TRUE(repondeur.messages.Vues().empty());
}

TEST_F(FicheListe, LeNumeroDepasseCeluiDesAutresFenetres) {
    QWidget autre;
    autre.setWindowTitle(QStringLiteral("SansNom7.exo"));
    fiche->Commencer();
    // The number goes past the highest one among the other windows' titles: SansNom7.exo gives 8,
    // skipping 2 to 7.
    EXPECT_EQ(DepuisQString(fiche->windowTitle()), "SansNom8.exo");
}

TEST_F(FicheListe, LaLangueChoisieRelegendeLaFenetre) {
    fiche->Commencer();
    // The queued answer accepts the dialog with English chosen.
    repondeur.langues.Ajouter({true, "en"});
    Commande("MenuLangueUtilisateur")->trigger();
    ASSERT_EQ(repondeur.langues.Vues().size(), 1u);
    EXPECT_EQ(repondeur.langues.Vues()[0].titre, "Langue de l'interface");
    // The dialog is shown with the French title and French ticked, the language in force before
    // the switch.
    EXPECT_EQ(repondeur.langues.Vues()[0].cochee, "fr");
    EXPECT_EQ(Legende(Commande("MenuQuitter")), "Quit");
    EXPECT_EQ(Legende(Commande("MenuOuvrirListe")), "Open a list...");
    // This caption is the same in both languages.
    EXPECT_EQ(Legende(Commande("MenuLangueUtilisateur")), "Language - Langue");
    EXPECT_EQ(Entete(1), "Instruction or title");
    // The list already open keeps its French untitled name; only lists made later take the English
    // stem.
    EXPECT_EQ(DepuisQString(fiche->windowTitle()), "SansNom1.exo");
    // A new list and the dialogs take their names from the English texts.
    Commande("MenuNouvelleListe")->trigger();
    EXPECT_EQ(DepuisQString(fiche->windowTitle()), "Untitled1.exo");
    Commande("MenuOuvrirListe")->trigger();
    ASSERT_EQ(repondeur.ouvertures.Vues().size(), 1u);
    EXPECT_EQ(repondeur.ouvertures.Vues()[0].filtre, "Exercise lists|*.exo");
    // Qt's own translator switches to English as well.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Open"));
}

TEST_F(FicheListe, LaPoliceDInterfaceSuitLaLangueChoisie) {
    // English texts that name another interface font.
    installation.Ecrire("Ressources/Textes-en.txt",
                        Donnee("Ressources/Textes-en.txt") + "#@nom_police=DejaVu Sans\n#@taille_police=11\n");
    fiche->Commencer();
    repondeur.langues.Ajouter({true, "en"});
    Commande("MenuLangueUtilisateur")->trigger();
    // ASSERT, so a failed language switch is not also reported as a string of font mismatches.
    ASSERT_EQ(Legende(Commande("MenuQuitter")), "Quit");
    EXPECT_EQ(Polices().interface.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(Polices().interface.pointSize(), 11);
    AttendrePoliceInterface(fiche.get(), Grille());
    // The formulas keep their font.
    EXPECT_EQ(Polices().mathEtapes.pointSize(), 18);
}

TEST_F(FicheListe, AnnulerLeChoixDeLangueNeChangeRien) {
    fiche->Commencer();
    // A false first field answers the dialog with Annuler.
    repondeur.langues.Ajouter({false, "en"});
    Commande("MenuLangueUtilisateur")->trigger();
    EXPECT_EQ(Legende(Commande("MenuQuitter")), "Quitter");
    // Cancelling writes nothing: Ressources/Textes.txt keeps its original content.
    EXPECT_EQ(installation.Lire("Ressources/Textes.txt"), Donnee("Ressources/Textes.txt"));
}

TEST_F(FicheListe, QuitterFermeLaFenetreEtLibereLaListe) {
    fiche->Commencer();
    Commande("MenuQuitter")->trigger();
    EXPECT_FALSE(fiche->isVisible());
    // An unmodified list is quitted without any question, and the window releases it, leaving
    // Liste() null.
    EXPECT_EQ(fiche->Liste(), nullptr);
    EXPECT_TRUE(repondeur.messages.Vues().empty());
}

}  // namespace
}  // namespace quorvin
