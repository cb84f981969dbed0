#include "app/FicheListePb.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>

#include "app/ChoixLangue.h"
#include "app/Codec.h"
#include "app/MenusListePb.h"
#include "app/Police.h"
#include "app/Reglages.h"
#include "app/Textes.h"
#include "app/TitreSansTitre.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"

namespace quorvin {

namespace {

constexpr int kColonnes = 3;
constexpr double kLargeursColonnes[kColonnes] = {0.05, 0.64, 0.308};
constexpr QSize kTailleInitiale(800, 500);

}  // namespace

FicheListePb::FicheListePb() : grille_(new QTableWidget(1, kColonnes, this)) {
    setObjectName(QStringLiteral("FicheListePb"));
    ConstruireMenusListePb(this);
    grille_->setObjectName(QStringLiteral("sgListePb"));
    grille_->verticalHeader()->hide();
    grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grille_->setSelectionBehavior(QAbstractItemView::SelectRows);
    setCentralWidget(grille_);
    grille_->viewport()->installEventFilter(this);

    const auto activer = [this](std::string_view nom) {
        QAction* action = CommandeListePb(this, nom);
        action->setEnabled(true);
        return action;
    };
    connect(activer("MenuNouvelleListe"), &QAction::triggered, this, &FicheListePb::NouvelleListe);
    connect(activer("MenuLangueUtilisateur"), &QAction::triggered, this, &FicheListePb::ChoisirLangueUtilisateur);
    connect(activer("MenuQuitter"), &QAction::triggered, this, &QWidget::close);
}

void FicheListePb::Commencer() {
    AppliquerPoliceInterface(this);
    Legender();
    RepPreferences = RepAlgebre;
    Affecter(liste_, NouvelObjet());
    put_prop(liste_, sym::ListeExercices, sym::sorteDe);
    ViderGrille();
    setWindowTitle(VersQString(TitreSansTitre()));
    resize(kTailleInitiale);
    move(screen()->availableGeometry().topLeft());
    show();
}

void FicheListePb::closeEvent(QCloseEvent* event) {
    Liberer(liste_);
    liste_ = nullptr;
    event->accept();
    QCoreApplication::quit();
}

bool FicheListePb::eventFilter(QObject* objet, QEvent* event) {
    if (objet == grille_->viewport() && event->type() == QEvent::Resize) {
        const int largeur = grille_->viewport()->width();
        for (int colonne = 0; colonne < kColonnes; ++colonne)
            grille_->setColumnWidth(colonne, static_cast<int>(kLargeursColonnes[colonne] * largeur));
    }
    return QMainWindow::eventFilter(objet, event);
}

void FicheListePb::Legender() {
    LegenderMenusListePb(this);
    grille_->setHorizontalHeaderLabels(
        {QString(), VersQString(TexteDeCle("K_TitreExercice")), VersQString(TexteDeCle("Expression"))});
}

void FicheListePb::ViderGrille() {
    grille_->clearContents();
    grille_->setRowCount(1);
}

void FicheListePb::NouvelleListe() {
    put_prop(liste_, nullptr, sym::Exercices);
    ViderGrille();
    setWindowTitle(VersQString(TitreSansTitre()));
}

void FicheListePb::ChoisirLangueUtilisateur() {
    ChoisirLangue("MenuLangueUtilisateur", {.reglages = nullptr, .retraduire = [this] { Legender(); }});
}

}  // namespace quorvin
