/*
 * Dispatches the command line. Help, version and errors are answered at once, and each window-free
 * command runs with only the part of Qt it needs. Any other command line starts the full program
 * with its windows and event loop. Each branch builds its own application object, after choosing
 * the offscreen platform when it needs no display.
 */
#include "programme/Demarrage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "app/Codec.h"
#include "app/FicheListePb.h"
#include "programme/CommandeBoites.h"
#include "programme/CommandesListe.h"
#include "programme/FenetresProgramme.h"
#include "programme/LigneDeCommande.h"
#include "programme/SequenceDemarrage.h"
#include "programme/VerificationInstallation.h"

namespace quorvin {

namespace {

constexpr int kCodeLigneDeCommande = 2;

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The directory of the program's file, links followed; read from the
// system, so that no QApplication is needed.
std::string RepertoireDuProgramme() {
    std::error_code erreur;
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", erreur);
    // A link that cannot be read gives the current directory.
    return erreur ? std::string(".") : programme.parent_path().string();
}

// The installation: --root, else the directory of the program's file; the
// user's files: the user's configuration directory.
Emplacements EmplacementsDe(const OptionsDemarrage& options) {
    return {options.racine.empty() ? RepertoireDuProgramme() : options.racine,
            CheminDeQString(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))};
}

// Writes the text as it is and answers code, so each case returns in one line.
int Ecrire(std::FILE* sortie, const std::string& texte, int code) {
    std::fputs(texte.c_str(), sortie);
    return code;
}

}  // namespace

int Demarrer(int argc, char** argv) {
    // Set before EmplacementsDe is called, since the config location that QStandardPaths answers
    // depends on the application name.
    QCoreApplication::setApplicationName(QStringLiteral("quorvin-editeur"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QV_VERSION));
    const OptionsDemarrage options = LireLigneDeCommande(Arguments(argc, argv));
    switch (options.action) {
        case OptionsDemarrage::Action::aide:
        case OptionsDemarrage::Action::version:
            return Ecrire(stdout, options.texte, 0);
        case OptionsDemarrage::Action::erreur:
            return Ecrire(stderr, options.texte, kCodeLigneDeCommande);
        case OptionsDemarrage::Action::verification: {
            // The platform is read when the application object is built, so it is set before;
            // offscreen lets the check run without a display.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QApplication application(argc, argv);
            return VerifierInstallation(EmplacementsDe(options), stdout);
        }
        // The list commands need no window toolkit.
        case OptionsDemarrage::Action::conversion:
            return ConvertirFichierListe(EmplacementsDe(options), options.entree, options.sortie, stdout, stderr);
        case OptionsDemarrage::Action::exportationCSV:
            return ExporterFichierCSV(EmplacementsDe(options), options.entree, options.sortie, stderr);
        // Drawing boxes needs the toolkit's fonts and images, no widget.
        case OptionsDemarrage::Action::renduBoites: {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication application(argc, argv);
            return DessinerBoitesEnImage(EmplacementsDe(options), options.entree, options.sortie, stderr);
        }
        case OptionsDemarrage::Action::renduFormule: {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication application(argc, argv);
            return DessinerFormuleEnImage(EmplacementsDe(options), options.entree, options.taille, options.echange,
                                          options.sortie, stderr);
        }
        case OptionsDemarrage::Action::programme:
            break;
    }
    // Declared before fenetres, so the windows are destroyed while the application still exists.
    QApplication application(argc, argv);
    const std::unique_ptr<FenetresProgramme> fenetres = DemarrerProgramme(EmplacementsDe(options));
    if (options.developpeur) fenetres->MontrerCommandesDeveloppeur();
    if (!options.fichier.empty()) fenetres->ListePb().Ouvrir(options.fichier);
    // A zero-delay timer fires once the event loop runs and closes the list window right after
    // start-up, so exec then returns.
    if (options.quitterApresDemarrage) QTimer::singleShot(0, &fenetres->ListePb(), &QWidget::close);
    return QApplication::exec();
}

}  // namespace quorvin
