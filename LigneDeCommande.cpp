/*
 * Turns the program's arguments into OptionsDemarrage using a QCommandLineParser. It declares the
 * six options, parses once, and picks one action by testing, in order: parse failure, help,
 * version, the argument count of --convert, stray arguments, then the runnable actions. The help,
 * version and error answers carry finished text, in UTF-8, ready to print. The other cases fill
 * the paths and flags that the start-up reads. The application name and version are read from
 * QCoreApplication at the moment of the call.
 */
#include "LigneDeCommande.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include "app/Codec.h"

namespace quorvin {

namespace {

// QString::toStdString encodes as UTF-8, so every answer text and path handed back is UTF-8.
std::string Utf8(const QString& texte) { return texte.toStdString(); }

// The error text has the form "NAME: message", followed by a line telling the user to try NAME
// --help, and it ends with a newline.
std::string Erreur(const QString& message) {
    const QString nom = QCoreApplication::applicationName();
    return Utf8(nom + QStringLiteral(": ") + message + QStringLiteral("\nTry '") + nom +
                QStringLiteral(" --help' for more information.\n"));
}

}  // namespace

OptionsDemarrage LireLigneDeCommande(const QStringList& arguments) {
    QCommandLineParser analyseur;
    analyseur.setApplicationDescription(
        QStringLiteral("Quorvin Editor: the exercise editor of an algebra-learning environment."));
    const QCommandLineOption aide({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Display this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Display the version and exit."));
    const QCommandLineOption racine(
        QStringLiteral("root"), QStringLiteral("Use the installation in DIR (its Ressources and algebre directories)."),
        QStringLiteral("DIR"));
    const QCommandLineOption verification(
        QStringLiteral("check-install"),
        QStringLiteral("Check the installation and load it without opening a window, print what was found, "
                       "and exit with 0 when it is usable."));
    const QCommandLineOption conversion(
        QStringLiteral("convert"),
        QStringLiteral("With the arguments IN OUT: read the exercise list IN (of any version), write it to OUT as a "
                       "version-3 list without opening a window, print what was converted, and exit with 0 when OUT "
                       "is written."));
    const QCommandLineOption quitter(QStringLiteral("quit-after-start"),
                                     QStringLiteral("Close the main window as soon as it is shown."));
    analyseur.addOptions({aide, version, racine, verification, conversion, quitter});

    OptionsDemarrage options;
    // The order of the branches sets precedence. A parse error beats everything, and --help beats
    // --version. Help and version answer even when the positional arguments are wrong: "--help a b
    // c" gives the help text, not an error.
    if (!analyseur.parse(arguments)) {
        options.action = OptionsDemarrage::Action::erreur;
        options.texte = Erreur(analyseur.errorText());
    } else if (analyseur.isSet(aide)) {
        options.action = OptionsDemarrage::Action::aide;
        // Any `<executable_name>` in the help text is replaced by the application name.
        options.texte = Utf8(
            analyseur.helpText().replace(QStringLiteral("<executable_name>"), QCoreApplication::applicationName()));
    } else if (analyseur.isSet(version)) {
        options.action = OptionsDemarrage::Action::version;
        options.texte = Utf8(QCoreApplication::applicationName() + QLatin1Char(' ') +
                             QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    } else if (analyseur.isSet(conversion) && analyseur.positionalArguments().size() != 2) {
        options.action = OptionsDemarrage::Action::erreur;
        options.texte = Erreur(QStringLiteral("--convert needs the list to read and the file to write"));
    } else if (!analyseur.isSet(conversion) && !analyseur.positionalArguments().isEmpty()) {
        options.action = OptionsDemarrage::Action::erreur;
        options.texte = Erreur(QStringLiteral("unexpected argument '%1'").arg(analyseur.positionalArguments().first()));
    } else {
        // --check-install and --convert may be given together. --convert is tested second and so
        // decides the action. With neither, the action keeps its default from OptionsDemarrage.
        if (analyseur.isSet(verification)) options.action = OptionsDemarrage::Action::verification;
        if (analyseur.isSet(conversion)) {
            options.action = OptionsDemarrage::Action::conversion;
            options.entree = DepuisQString(analyseur.positionalArguments().at(0));
            options.sortie = DepuisQString(analyseur.positionalArguments().at(1));
        }
        // The root is made absolute against the current directory and then cleaned. For example,
        // "--root ../inst/" run from /opt/work gives /opt/inst.
        if (analyseur.isSet(racine))
            options.racine = DepuisQString(QDir::cleanPath(QDir(analyseur.value(racine)).absolutePath()));
        // --root and --quit-after-start are read for every runnable action, the conversion and the
        // check included.
        options.quitterApresDemarrage = analyseur.isSet(quitter);
    }
    return options;
}

}  // namespace quorvin
