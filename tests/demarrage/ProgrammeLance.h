// The program run as a process, as a user would run it: its exit status and
// what it wrote. It runs without a screen (QT_QPA_PLATFORM=offscreen) and
// with a scratch home and configuration directory of its own, so that it
// writes nothing outside the test's directories.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>
#include <string_view>
#include <vector>

namespace quorvin::test {

struct Execution {
    int code = -1;
    std::string sortie;   // the standard output, UTF-8
    std::string erreurs;  // the standard error, UTF-8
};

class ProgrammeLance {
public:
    // `maison`: the name of the scratch home directory.
    explicit ProgrammeLance(std::string_view maison = "maison");

    // Runs the program with the arguments and waits for its end.
    Execution Executer(const std::vector<std::string>& arguments) const;
    // The same for another program (an installed copy, a tool).
    Execution Executer(const std::string& programme, const std::vector<std::string>& arguments) const;

    // From now on, runs the program where no screen can be had at all (the
    // X11 platform without a display): a run that creates the window
    // toolkit's application then stops at once.
    void SansAucunEcran() { plateforme_ = QStringLiteral("xcb"); }

    // The scratch home directory, and the user's configuration directory the
    // program takes in it.
    std::string Maison() const;
    std::string ConfigurationUtilisateur() const;

private:
    QTemporaryDir dossier_;
    QString maison_;
    QString plateforme_ = QStringLiteral("offscreen");
};

}  // namespace quorvin::test
