/*
 * Collects one PNG image per listed size from the installation's icon directory into a single
 * icon, then sets that icon as the application's default window icon.
 */
#include "app/IconeProgramme.h"

#include <QApplication>
#include <string>

#include "app/Codec.h"
#include "reglages/Chemins.h"
#include "reglages/FichiersDisque.h"
#include "reglages/Reglages.h"

namespace quorvin {

QIcon IconeProgramme() {
    QIcon icone;
    const std::string repertoire = Chemin(RepApplication, "icones");
    for (const int taille : kTaillesIcone) {
        const std::string image = Chemin(repertoire, "quorvin-editeur-" + std::to_string(taille) + ".png");
        // A missing size is skipped without any message.
        if (FichierExiste(image)) icone.addFile(QStringDeChemin(image), QSize(taille, taille));
    }
    return icone;
}

void PoserIconeProgramme() { QApplication::setWindowIcon(IconeProgramme()); }

}  // namespace quorvin
