/*
 * Opens documents through the desktop's URL handling and starts detached processes, converting
 * every path and argument to a Qt string first.
 */
#include "app/Lancement.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "app/Codec.h"

namespace quorvin {

namespace {

bool EstAdresse(std::string_view document) {
    // A scheme separator anywhere or a leading mailto: marks an address; anything else is taken as
    // a local path.
    return document.find("://") != std::string_view::npos || document.starts_with("mailto:");
}

}  // namespace

bool OuvrirDocument(std::string_view document) {
    return QDesktopServices::openUrl(EstAdresse(document) ? QUrl(VersQString(document))
                                                          : QUrl::fromLocalFile(QStringDeChemin(document)));
}

bool Executer(std::string_view programme, const std::vector<std::string>& arguments, std::string_view repertoire) {
    QStringList liste;
    for (const std::string& argument : arguments) liste << VersQString(argument);
    return QProcess::startDetached(QStringDeChemin(programme), liste, QStringDeChemin(repertoire));
}

}  // namespace quorvin
