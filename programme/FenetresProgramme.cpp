/*
 * Owns the program's list window and creates the other windows as its top-level children, in two
 * groups. These windows are plain widgets that nothing here keeps a pointer to; they are known
 * only by object name. The reasoning window is built on demand by CreerFicheZUD. Through Qt
 * parenting, deleting the list window deletes every window made here.
 */
#include "programme/FenetresProgramme.h"

#include <QAction>
#include <QWidget>
#include <span>
#include <string_view>

#include "app/FicheListePb.h"
#include "app/FicheZUD.h"
#include "app/MenusListePb.h"

namespace quorvin {

namespace {

constexpr std::string_view kFenetresAvecLaListe[] = {
    "FicheZevu", "FichePrincipale", "FicheFichiers", "FicheParametresQUORVIN", "FicheEditeur", "FicheMagneto"};
constexpr std::string_view kFenetresRestantes[] = {"FicheCalculette", "FicheDialMixteBMP", "FicheTrace"};

void CreerFenetres(QWidget* principale, std::span<const std::string_view> noms) {
    for (std::string_view nom : noms) {
        // Parented to the list window but flagged Qt::Window, so each is a separate top-level
        // window that the list window owns.
        auto* fenetre = new QWidget(principale, Qt::Window);
        fenetre->setObjectName(QString::fromLatin1(nom.data(), static_cast<qsizetype>(nom.size())));
    }
}

}  // namespace

FenetresProgramme::FenetresProgramme() : listePb_(std::make_unique<FicheListePb>()) {
    CreerFenetres(listePb_.get(), kFenetresAvecLaListe);
}

// Defaulted here, where FicheListePb is complete, as unique_ptr's deleter needs.
FenetresProgramme::~FenetresProgramme() = default;

void FenetresProgramme::CreerFicheZUD() {
    FicheListePb* liste = listePb_.get();
    zud_ = new FicheZUD(liste, {.quitter = [liste] { liste->close(); },
                                .choisirLangue = [liste] { CommandeListePb(liste, "MenuLangueUtilisateur")->trigger(); }});
}

// Expects CreerFicheZUD to have run first, since both the connection and the slot use zud_.
void FenetresProgramme::MontrerCommandesDeveloppeur() {
    QAction* commande = CommandeListePb(listePb_.get(), "MenuZUD");
    commande->setVisible(true);
    commande->setEnabled(true);
    QObject::connect(commande, &QAction::triggered, zud_, [this] {
        zud_->show();
        zud_->raise();
        zud_->activateWindow();
    });
}

void FenetresProgramme::CreerFenetresRestantes() { CreerFenetres(listePb_.get(), kFenetresRestantes); }

}  // namespace quorvin
