/*
 * Turns the program's arguments into one OptionsDemarrage. The options are declared to a
 * QCommandLineParser and the arguments parsed; then a chain of checks picks the first case that
 * applies: a parse error, help, version, or a usage error. Only when none of these applies are the
 * paths and flags of the chosen action filled in. Help, version and every error text read the
 * application's name, so it must be set before the call. All printed texts come out as UTF-8
 * strings.
 */
#include "programme/LigneDeCommande.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include "app/Codec.h"

namespace quorvin {

namespace {

// QString::toStdString gives UTF-8, the encoding promised for `texte`.
std::string Utf8(const QString& texte) { return texte.toStdString(); }

// A font size for --render: a whole number of points from 6 to 144.
bool TailleValide(const QString& texte) {
    // toInt clears `nombre` for text that is not a whole number, such as "12pt" or "". So "6" and
    // "144" pass, while "5", "145" and "12pt" fail.
    bool nombre = false;
    const int points = texte.toInt(&nombre);
    return nombre && points >= 6 && points <= 144;
}

// Gives "<name>: <message>", then a second line "Try '<name> --help' for more information.",
// ending with a newline.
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
    // Help and version are ordinary options tested below. Together with parse() instead of
    // process(), this means the parser itself never prints anything or exits.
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
    const QCommandLineOption exportation(
        QStringLiteral("export-csv"),
        QStringLiteral("With the arguments IN OUT: write the grid of the exercise list IN to OUT as the window's CSV "
                       "export does, without opening a window, and exit with 0 when OUT is written."));
    const QCommandLineOption rendu(
        QStringLiteral("render-boites"),
        QStringLiteral("With the arguments TEXT OUT: draw the box tree written in TEXT (the notation of boxes, "
                       "for instance '(F \"x\" \"=\" (fraction \"1\" \"2\"))') to the PNG image OUT without "
                       "opening a window, and exit with 0 when OUT is written."));
    const QCommandLineOption formule(
        QStringLiteral("render"),
        QStringLiteral("With the arguments EXPR OUT: draw the formula EXPR, typed in the linear form (for instance "
                       "'(x+1)/2<=rac(x)'), as the editor draws it, on white cropped to the formula, to the PNG "
                       "image OUT without opening a window, and exit with 0 when OUT is written."));
    const QCommandLineOption taille(QStringLiteral("taille"),
                                    QStringLiteral("With --render: the font size in points (6 to 144)."),
                                    QStringLiteral("POINTS"));
    const QCommandLineOption echange(QStringLiteral("echange"),
                                     QStringLiteral("With --render: EXPR is in the interchange form of the files."));
    const QCommandLineOption quitter(QStringLiteral("quit-after-start"),
                                     QStringLiteral("Close the main window as soon as it is shown."));
    const QCommandLineOption developpeur(
        QStringLiteral("developer"),
        QStringLiteral("Offer the developers' commands: the reasoning window ZUD in the File menu."));
    // The order here is the order of the options in the help text.
    analyseur.addOptions(
        {aide, version, racine, verification, conversion, exportation, rendu, formule, taille, echange, quitter, developpeur});
    // The third argument is the syntax shown in the usage line of the help text.
    analyseur.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The exercise list to open."),
                                    QStringLiteral("[FILE | IN OUT]"));

    OptionsDemarrage options;
    // parse() returns false for an unknown option or an option missing its value, and keeps the
    // message for errorText().
    const bool parse = analyseur.parse(arguments);
    const QStringList fichiers = analyseur.positionalArguments();
    // Counts how many of the four two-argument commands were given. For example, "--convert a b
    // --render c d" counts 2 and is refused below.
    const int commandes = static_cast<int>(analyseur.isSet(conversion)) + static_cast<int>(analyseur.isSet(exportation)) +
                          static_cast<int>(analyseur.isSet(rendu)) + static_cast<int>(analyseur.isSet(formule));
    // With any of these commands, exactly two positional arguments are required.
    const bool deuxFichiers = commandes > 0;
    // The order of the tests decides which case wins. A parse error beats everything, and help
    // beats version and every usage error, so "--help --convert" prints the help even without any
    // files.
    if (!parse) {
        options.action = OptionsDemarrage::Action::erreur;
        options.texte = Erreur(analyseur.errorText());
    } else if (analyseur.isSet(aide)) {
        options.action = OptionsDemarrage::Action::aide;
        // Every "<executable_name>" in the help text is replaced with the application's name.
        options.texte = Utf8(
            analyseur.helpText().replace(QStringLiteral("<executable_name>"), QCoreApplication::applicationName()));
    } else if (analyseur.isSet(version)) {
        options.action = OptionsDemarrage::Action::version;
        options.texte = Utf8(QCoreApplication::applicationName() + QLatin1Char(' ') +
                             QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    } else if (commandes > 1) {
        options.action = OptionsDemarrage::Action::erreur;
        options.texte =
            Erreur(QStringLiteral("--convert, --export-csv, --render-boites and --render cannot be used together"));
    } else if ((analyseur.isSet(taille) || analyseur.isSet(echange)) && !analyseur.isSet(formule)) {
        options.action = OptionsDemarrage::Action::erreur;
        options.texte = Erreur(QStringLiteral("--taille and --echange go with --render"));
    } else if (analyseur.isSet(taille) && !TailleValide(analyseur.value(taille))) {
        options.action = OptionsDemarrage::Action::erreur;
        options.texte = Erreur(QStringLiteral("--taille needs a size in points from 6 to 144"));
    } else if (deuxFichiers && fichiers.size() != 2) {
        options.action = OptionsDemarrage::Action::erreur;
        options.texte = Erreur(analyseur.isSet(rendu)     ? QStringLiteral("--render-boites needs the text of the boxes and the image to write")
                               : analyseur.isSet(formule) ? QStringLiteral("--render needs the formula and the image to write")
                                   : QStringLiteral("--%1 needs the list to read and the file to write")
                                         .arg(analyseur.isSet(conversion) ? QStringLiteral("convert")
                                                                          : QStringLiteral("export-csv")));
    } else if (!deuxFichiers && fichiers.size() > 1) {
        options.action = OptionsDemarrage::Action::erreur;
        options.texte = Erreur(QStringLiteral("unexpected argument '%1'").arg(fichiers.at(1)));
    } else {
        // --check-install alone selects the check, and FILE may still be set alongside it. A
        // two-argument command set below replaces this action.
        if (analyseur.isSet(verification)) options.action = OptionsDemarrage::Action::verification;
        if (deuxFichiers) {
            options.action = analyseur.isSet(conversion)    ? OptionsDemarrage::Action::conversion
                             : analyseur.isSet(exportation) ? OptionsDemarrage::Action::exportationCSV
                             : analyseur.isSet(rendu)       ? OptionsDemarrage::Action::renduBoites
                                                            : OptionsDemarrage::Action::renduFormule;
            // The boxes' text and the formula are texts, not file names.
            const bool texte = analyseur.isSet(rendu) || analyseur.isSet(formule);
            // File names keep the system's encoding through CheminDeQString. The boxes' text and
            // the formula go through DepuisQString instead.
            options.entree = texte ? DepuisQString(fichiers.at(0)) : CheminDeQString(fichiers.at(0));
            // The value passed TailleValide above, so toInt succeeds here.
            if (analyseur.isSet(taille)) options.taille = analyseur.value(taille).toInt();
            options.echange = analyseur.isSet(echange);
            options.sortie = CheminDeQString(fichiers.at(1));
        } else if (!fichiers.isEmpty()) {
            // FILE is made absolute against the current directory, without cleaning. In /home/u,
            // "ex/a.lst" becomes "/home/u/ex/a.lst".
            options.fichier = CheminDeQString(QDir(fichiers.at(0)).absolutePath());
        }
        // cleanPath removes "." and ".." parts and a trailing separator. Run from /opt/x, "../q/"
        // becomes "/opt/q".
        if (analyseur.isSet(racine))
            options.racine = CheminDeQString(QDir::cleanPath(QDir(analyseur.value(racine)).absolutePath()));
        // These flags are set only on this path; error, help and version results keep their
        // defaults.
        options.quitterApresDemarrage = analyseur.isSet(quitter);
        options.developpeur = analyseur.isSet(developpeur);
    }
    return options;
}

}  // namespace quorvin
