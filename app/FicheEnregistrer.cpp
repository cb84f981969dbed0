/*
 * Converts the program's "label|patterns" filters into Qt name-filter syntax, and builds the save
 * and open file dialogs from a request. The caller owns each returned dialog and runs it.
 */
#include "app/FicheEnregistrer.h"

#include <QFileDialog>
#include <QStringList>

#include "app/Codec.h"

namespace quorvin {

QString FiltreQt(std::string_view filtre) {
    const QStringList morceaux = VersQString(filtre).split(QLatin1Char('|'));
    QStringList filtres;
    // Entries are read in label-then-patterns pairs, and a trailing label with no patterns is
    // dropped: "A|*.a|B" gives only "A (*.a)".
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        // Empty patterns from doubled or trailing semicolons are skipped and each pattern is
        // trimmed, so "*.a; *.b;" becomes "*.a *.b".
        QStringList motifs = morceaux[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& motif : motifs) motif = motif.trimmed();
        filtres << morceaux[i].trimmed() + QStringLiteral(" (") + motifs.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filtres.join(QStringLiteral(";;"));
}

std::unique_ptr<QFileDialog> FicheEnregistrer(const DemandeEnregistrer& demande, QWidget* parent) {
    auto dialogue = std::make_unique<QFileDialog>(parent, VersQString(demande.titre),
                                                  QStringDeChemin(demande.repertoire), FiltreQt(demande.filtre));
    dialogue->setAcceptMode(QFileDialog::AcceptSave);
    dialogue->setFileMode(QFileDialog::AnyFile);
    dialogue->setOption(QFileDialog::DontConfirmOverwrite);
    dialogue->setDefaultSuffix(VersQString(demande.extension));
    // A name is preselected only when the request proposes one.
    if (!demande.nom.empty()) dialogue->selectFile(QStringDeChemin(demande.nom));
    return dialogue;
}

std::unique_ptr<QFileDialog> FicheOuvrir(const DemandeOuvrir& demande, QWidget* parent) {
    auto dialogue = std::make_unique<QFileDialog>(parent, VersQString(demande.titre),
                                                  QStringDeChemin(demande.repertoire), FiltreQt(demande.filtre));
    dialogue->setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be chosen.
    dialogue->setFileMode(QFileDialog::ExistingFile);
    return dialogue;
}

}  // namespace quorvin
