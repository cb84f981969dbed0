/*
 * Each method builds the window for its request on the stack, parented to the active window, runs
 * it with exec, and turns its final state into the answer type. Answers are read after exec
 * returns, while the window still exists.
 */
#include "app/RepondeurFenetres.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "app/Codec.h"
#include "app/FicheChercher.h"
#include "app/FicheChoixLangue.h"
#include "app/FicheDialogues.h"
#include "app/FicheEnregistrer.h"
#include "app/FichePolice.h"
#include "app/FicheSaisie.h"

namespace quorvin {

namespace {

// Null when none of the program's windows is active; the dialogs then open without a parent.
QWidget* Devant() { return QApplication::activeWindow(); }

}  // namespace

ReponseMessage RepondeurFenetres::Montrer(const Message& message) {
    FicheDialogues fiche(message, FicheDialogues::SurfaceEcran(), Devant());
    const int resultat = fiche.exec();
    // The code the window closed with is passed on as the message result.
    return {resultat, fiche.TexteSaisi(), fiche.ChoixFait()};
}

void RepondeurFenetres::MessageSysteme(std::string_view texte) {
    // Shown before the texts exist: the program's name stands fixed.
    QMessageBox::information(Devant(), QStringLiteral("Quorvin Editor"), VersQString(texte));
}

ReponseSaisie RepondeurFenetres::Saisir(const DemandeSaisie& demande) {
    FicheSaisie fiche(demande, Devant());
    // The typed text is returned even when the window was cancelled; `ok` tells which.
    const bool ok = fiche.exec() == QDialog::Accepted;
    return {fiche.Texte(), ok};
}

std::optional<std::size_t> RepondeurFenetres::Chercher(const DemandeChercher& demande) {
    FicheChercher fiche(demande, Devant());
    // exec's result is ignored; the fiche alone says what was chosen, none when closed without a
    // choice.
    fiche.exec();
    return fiche.Choix();
}

ReponseLangue RepondeurFenetres::ChoisirLangue(const DemandeLangue& demande) {
    FicheChoixLangue fiche(demande, Devant());
    fiche.exec();
    return fiche.Reponse();
}

std::optional<PolicesChoisies> RepondeurFenetres::ChoisirPolices(const PolicesChoisies& actuelles) {
    FichePolice fiche(actuelles, Devant());
    if (fiche.exec() != QDialog::Accepted) return std::nullopt;
    // Only an accepted window gives fonts.
    return fiche.Apercus();
}

std::optional<std::string> RepondeurFenetres::Enregistrer(const DemandeEnregistrer& demande) {
    const std::unique_ptr<QFileDialog> dialogue = FicheEnregistrer(demande, Devant());
    // Accepted with no file selected also gives none; otherwise the first selected file becomes a
    // path in the system's encoding.
    if (dialogue->exec() != QDialog::Accepted || dialogue->selectedFiles().isEmpty()) return std::nullopt;
    return CheminDeQString(dialogue->selectedFiles().constFirst());
}

std::optional<std::string> RepondeurFenetres::Ouvrir(const DemandeOuvrir& demande) {
    const std::unique_ptr<QFileDialog> dialogue = FicheOuvrir(demande, Devant());
    if (dialogue->exec() != QDialog::Accepted || dialogue->selectedFiles().isEmpty()) return std::nullopt;
    return CheminDeQString(dialogue->selectedFiles().constFirst());
}

void RepondeurFenetres::MontrerDossier(std::string_view dossier) {
    // The folder's path becomes a local file URL for the desktop; openUrl's result is ignored.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QStringDeChemin(dossier)));
}

}  // namespace quorvin
