/*
 * Runs a program as a separate process and collects its exit code and both output streams. The
 * constructor makes a scratch home and a private runtime directory inside a temporary directory.
 * Every run rebuilds the environment from the system's. HOME and XDG_RUNTIME_DIR point into that
 * directory, and the display variables are removed, so the child sees neither the user's
 * configuration nor a screen.
 */
#include "tests/demarrage/ProgrammeLance.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace quorvin::test {

namespace {

// One minute; past it the process is killed and the run is reported as not having ended.
constexpr int kAttenteMs = 60000;

}  // namespace

ProgrammeLance::ProgrammeLance(std::string_view maison)
    : maison_(QString::fromUtf8(maison.data(), static_cast<qsizetype>(maison.size()))) {
    QDir(dossier_.path()).mkpath(maison_);
    QDir(dossier_.path()).mkpath(QStringLiteral("execution"));
    // Owner-only access: the XDG base directory specification wants the runtime directory usable
    // by its owner alone.
    QFile::setPermissions(dossier_.filePath(QStringLiteral("execution")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::string ProgrammeLance::Maison() const { return dossier_.filePath(maison_).toStdString(); }

std::string ProgrammeLance::ConfigurationUtilisateur() const { return Maison() + "/.config/quorvin-editeur"; }

Execution ProgrammeLance::Executer(const std::vector<std::string>& arguments) const {
    return Executer(QV_PROGRAMME, arguments);
}

Execution ProgrammeLance::Executer(const std::string& programme, const std::vector<std::string>& arguments) const {
    QProcess processus;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), plateforme_);
    environnement.remove(QStringLiteral("DISPLAY"));
    environnement.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environnement.insert(QStringLiteral("HOME"), QString::fromStdString(Maison()));
    // Without XDG_CONFIG_HOME the configuration falls back to HOME/.config, the path
    // ConfigurationUtilisateur returns.
    environnement.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossier_.filePath(QStringLiteral("execution")));
    processus.setProcessEnvironment(environnement);
    QStringList liste;
    for (const std::string& argument : arguments) liste << QString::fromStdString(argument);
    processus.start(QString::fromStdString(programme), liste);
    Execution execution;
    // On a timeout or a crash, code stays at -1; only a normal exit sets it.
    if (!processus.waitForFinished(kAttenteMs)) {
        processus.kill();
        processus.waitForFinished();
        execution.erreurs = "the program did not end\n";
    } else if (processus.exitStatus() == QProcess::NormalExit) {
        execution.code = processus.exitCode();
    }
    // Appended after any timeout message, so that message comes first in erreurs.
    execution.sortie += processus.readAllStandardOutput().toStdString();
    execution.erreurs += processus.readAllStandardError().toStdString();
    return execution;
}

}  // namespace quorvin::test
