// The reasoning window: its menus, its memo as a command line, the loads
// the user chooses through it, and the memory lines of its status bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

#include "app/Codec.h"
#include "app/FicheZUD.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/atomes.h"
#include "rules/CommandeZUD.h"
#include "rules/EtatBase.h"
#include "tests/app/ApplicationTest.h"
#include "tests/app/RepondeurScripte.h"
#include "tests/rules/BasePrete.h"

namespace quorvin {
namespace {

// Fixture that builds the ZUD window with no parent and two callbacks that only count their calls,
// so a test can check that Quitter and Langue reach the program's commands without quitting or
// opening anything.
class FicheZUDTest : public test::TestBase {
protected:
    FicheZUDTest() {
        // Runs before make_unique, so whatever application setup it does is in place before the
        // window's widgets are created.
        test::ApplicationQt();
        fiche = std::make_unique<FicheZUD>(nullptr, FicheZUD::Commandes{.quitter = [this] { ++quitter; },
                                                                        .choisirLangue = [this] { ++langue; }});
    }
    // Affichage() is global and outlives each test. The display toggles change it, so it is reset
    // to a default AffichageZUD here. Without this, a later test would start with guillemets or
    // references already switched.
    ~FicheZUDTest() override { Affichage() = AffichageZUD{}; }

    // Looks actions up by objectName. Callers dereference the result at once, so every name passed
    // must match an existing action.
    QAction* Action(const char* nom) const { return fiche->findChild<QAction*>(QLatin1String(nom)); }
    QPlainTextEdit* Memo() const { return fiche->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")); }
    // Types the text at the end of the memo, then Enter.
    void Taper(const char* texte) const {
        // Moves to the end first, so the typed text is appended after any earlier output instead
        // of being inserted wherever the cursor was left.
        Memo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Memo(), QLatin1String(texte));
        QTest::keyClick(Memo(), Qt::Key_Return);
    }
    // Writes a project file p.psi and the a.zud file it lists into the same test folder. It
    // returns the .psi path, ready to be queued as the answer to the open dialog.
    std::string Projet(std::string_view texte, std::string_view fichier) {
        dossier.Ecrire("p.psi", texte);
        dossier.Ecrire("a.zud", fichier);
        return dossier.Chemin("p.psi");
    }

    // Scripted dialog answers. ouvertures.Ajouter queues one answer: a path, or std::nullopt for a
    // cancel. Vues records each open request with its filter.
    test::RepondeurScripte repondeur;
    std::unique_ptr<FicheZUD> fiche;
    // Incremented only by the quitter and choisirLangue callbacks given to the window.
    int quitter = 0;
    int langue = 0;
};

TEST_F(FicheZUDTest, SesMenusSontCeuxDeLaFenetreDeRaisonnement) {
    EXPECT_EQ(fiche->windowTitle(), QStringLiteral("ZUD"));
    ASSERT_NE(Memo(), nullptr);
    EXPECT_EQ(fiche->statusBar()->objectName(), QStringLiteral("StatusBar1"));
    QStringList menus;
    for (const QAction* a : fiche->menuBar()->actions()) menus << a->text();
    // Only the first two menu titles carry an '&' mnemonic, and the order is part of what is
    // checked.
    EXPECT_EQ(menus, (QStringList{"&Fichier", "&Voir", "Afficher", "ECR", "Trace", "Diagnostic"}));
    EXPECT_EQ(Action("EffacerFenetre")->text(), QStringLiteral("Effacer la fen\u00EAtre ZUD"));
    EXPECT_EQ(Action("EffacerFenetre")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(Action("Recharger")->text(), QStringLiteral("&Recharger projet"));
    for (const char* inactive : {"EnregistrerFichier", "VoirSymbole", "FonctionCommencant", "DupliquerECR", "OuvrirTrace"})
        EXPECT_FALSE(Action(inactive)->isEnabled()) << inactive;
    // The two reload actions stay disabled until a project or a file has been loaded; the loading
    // tests below show them enabled afterwards.
    for (const char* desactivee : {"Recharger", "RechargerFichier"}) EXPECT_FALSE(Action(desactivee)->isEnabled());
    EXPECT_TRUE(Action("AvecGuillemets")->isChecked());
    EXPECT_TRUE(Action("SansReferences")->isChecked());
}

// Guillemets and references are two separate exclusive pairs: choosing AvecReferences leaves
// SansGuillemets checked. AfficherMethodes and ChoixManuel can both be on at once.
TEST_F(FicheZUDTest, LesAffichagesSontExclusifsEtLesBasculesIndependantes) {
    Action("SansGuillemets")->trigger();
    EXPECT_FALSE(Affichage().guillemets);
    EXPECT_FALSE(Action("AvecGuillemets")->isChecked());
    Action("AvecReferences")->trigger();
    EXPECT_TRUE(Affichage().references);
    EXPECT_TRUE(Action("SansGuillemets")->isChecked());
    Action("AvecGuillemets")->trigger();
    EXPECT_TRUE(Affichage().guillemets);
    Action("AfficherMethodes")->trigger();
    Action("ChoixManuel")->trigger();
    EXPECT_TRUE(Action("AfficherMethodes")->isChecked());
    EXPECT_TRUE(Action("ChoixManuel")->isChecked());
    EXPECT_FALSE(Action("AfficherActions")->isChecked());
}

TEST_F(FicheZUDTest, EntreeEvalueLaLigneOuLaSelection) {
    // Ecrire appends its text plus a newline, so "" then "ligne" gives "\nligne\n".
    fiche->Ecrire("");
    fiche->Ecrire("ligne");
    EXPECT_EQ(fiche->Texte(), "\nligne\n");
    Action("EffacerFenetre")->trigger();
    Taper("(+ 1 2)");
    // Enter keeps the typed line and adds the evaluation as "expression = value" on the next line.
    EXPECT_EQ(fiche->Texte(), "(+ 1 2)\n(+ 1 2) = 3\n");
    Taper("");
    // An empty line only gets its newline; nothing is evaluated.
    EXPECT_EQ(fiche->Texte(), "(+ 1 2)\n(+ 1 2) = 3\n\n");
    QTextCursor selection = Memo()->textCursor();
    // Positions 3 to 6 of "(+ 1 2)" cover "1 2". With a selection, Enter evaluates just that text,
    // and the memo does not even gain the newline Return would insert.
    selection.setPosition(3);
    selection.setPosition(6, QTextCursor::KeepAnchor);  // "1 2"
    Memo()->setTextCursor(selection);
    QTest::keyClick(Memo(), Qt::Key_Return);
    EXPECT_EQ(fiche->Texte(), "(+ 1 2)\n(+ 1 2) = 3\n\n");  // a number: nothing to show
    Taper("(* 2 (+ 3 4)");
    EXPECT_EQ(fiche->Texte(), "(+ 1 2)\n(+ 1 2) = 3\n\n(* 2 (+ 3 4)\n");  // unfinished: no error shown
}

TEST_F(FicheZUDTest, ChargerUnProjetNommeLeRechargementEtCacheLeDiagnostic) {
    // a.zud gives the symbol figure the property sorteDe connaissance. The project text names
    // a.zud, so it is loaded through p.psi.
    repondeur.ouvertures.Ajouter(Projet("ProjetZud (Fichiers a.zud)\n", "{[nom figure] [sorteDe connaissance]}\n"));
    Action("ChargerProjet")->trigger();
    ASSERT_EQ(repondeur.ouvertures.Vues().size(), 1u);
    // The dialog receives its filter in "label|pattern" form.
    EXPECT_EQ(repondeur.ouvertures.Vues()[0].filtre, "Projet ZUD (*.psi)|*.psi");
    EXPECT_EQ(get_prop(Symbole("figure"), sym::sorteDe), sym::connaissance);
    // The reload action is renamed after the project file without its extension: p.psi gives
    // "&Recharger p".
    EXPECT_EQ(Action("Recharger")->text(), QStringLiteral("&Recharger p"));
    EXPECT_TRUE(Action("Recharger")->isEnabled());
    EXPECT_FALSE(fiche->findChild<QMenu*>(QStringLiteral("MenuDiagnostic"))->menuAction()->isVisible());
    EXPECT_NE(fiche->Texte().find("CHARGEMENT DU PROJET p"), std::string::npos);
}

TEST_F(FicheZUDTest, UnProjetFauxLaisseLaBaseEtLeDitDansLeMemo) {
    const std::string avant = test::EmpreinteBase();
    // sorteDe points at a class that nothing describes, which makes the load fail.
    repondeur.ouvertures.Ajouter(Projet("ProjetZud (Fichiers a.zud)\n", "{[nom figure] [sorteDe inconnue]}\n"));
    Action("ChargerProjet")->trigger();
    // A failed project load leaves the base exactly as it was, compared through its fingerprint.
    EXPECT_EQ(test::EmpreinteBase(), avant);
    // The literal is split after each \xE9, because a hex escape would otherwise swallow the
    // following f, e, c or d as more hex digits. The class name is shown upper-cased.
    EXPECT_NE(fiche->Texte().find("### Erreur : Classe r\xE9" "f\xE9renc\xE9" "e non d\xE9" "crite : INCONNUE"),
              std::string::npos)
        << fiche->Texte();
    EXPECT_TRUE(fiche->findChild<QMenu*>(QStringLiteral("MenuDiagnostic"))->menuAction()->isVisible());
    // Reload is enabled even after a failed load.
    EXPECT_TRUE(Action("Recharger")->isEnabled());
    // A nullopt answer stands for a cancelled dialog.
    repondeur.ouvertures.Ajouter(std::nullopt);
    Action("ChargerProjet")->trigger();  // cancelled: nothing happens
    EXPECT_EQ(test::EmpreinteBase(), avant);
}

TEST_F(FicheZUDTest, ChargerUnFichierPermetDeLeRecharger) {
    dossier.Ecrire("f.zud", "{[nom figure] [sorteDe connaissance]}\n");
    repondeur.ouvertures.Ajouter(dossier.Chemin("f.zud"));
    Action("ChargerFichier")->trigger();
    EXPECT_EQ(repondeur.ouvertures.Vues()[0].filtre, "Fichier ZUD (*.zud)|*.zud");
    EXPECT_EQ(get_prop(Symbole("figure"), sym::nom), Symbole("figure"));
    // Asserted rather than expected, because the reload below depends on it.
    ASSERT_TRUE(Action("RechargerFichier")->isEnabled());
    dossier.Ecrire("f.zud", "{[nom figure] [sorteDe connaissance] [com \"rechargee\"]}\n");
    // No second answer is queued, so reloading has to reuse the remembered path of f.zud and
    // reread its new content.
    Action("RechargerFichier")->trigger();
    EXPECT_EQ(TexteAtome(get_prop(Symbole("figure"), sym::Com)), "rechargee");
}

TEST_F(FicheZUDTest, LaMemoireVaDansLaBarreDeStatut) {
    // Triggers a memory command and returns the status bar message converted by DepuisQString.
    // That conversion yields single-byte text, as the \xE9 in "RAZ m\xE9moire" shows.
    const auto barre = [this](const char* commande) {
        Action(commande)->trigger();
        return DepuisQString(fiche->statusBar()->currentMessage());
    };
    EXPECT_EQ(Action("MemAlloc1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
    EXPECT_EQ(Action("RazMemoire")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_TRUE(barre("MemAlloc1").starts_with("MemAlloc: "));
    EXPECT_NE(barre("MemAlloc1").find(" Obj="), std::string::npos);
    EXPECT_NE(barre("MemAlloc2").find(" Li="), std::string::npos);
    EXPECT_EQ(barre("RazMemoire"), "RAZ m\xE9moire");
    EXPECT_TRUE(barre("MemDiff1").starts_with("MemDiff: "));
    EXPECT_NE(barre("MemDiff2").find(" Li="), std::string::npos);
}

TEST_F(FicheZUDTest, QuitterEtLangueSontCeuxDuProgramme) {
    Action("Quitter")->trigger();
    Action("Langue")->trigger();
    EXPECT_EQ(quitter, 1);
    EXPECT_EQ(langue, 1);
    // The window is shown first, so isVisible() being false afterwards proves that FermerZUD hid
    // it.
    fiche->show();
    Action("FermerZUD")->trigger();
    EXPECT_FALSE(fiche->isVisible());
}

}  // namespace
}  // namespace quorvin
